// The marks of the pairing and poker games on the painted table: a selected
// card shown inverted on the window until it lets go, the selection drawn
// again with every full repaint, and the poker panel's lines.
#include <gtest/gtest.h>

#include "model/families.h"
#include "model/rule_index.h"
#include "ui/table_paint_fixture.h"
#include "view/paint/table_picture.h"

namespace vis::test {
namespace {

constexpr PileRef kFirstPile{PileList::Fila, 0};
constexpr QPoint kInsideCard{30, 50};
constexpr QRgb kColour = 0xffffff;

class SelectionMarksTest : public TablePaintTest {
protected:
    void SetUp() override {
        TablePaintTest::SetUp();
        ctx.rules.Set(rule::kFamily, FamilyCode(Family::kElevens));
        ctx.rules.Set(rule::kSelectionGame, 11);
        FillPile(kFirstPile, 5, 1);
        Repaint();
    }
    // The colour the window shows at `at` of the table.
    QRgb WindowPixel(QPoint at) const {
        const QImage window =
            painter->Picture().WindowImage(QRect(0, 0, kPaintWindow.width, kPaintWindow.bottom), 0);
        return window.pixel(at) & kColour;
    }
    QPoint InsideFirstCard() const { return CardCorner(kFirstPile, 0) + kInsideCard; }
};

TEST_F(SelectionMarksTest, ASelectedCardShowsInvertedUntilItLetsGo) {
    const QPoint at = InsideFirstCard();
    const QRgb plain = TablePixel(at) & kColour;
    ASSERT_EQ(WindowPixel(at), plain);
    painter->ShowSelectionMark(kFirstPile, 0, true);
    EXPECT_EQ(WindowPixel(at), ~plain & kColour);
    painter->ShowSelectionMark(kFirstPile, 0, false);
    EXPECT_EQ(WindowPixel(at), plain);
}

TEST_F(SelectionMarksTest, AFullRepaintShowsTheSelectionAgain) {
    const QPoint at = InsideFirstCard();
    const QRgb plain = TablePixel(at) & kColour;
    ctx.piles.dest[0] = CardText(5);
    Repaint();
    EXPECT_EQ(WindowPixel(at), ~plain & kColour);
    ctx.piles.dest[0].clear();
    Repaint();
    EXPECT_EQ(WindowPixel(at), plain);
}

// Poker squares: the panel stands under the waste's column on the grid's
// middle row, its first line the hand's name.
TEST_F(SelectionMarksTest, ThePokerPanelShowsTheHandAndTheTotal) {
    ctx.rules.Set(rule::kFamily, FamilyCode(Family::kPokerGrid));
    ctx.rules.Set(rule::kSelectionGame, 0);
    ctx.rules.Set(rule::kTableauCount, 25);
    ctx.rules.Set(rule::kTableauArrangement, 54);
    ctx.piles.fila[0].clear();
    const auto darkPixelsOfFirstLine = [&] {
        const Point waste = OriginOf(ctx.game.layout, {PileList::Mazzo, kWasteIndex});
        const Point middle = OriginOf(ctx.game.layout, {PileList::Fila, 10});
        const int centreX = waste.x + ctx.game.layout.cardWidth / 2;
        const int centreY = middle.y + ctx.game.layout.cardHeight / 2;
        int dark = 0;
        // The panel is 180 x 60: its first line lies 5 to 20 pixels down.
        for (int x = centreX - 80; x < centreX + 70; ++x)
            for (int y = centreY - 25; y < centreY - 12; ++y)
                if (qGray(TablePixel(QPoint(x, y))) < 100) ++dark;
        return dark;
    };
    Repaint();
    EXPECT_EQ(darkPixelsOfFirstLine(), 0);
    ctx.game.pokerPanel = {"Full House", 25, 40};
    Repaint();
    EXPECT_GT(darkPixelsOfFirstLine(), 20);
}

}  // namespace
}  // namespace vis::test
