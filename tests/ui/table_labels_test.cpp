// The labels some families keep on the table: the next rank of each step
// foundation and the drop counter, as texts and on the painted table.
#include <gtest/gtest.h>

#include "engine/move_log.h"
#include "model/families.h"
#include "model/rule_index.h"
#include "ui/table_paint_fixture.h"
#include "view/paint/table_labels.h"

namespace vis::test {
namespace {

class TableLabelsTest : public TablePaintTest {
protected:
    void SetUp() override {
        TablePaintTest::SetUp();
        ctx.rules.Set(rule::kFamily, FamilyCode(Family::kNextRankLabels));
        ctx.rules.Set(rule::kFoundationCount, 4);
        ctx.rules.Set(rule::kFoundationMaxCards, 13);
        // The labels need the free row above the foundations.
        ctx.rules.Set(rule::kFoundationRow, 2);
        ctx.rules.Set(rule::kTableauRow, 3);
    }
    void LayFoundation(int foundation, std::initializer_list<CardNumber> cards) {
        std::string& pile = ctx.piles.dest[static_cast<std::size_t>(foundation)];
        pile.clear();
        for (CardNumber card : cards) pile += CardText(card);
    }
};

// Foundation i climbs by i + 1 and turns from the King to the low cards.
TEST_F(TableLabelsTest, EachStepFoundationNamesTheRankItWantsNext) {
    struct Case {
        int foundation;
        std::initializer_list<CardNumber> cards;
        std::string expected;
    };
    const Case cases[] = {
        {0, {}, ""},    // empty: nothing to say
        {0, {1}, "2"},  // Ace, by ones
        {0, {1, 15, 29, 43, 5, 19, 33, 47, 9, 23, 37}, "Q"},
        {1, {2, 4}, "6"},                // by twos
        {1, {2, 4, 6, 8, 10, 12}, "A"},  // past the King: Queen + 2 is the Ace
        {2, {3, 6, 9, 12}, "2"},         // Queen + 3 turns to the two
        {3, {4, 8, 12}, "3"},            // Queen + 4 turns to the three
        {3, {4, 8}, "Q"},
        {1, {2, 4, 6, 8, 10, 12, 1, 3, 5, 7, 9, 11, 13}, ""},  // full at thirteen
    };
    for (const Case& c : cases) {
        LayFoundation(c.foundation, c.cards);
        EXPECT_EQ(NextRankLabel(ctx, c.foundation), c.expected)
            << "foundation " << c.foundation << " with " << c.cards.size() << " cards";
    }
}

// k drops (mod 20) against w waste cards: 20 - min(w, 20 - k) of 20.
TEST_F(TableLabelsTest, TheDropCounterCountsTowardsTheNextOpening) {
    struct Case {
        int drops;
        int wasteCards;
        std::string expected;
    };
    const Case cases[] = {
        {0, 0, "20/20"}, {0, 24, "0/20"},  {5, 24, "5/20"},
        {5, 3, "17/20"}, {20, 24, "0/20"}, {23, 10, "10/20"},
    };
    for (const Case& c : cases) {
        ctx.history.undo.log.clear();
        for (int i = 0; i < c.drops; ++i) {
            PushSnapshot(ctx, HistoryDirection::kUndo);
            MarkStepEvent(ctx, kEventTableauDrop);
        }
        ctx.piles.mazzo[kWasteIndex].clear();
        for (int i = 0; i < c.wasteCards; ++i) ctx.piles.mazzo[kWasteIndex] += CardText(i + 1);
        EXPECT_EQ(DropCounterText(ctx), c.expected) << c.drops << " drops, " << c.wasteCards;
    }
}

// The label stands in the free space above the foundation and goes when the
// foundation fills.
TEST_F(TableLabelsTest, TheLabelIsPaintedAboveItsFoundationAndClearedWhenFull) {
    LayFoundation(0, {1});
    Repaint();
    const QPoint above =
        CardCorner({PileList::Dest, 0}, 0) + QPoint(ctx.game.layout.cardWidth / 2, -8);
    EXPECT_EQ(TablePixel(above) & 0xffffff, 0xffffffu);
    LayFoundation(0, {1, 15, 29, 43, 5, 19, 33, 47, 9, 23, 37, 51, 13});
    Repaint();
    EXPECT_NE(TablePixel(above) & 0xffffff, 0xffffffu);
}

}  // namespace
}  // namespace vis::test
