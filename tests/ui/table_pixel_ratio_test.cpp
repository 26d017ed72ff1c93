// The table painted for a screen of twice the pixel density: the same
// layout in table pixels, twice the device pixels each way. Cards of a fixed
// size are the same picture, each pixel doubled; cards that fit the window
// are drawn finer in the same places.
#include <gtest/gtest.h>

#include "model/config_file.h"
#include "model/preference_keys.h"
#include "model/program_paths.h"
#include "ui/table_paint_fixture.h"
#include "view/geometry/card_size.h"
#include "view/geometry/layout_fit.h"
#include "view/motion/moving_image.h"
#include "view/paint/card_images.h"
#include "view/paint/table_picture.h"

namespace vis::test {
namespace {

class TablePixelRatioTest : public TablePaintTest {
protected:
    void SetUp() override {
        TablePaintTest::SetUp();
        ctx.host.tableWindow = kPaintWindow;
        ctx.host.screen = kPaintScreen;
        // A Klondike deal, a complete foundation of the second deck
        // hatched, and one card selected.
        CardNumber next = 1;
        for (int i = 0; i < 7; ++i)
            for (int c = 0; c <= i; ++c)
                AppendCard(ctx.piles, ctx.deck, {PileList::Fila, i}, next++,
                           c == i ? kFaceUp : kFaceDown);
        for (; next <= 52; ++next)
            AppendCard(ctx.piles, ctx.deck, {PileList::Mazzo, kStockIndex}, next, kFaceDown);
        FillPile({PileList::Dest, 0}, 53, 13);
        WritePref(ConfigFilePath(ctx.state), kPreferenceSection, "HighLights_Foundations_Color",
                  "5");
        ctx.game.foundationHighlightStyle = 1;  // fine diagonals
    }

    // The window's picture of the whole table painted afresh at `ratio`.
    QImage Painted(int ratio) {
        painter->SetPixelRatio(ratio);
        painter->PaintBackground();
        Repaint();
        const QPoint selected = CardCorner({PileList::Fila, 6}, 0);
        painter->InvertCard(
            true, QRect(selected, QSize(ctx.game.layout.cardWidth, ctx.game.layout.cardHeight)));
        return painter->Picture().WindowImage(QRect(0, 0, kPaintWindow.width, kPaintWindow.bottom),
                                              0);
    }

    std::vector<Point> Origins() const {
        std::vector<Point> origins;
        for (const PileRef pile : PilesInUse(ctx.rules))
            origins.push_back(OriginOf(ctx.game.layout, pile));
        return origins;
    }

    // Device pixels of `two` that differ from `one` with every pixel doubled.
    static int DifferFromDoubled(const QImage& one, const QImage& two) {
        int differing = 0;
        for (int y = 0; y < two.height(); ++y)
            for (int x = 0; x < two.width(); ++x)
                differing += two.pixel(x, y) != one.pixel(x / 2, y / 2);
        return differing;
    }
};

TEST_F(TablePixelRatioTest, FixedSizeCardsMakeTheSameTableWithEveryPixelDoubled) {
    const QImage one = Painted(1);
    const std::vector<Point> origins = Origins();
    const int cardWidth = ctx.game.layout.cardWidth;
    const QImage two = Painted(2);
    EXPECT_EQ(Origins(), origins);
    EXPECT_EQ(ctx.game.layout.cardWidth, cardWidth);
    ASSERT_EQ(two.size(), one.size() * 2);
    EXPECT_EQ(two.devicePixelRatio(), 2.0);
    EXPECT_EQ(painter->Picture().Size(), QSize(kPaintScreen.width + 30, kPaintScreen.height + 30));
    EXPECT_EQ(DifferFromDoubled(one, two), 0);
}

TEST_F(TablePixelRatioTest, FittedCardsAreDrawnFinerInTheSamePlaces) {
    SetCardSize("F");
    const QImage one = Painted(1);
    const std::vector<Point> origins = Origins();
    const TableLayout single = ctx.game.layout;
    const QImage two = Painted(2);
    EXPECT_EQ(Origins(), origins);
    EXPECT_EQ(ctx.game.layout.cardWidth, single.cardWidth);
    EXPECT_EQ(ctx.game.layout.cardHeight, single.cardHeight);
    ASSERT_EQ(two.size(), one.size() * 2);
    EXPECT_EQ(painter->Images().Face(1).size(), QSize(single.cardWidth, single.cardHeight) * 2);

    // Brought down to one device pixel each, the finer table covers the
    // same table pixels: every card where it was, nothing missing. (Lines
    // one device pixel thin come out lighter, so colours are not compared.)
    const QImage reduced = two.scaled(one.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                               .convertToFormat(one.format());
    const QRgb table = one.pixel(one.width() - 2, one.height() - 2);
    const auto isTable = [table](QRgb pixel) {
        return std::abs(qRed(pixel) - qRed(table)) + std::abs(qGreen(pixel) - qGreen(table)) +
                   std::abs(qBlue(pixel) - qBlue(table)) <
               24;
    };
    int moved = 0;
    int covered = 0;
    for (int y = 0; y < one.height(); ++y)
        for (int x = 0; x < one.width(); ++x) {
            covered += !isTable(one.pixel(x, y));
            moved += isTable(one.pixel(x, y)) != isTable(reduced.pixel(x, y));
        }
    EXPECT_GT(covered, one.width() * one.height() / 10);
    EXPECT_LT(moved, covered / 500) << moved << " of " << covered;
    // Yet not one blown up: the faces hold detail of their own.
    EXPECT_GT(DifferFromDoubled(one, two), two.width() * two.height() / 100);

    // A card in flight is as fine as the table.
    const QImage flying = WithShadow(BuildMovingImage({&painter->Images().Face(5)}, 0),
                                     single.cardHeight, painter->Images(), 4);
    EXPECT_EQ(flying.devicePixelRatio(), 2.0);
    EXPECT_GE(flying.width(), 2 * single.cardWidth);
}

}  // namespace
}  // namespace vis::test
