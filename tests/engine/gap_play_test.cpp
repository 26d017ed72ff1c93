// The gap games on small hand-laid rows: which gap takes which card in the
// rows built from a two and in the ring of rows, a move into a gap with its
// undo, the right press to the first gap, and when the rows are complete.
#include "engine/gap_play.h"

#include <gtest/gtest.h>

#include "engine/family_play_hooks.h"
#include "engine/game_completion.h"
#include "engine/move_log.h"
#include "engine/move_rules_fixture.h"
#include "model/families.h"
#include "model/position_snapshot.h"
#include "model/rule_index.h"

namespace vis {
namespace {

using test::C;
using test::D;
using test::H;
using test::S;

constexpr CardNumber kGap = 0;

class GapPlayTest : public ::testing::Test {
protected:
    void Start(Family family, const test::Position& rows) {
        table.SetRules({{rule::kFamily, FamilyCode(family)},
                        {rule::kTableauCount, static_cast<int>(rows.size())},
                        {rule::kFoundationCount, 0},
                        {rule::kReserveCount, 0},
                        {rule::kTableauFan, 4},
                        {rule::kDeckSize, 52}});
        table.Lay(rows);
        ctx().flags[Flag::kGameInProgress] = true;
    }
    GameContext& ctx() { return table.Ctx(); }
    const std::string& Row(int row) { return ctx().piles.fila[static_cast<std::size_t>(row)]; }

    test::Table table;
    FamilyPlayHooks hooks;
};

struct TakesCase {
    const char* what;
    CardNumber card;
    CardPlace place;
    bool takes;
};

TEST_F(GapPlayTest, RowsBuiltFromATwoTakeTheNextCardOfTheSuit) {
    // Row 1: gap, 3H, gap, KS, gap;  row 2: 2C, 4H, gap, 2D, 5C.
    Start(Family::kGaps,
          {{"Fila1", {kGap, H(3), kGap, S(13), kGap}}, {"Fila2", {C(2), H(4), kGap, D(2), C(5)}}});
    const TakesCase cases[] = {
        {"a two into a first place", D(2), {0, 0}, true},
        {"another two into a first place", C(2), {0, 0}, true},
        {"no other rank into a first place", H(4), {0, 0}, false},
        {"the next card of the suit after a card", H(4), {0, 2}, true},
        {"not the next card of another suit", C(4), {0, 2}, false},
        {"not two ranks up", C(5), {0, 2}, false},
        {"nothing after a King", H(4), {0, 4}, false},
        {"the next card after a card of the second row", H(5), {1, 2}, false},
        {"a card already there is no gap", H(4), {1, 1}, false},
        {"a place past the end of the row", H(4), {0, 5}, false},
        {"a row the game does not have", H(4), {2, 0}, false},
    };
    for (const TakesCase& c : cases) EXPECT_EQ(GapTakes(ctx(), c.card, c.place), c.takes) << c.what;
    // A card that is not in the rows (no 5H here) goes nowhere.
    EXPECT_FALSE(GapTakes(ctx(), H(5), {1, 2}));
}

TEST_F(GapPlayTest, TheRingRunsFromTheEndOfEachRowIntoTheNext) {
    // Row 1: gap, 7H, 9S, gap;  row 2: QD, gap, 5C, gap;
    // row 3: 6C, AS, 8H, 10S, JD, 6H, 4C.
    Start(Family::kGapsOffTable, {{"Fila1", {kGap, H(7), S(9), kGap}},
                                  {"Fila2", {D(12), kGap, C(5), kGap}},
                                  {"Fila3", {C(6), S(1), H(8), S(10), D(11), H(6), C(4)}}});
    const TakesCase cases[] = {
        {"one up from the card before", S(10), {0, 3}, true},
        {"one down from the card after, the next row's first", D(11), {0, 3}, true},
        {"next to neither the card before nor the card after", H(8), {0, 3}, false},
        {"one down from the card after", H(6), {0, 0}, true},
        {"one up from the last row's last card, before the first row", C(5), {0, 0}, true},
        {"an Ace after a Queen", S(1), {1, 1}, true},
        {"one down from the card after, within the row", C(4), {1, 1}, true},
        {"an Ace not after a Queen", S(1), {0, 0}, false},
        {"one up from the card before, at a row's end", C(6), {1, 3}, true},
        {"another card at a row's end", H(8), {1, 3}, false},
    };
    for (const TakesCase& c : cases) EXPECT_EQ(GapTakes(ctx(), c.card, c.place), c.takes) << c.what;
}

TEST_F(GapPlayTest, AMoveIntoAGapLeavesAGapAndTakesOneUndoStep) {
    Start(Family::kGaps, {{"Fila1", {C(2), kGap, H(5)}}, {"Fila2", {C(3), D(7), kGap}}});
    const PositionSnapshot dealt = TakeSnapshot(ctx());
    ASSERT_TRUE(MoveIntoGap(ctx(), C(3), {0, 1}, false));
    EXPECT_EQ(Row(0), test::PileText({C(2), C(3), H(5)}));
    EXPECT_EQ(Row(1), test::PileText({kGap, D(7), kGap}));
    EXPECT_TRUE(IsConsistent(ctx().piles));
    // The score counts the run from the two: -52 + 5 x 2.
    EXPECT_EQ(ctx().state.Get(field::kScore), "-42");
    const PositionSnapshot moved = TakeSnapshot(ctx());

    // A refused move changes nothing and records nothing.
    EXPECT_FALSE(MoveIntoGap(ctx(), H(5), {1, 0}, false));
    EXPECT_EQ(TakeSnapshot(ctx()), moved);

    ASSERT_TRUE(StepHistory(ctx(), HistoryDirection::kUndo, true, [](GameContext&) {}));
    EXPECT_EQ(TakeSnapshot(ctx()), dealt);
    EXPECT_TRUE(ctx().history.undo.IsEmpty());
    ASSERT_TRUE(StepHistory(ctx(), HistoryDirection::kRedo, true, [](GameContext&) {}));
    EXPECT_EQ(TakeSnapshot(ctx()), moved);
}

TEST_F(GapPlayTest, ARightPressSendsACardToTheFirstGapThatTakesIt) {
    // Both rows' first places take the two: the first row's wins.
    Start(Family::kGaps, {{"Fila1", {kGap, H(4)}}, {"Fila2", {kGap, D(2)}}});
    EXPECT_TRUE(hooks.SendToFirstGap(ctx(), D(2)));
    EXPECT_EQ(Row(0), test::PileText({D(2), H(4)}));
    EXPECT_EQ(Row(1), test::PileText({kGap, kGap}));
    // No gap takes the four of hearts.
    EXPECT_FALSE(hooks.SendToFirstGap(ctx(), H(4)));
}

TEST_F(GapPlayTest, RowsAreCompleteWhenEachRisesFromATwoAndTheFirstEndsInAGap) {
    struct Case {
        const char* what;
        test::Position rows;
        bool complete;
    };
    const Case cases[] = {
        {"each row rising from a two, a gap at the end",
         {{"Fila1", {H(2), H(3), kGap}}, {"Fila2", {S(2), S(3), kGap}}},
         true},
        {"the last place is not looked at, but for the first row",
         {{"Fila1", {H(2), H(3), kGap}}, {"Fila2", {S(2), S(3), C(9)}}},
         true},
        {"the first row ends in a card",
         {{"Fila1", {H(2), H(3), C(9)}}, {"Fila2", {S(2), S(3), kGap}}},
         false},
        {"a row breaks its suit",
         {{"Fila1", {H(2), H(3), kGap}}, {"Fila2", {S(2), C(3), kGap}}},
         false},
        {"a gap inside a row",
         {{"Fila1", {H(2), kGap, kGap}}, {"Fila2", {S(2), S(3), kGap}}},
         false},
    };
    for (const Case& c : cases) {
        Start(Family::kGaps, c.rows);
        EXPECT_EQ(IsGameComplete(ctx()), c.complete) << c.what;
    }
}

TEST_F(GapPlayTest, GapMovesListEveryCardEachGapTakes) {
    Start(Family::kGaps, {{"Fila1", {kGap, H(2), kGap}}, {"Fila2", {C(2), H(3), D(2)}}});
    const std::vector<GapMove> expected = {
        {H(2), {0, 0}}, {C(2), {0, 0}}, {D(2), {0, 0}}, {H(3), {0, 2}}};
    EXPECT_EQ(GapMoves(ctx()), expected);
}

}  // namespace
}  // namespace vis
