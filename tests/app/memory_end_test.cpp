// The end of a memory game on the real window: a lost Little Pairs played
// by clicks on the table shows the summary at its end, with its counts, its
// caption and the red picture; and the dialog of a won game on its own.
#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QPushButton>
#include <QTabWidget>

#include "app/main_window_fixture.h"
#include "dialogs/memory_end_dialog.h"
#include "engine/memory_play.h"

namespace vis {
namespace {

QString LabelText(const QWidget& page, const char* name) {
    const auto* label = page.findChild<QLabel*>(name);
    return label ? label->text() : QString("(none)");
}

// The colour in the middle of the picture shown.
QColor PictureColour(const TfrmMemoryEnd& dialog) {
    const QImage image = dialog.Picture()->pixmap().toImage();
    return image.pixelColor(image.width() / 2, image.height() / 4);
}

class MemoryEndTest : public MainWindowTest {
protected:
    void SetUp() override {
        Choose(QStringLiteral("Little Pairs"));
        Start();
        ASSERT_TRUE(Ctx().flags[Flag::kGameInProgress]);
        chooseGame = nullptr;
    }
    // A click on the card wherever it lies in its row.
    void Click(CardNumber card) {
        for (int i = 0; i < kFilaPileCount; ++i) {
            const std::string& pile = Pile(PileList::Fila, i);
            const int slot = FindCard(pile, card);
            if (slot < 0) continue;
            const Point at =
                CardPosition(Ctx(), PileRef{PileList::Fila, i}, CardCount(pile) - 1 - slot, false);
            QTest::mouseClick(Window().Table(), Qt::LeftButton, {},
                              QPoint(at.x + 20, at.y + 20 - Window().Table()->ScrollOffset()));
            return;
        }
        FAIL() << "card " << card << " is not on the tableau";
    }
    std::vector<CardNumber> Dealt() {
        std::vector<CardNumber> cards;
        for (int i = 0; i < 3; ++i)
            for (CardNumber card : CardsOf(Pile(PileList::Fila, i))) cards.push_back(card);
        return cards;
    }
};

TEST_F(MemoryEndTest, ALostGameShowsItsCountsAndTheRedPicture) {
    QString caption, tab, rates, matches, matchesTotal, misses, missesTotal, total, toWin;
    int visibleTabs = 0;
    QColor colour;
    AnswerEach<TfrmMemoryEnd>([&](TfrmMemoryEnd& dialog) {
        caption = dialog.windowTitle();
        QTabWidget* pages = dialog.Pages();
        for (int i = 0; i < pages->count(); ++i) visibleTabs += pages->isTabVisible(i) ? 1 : 0;
        tab = pages->tabText(pages->currentIndex());
        const QWidget& page = *pages->currentWidget();
        rates = page.findChild<QGroupBox*>("grpRates")->title();
        matches = LabelText(page, "lblMatches");
        matchesTotal = LabelText(page, "lblMatchesTotal");
        misses = LabelText(page, "lblMisses");
        missesTotal = LabelText(page, "lblMissesTotal");
        total = LabelText(page, "lblTotal");
        toWin = LabelText(page, "lblScoreToWin");
        colour = PictureColour(dialog);
        dialog.findChild<QPushButton*>()->click();
    });

    const std::vector<CardNumber> cards = Dealt();
    ASSERT_EQ(cards.size(), 12u);
    // Seven misses: the first card with one that does not match it, and a
    // third click to turn them back.
    CardNumber other = 0;
    for (CardNumber card : cards)
        if (card != cards[0] && !IsMemoryMatch(Family::kMemoryPairs, cards[0], card)) other = card;
    for (int miss = 0; miss < 7; ++miss) {
        Click(cards[0]);
        Click(other);
        Click(cards[0]);
    }
    EXPECT_EQ(Ctx().game.attemptCounter, 7);
    // Then every pair: 6 x 10 - 7 x 2 from -52 ends at -6, short of -4.
    for (CardNumber card : cards) {
        if (card > 52) continue;
        Click(card);
        Click(card + 52);
    }
    QTRY_VERIFY(!caption.isEmpty());
    EXPECT_FALSE(Ctx().flags[Flag::kGameInProgress]);
    EXPECT_EQ(caption, "Game Lost");
    EXPECT_EQ(visibleTabs, 1);
    EXPECT_EQ(tab, "Pairs");
    EXPECT_EQ(rates, "Grid: 4 x 3");
    EXPECT_EQ(matches, "6");
    EXPECT_EQ(matchesTotal, "60");
    EXPECT_EQ(misses, "7");
    EXPECT_EQ(missesTotal, "-14");
    EXPECT_EQ(total, "-6");
    EXPECT_EQ(toWin, "(Score to win: -4)");
    EXPECT_GT(colour.red(), 150);
    EXPECT_LT(colour.green(), 60);
}

TEST(MemoryEndDialogTest, AWonGameShowsItsFamilysPageAndTheGreenPicture) {
    MemoryEndSummary summary;
    summary.family = Family::kMemoryForgetMeNot;
    summary.won = true;
    summary.ratesCaption = "Cards: 10 ";
    summary.start = -52;
    summary.perMatch = 10;
    summary.perMiss = 0;
    summary.matches = 9;
    summary.misses = 1;
    summary.total = 38;
    summary.scoreToWin = 28;
    TfrmMemoryEnd dialog(nullptr, summary);
    EXPECT_EQ(dialog.windowTitle(), "Game Won");
    QTabWidget* pages = dialog.Pages();
    EXPECT_EQ(pages->tabText(pages->currentIndex()), "Forget me not");
    const QWidget& page = *pages->currentWidget();
    EXPECT_EQ(page.findChild<QGroupBox*>("grpRates")->title(), "Cards: 10 ");
    EXPECT_EQ(LabelText(page, "lblMatchesTotal"), "90");
    EXPECT_EQ(LabelText(page, "lblMissesTotal"), "0");
    EXPECT_EQ(LabelText(page, "lblTotal"), "38");
    const QColor colour = PictureColour(dialog);
    EXPECT_GT(colour.green(), 120);
    EXPECT_LT(colour.red(), 60);
    // The pages of the other families keep their own rates.
    for (int i = 0; i < pages->count(); ++i) {
        if (pages->tabText(i) != "Ace-To-King") continue;
        EXPECT_FALSE(pages->isTabVisible(i));
        EXPECT_EQ(LabelText(*pages->widget(i), "lblPerMatch"), "15");
        EXPECT_EQ(pages->widget(i)->findChild<QGroupBox*>("grpRates")->title(), "Sequence ");
    }
}

}  // namespace
}  // namespace vis
