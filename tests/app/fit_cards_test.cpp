// Klondike with cards that fit the window, shown at three window sizes: the
// cards grow with the window and every pile stays inside it. Under an X
// server (the FitCardsOnScreen tests) the screenshots are the screen's own,
// and at a scale factor of 2 the table is painted with twice the pixels.
#include <gtest/gtest.h>

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <cmath>

#include "app/main_window_fixture.h"
#include "model/rule_index.h"
#include "model/table_layout.h"
#include "view/geometry/layout_fit.h"

namespace vis {
namespace {

class FitCardsTest : public MainWindowTest {
protected:
    // The resize has settled and the table is painted for it.
    void ResizeAndSettle(QSize size) {
        Window().resize(size);
        QTest::qWait(600);
    }
    // Where the window shows the first card place of `pile`.
    QRect ShownPile(PileRef pile) {
        const TableLayout& layout = Ctx().game.layout;
        const PileOrigin origin = StoredOrigin(layout, pile);
        return {origin.x - Window().Table()->HorizontalOffset(),
                origin.y - Window().Table()->ScrollOffset(), layout.cardWidth, layout.cardHeight};
    }
};

TEST_F(FitCardsTest, KlondikeCardsGrowWithTheWindowAndEveryPileIsInside) {
    dir.WritePreference("Card_Size", "F");
    Choose(QStringLiteral("Klondike"));
    Start({800, 600});
    ASSERT_TRUE(Ctx().flags[Flag::kGameInProgress]);
    chooseGame = nullptr;

    int previousWidth = 0;
    for (const QSize size : {QSize(800, 600), QSize(1280, 1024), QSize(1920, 1080)}) {
        SCOPED_TRACE(size.width());
        ResizeAndSettle(size);
        const TableLayout& layout = Ctx().game.layout;
        EXPECT_GE(layout.cardWidth, 59);  // never below medium cards
        EXPECT_GT(layout.cardWidth, previousWidth);
        previousWidth = layout.cardWidth;

        TableWidget& table = *Window().Table();
        // What the screen shows where it can be read, else the widget's own picture.
        const bool onScreen = QGuiApplication::platformName() == QLatin1String("xcb");
        const QImage screenshot =
            onScreen ? table.screen()->grabWindow(table.winId()).toImage() : table.grab().toImage();
        ASSERT_FALSE(screenshot.isNull());
        // Table pixels, whatever the screen's density.
        const QImage shot = screenshot.scaled(table.size()).convertToFormat(QImage::Format_RGB32);
        const double density = table.devicePixelRatioF();
        EXPECT_EQ(Window().Painter().PixelRatio(),
                  std::clamp(static_cast<int>(std::ceil(density - 0.01)), 1, 3));
        EXPECT_EQ(Window().Painter().Images().Face(1).width(),
                  static_cast<int>(std::lround(layout.cardWidth * std::ceil(density - 0.01))));
        screenshot.save(QDir::temp().filePath(QStringLiteral("vistrane-fit-klondike-%1x%2-%3x.png")
                                                  .arg(size.width())
                                                  .arg(size.height())
                                                  .arg(density)));
        const QColor tableColour = shot.pixelColor(2, shot.height() - 3);
        for (const PileRef pile : PilesInUse(Ctx().rules)) {
            SCOPED_TRACE(PileKey(pile));
            const QRect shown = ShownPile(pile);
            EXPECT_TRUE(table.rect().contains(shown))
                << shown.x() << "," << shown.y() << " " << shown.width() << "x" << shown.height();
            // The screenshot shows a card or a mark there, not bare table.
            EXPECT_NE(shot.pixelColor(shown.center()), tableColour);
        }
        // The dealt tableau's tops, fanned, are inside too.
        for (int index = 0; index < Ctx().rules[rule::kTableauCount]; ++index) {
            const Point top = CardPosition(Ctx(), PileRef{PileList::Fila, index}, 0, false);
            EXPECT_LE(top.y - table.ScrollOffset() + layout.cardHeight, table.height()) << index;
        }
    }
}

}  // namespace
}  // namespace vis
