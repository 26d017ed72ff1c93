// The search over the pure moves: a winnable deal comes with a line that
// wins when replayed from the deal, the table is left as it was found, and
// a bound or a cancel gives "unknown" rather than a wrong verdict.
#include "solver/solver.h"

#include <gtest/gtest.h>

#include "engine/catalog_game_fixture.h"
#include "engine/game_completion.h"
#include "engine/table_moves.h"
#include "model/position_snapshot.h"

namespace vis {
namespace {

constexpr int kFreeCell = 1;
constexpr int kKlondikeThreeCards = 3;

struct SolvedDeal {
    int game;
    const char* deal;
    std::int64_t maxPositions = SolveLimits{}.maxPositions;
};

class SolverTest : public ::testing::TestWithParam<SolvedDeal> {
protected:
    void SetUp() override {
        game.ctx.game.autoplaySwitch = false;
        ASSERT_TRUE(game.Deal(GetParam().game, GetParam().deal));
    }
    test::CatalogGame game;
};

TEST_P(SolverTest, WinsWithALineThatReplaysAndLeavesTheTableAsFound) {
    const PositionSnapshot before = TakeSnapshot(game.ctx);
    const SolveResult result = Solve(game.ctx, {.maxPositions = GetParam().maxPositions});
    ASSERT_EQ(result.verdict, Verdict::kWinnable);
    EXPECT_EQ(TakeSnapshot(game.ctx), before);
    EXPECT_GT(result.positions, 0);

    std::vector<AppliedMove> applied(result.line.size());
    for (std::size_t i = 0; i < result.line.size(); ++i)
        ASSERT_TRUE(ApplyMove(game.ctx, result.line[i], applied[i])) << "move " << i;
    EXPECT_TRUE(IsGameComplete(game.ctx));
}

// At this bound, Klondike (3 cards) deal 76 is won only once the first
// order goes on from where it stopped, after the others had their turn.
INSTANTIATE_TEST_SUITE_P(Deals, SolverTest,
                         ::testing::Values(SolvedDeal{kFreeCell, "1"}, SolvedDeal{kFreeCell, "617"},
                                           SolvedDeal{kKlondikeThreeCards, "8"},
                                           SolvedDeal{kKlondikeThreeCards, "76", 300'000}));

TEST(SolverBoundsTest, ABoundOrACancelLeavesTheVerdictOpenAndTheTableAsFound) {
    test::CatalogGame game;
    game.ctx.game.autoplaySwitch = false;
    ASSERT_TRUE(game.Deal(kFreeCell, "11982"));
    const PositionSnapshot before = TakeSnapshot(game.ctx);

    const SolveResult bounded = Solve(game.ctx, {.maxPositions = 50});
    EXPECT_EQ(bounded.verdict, Verdict::kUnknown);
    EXPECT_EQ(bounded.positions, 50);
    EXPECT_EQ(TakeSnapshot(game.ctx), before);

    const std::atomic<bool> cancelled{true};
    const SolveResult stopped = Solve(game.ctx, {.cancel = &cancelled});
    EXPECT_EQ(stopped.verdict, Verdict::kUnknown);
    EXPECT_EQ(TakeSnapshot(game.ctx), before);
}

// "If you find the way" where the search knew a card the player has not
// seen: face down, or under the top of a stock that lies face up.
TEST(SolverBoundsTest, TheVerdictSaysWhenTheSearchKnewUnseenCards) {
    constexpr int kPyramid = 55;
    const struct {
        int game;
        bool unseen;
    } cases[] = {{kFreeCell, false}, {kKlondikeThreeCards, true}, {kPyramid, true}};
    for (const auto& each : cases) {
        test::CatalogGame game;
        game.ctx.game.autoplaySwitch = false;
        ASSERT_TRUE(game.Deal(each.game, "1"));
        EXPECT_EQ(Solve(game.ctx, {.maxPositions = 10}).hiddenCardsKnown, each.unseen)
            << "game " << each.game;
    }
}

// A hasty search leaves moves out and cannot tell a lost deal: the whole
// search after it still searches this one through.
TEST(SolverBoundsTest, ALostDealIsStillSearchedThroughAfterTheHastySearch) {
    test::CatalogGame game;
    game.ctx.game.autoplaySwitch = false;
    ASSERT_TRUE(game.Deal(kKlondikeThreeCards, "15"));
    const PositionSnapshot before = TakeSnapshot(game.ctx);
    const SolveResult result = Solve(game.ctx);
    EXPECT_EQ(result.verdict, Verdict::kUnwinnable) << result.positions << " positions";
    EXPECT_EQ(TakeSnapshot(game.ctx), before);
}

// In Peek the suit a foundation opens with decides what the next one
// takes: a card sent home there is never a sure move, and the search that
// took it for one gave the deal up after a few dozen positions.
TEST(SolverBoundsTest, NoSureMovesHomeWhereTheFoundationsDecideEachOther) {
    constexpr int kPeek = 148;
    test::CatalogGame game;
    game.ctx.game.autoplaySwitch = false;
    ASSERT_TRUE(game.Deal(kPeek, "1"));
    const SolveResult result = Solve(game.ctx, {.maxPositions = 20'000});
    EXPECT_NE(result.verdict, Verdict::kUnwinnable) << result.positions << " positions";
}

// A card sent to a cell and back at once is a detour a player watching
// the line would not follow: straightening takes it out, and the line
// still wins.
TEST(StraightenLineTest, ADetourIsTakenOutAndTheLineStillWins) {
    test::CatalogGame game;
    game.ctx.game.autoplaySwitch = false;
    ASSERT_TRUE(game.Deal(kFreeCell, "1"));
    const SolveResult solved = Solve(game.ctx);
    ASSERT_EQ(solved.verdict, Verdict::kWinnable);
    std::vector<Move> straight = solved.line;
    StraightenLine(game.ctx, straight);

    const PileRef column{PileList::Fila, 0};
    const CardNumber top = TopCard(game.ctx.piles.fila[0]);
    Move out = Move::Cards(top, {PileList::Appogg, 0});
    out.from = column;
    Move back = Move::Cards(top, column);
    back.from = PileRef{PileList::Appogg, 0};
    std::vector<Move> line = {out, back};
    line.insert(line.end(), straight.begin(), straight.end());
    StraightenLine(game.ctx, line);
    EXPECT_EQ(line.size(), straight.size());

    std::vector<AppliedMove> applied(line.size());
    for (std::size_t i = 0; i < line.size(); ++i)
        ASSERT_TRUE(ApplyMove(game.ctx, line[i], applied[i])) << "move " << i;
    EXPECT_TRUE(IsGameComplete(game.ctx));
}

}  // namespace
}  // namespace vis
