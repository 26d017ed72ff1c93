// "Winnable deals only": the number drawn deals a winnable game, the draw
// keeps to its limits, and games the search cannot decide quickly are dealt
// as usual.
#include "game/winnable_deal.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/catalog_game_fixture.h"
#include "model/state_block.h"
#include "solver/solver.h"

namespace vis {
namespace {

constexpr int kFreeCell = 1;
constexpr int kKlondike = 2;

// Deal numbers 1, 2, 3... in turn.
struct Counting {
    int next = 0;
    std::string operator()() { return std::to_string(++next); }
};

// A clock on which every reading is a second later than the one before.
class RacingClock : public HeadlessUi {
public:
    std::uint64_t TickCount() override { return 1000 * readings_++; }

private:
    std::uint64_t readings_ = 0;
};

class WinnableDealTest : public ::testing::Test {
protected:
    void Deal(int number) {
        game.ctx.game.autoplaySwitch = false;
        game.ctx.state.Set(field::kConfirmQuitGame, "N");
        ASSERT_TRUE(game.Deal(number, "1"));
    }
    Verdict Judge(int number, const std::string& deal) {
        test::CatalogGame fresh;
        fresh.ctx.game.autoplaySwitch = false;
        EXPECT_TRUE(fresh.Deal(number, deal));
        return Solve(fresh.ctx).verdict;
    }
    test::CatalogGame game;
};

TEST_F(WinnableDealTest, TheNumberDrawnDealsAGameTheSearchProvesWinnable) {
    for (const int number : {kFreeCell, kKlondike}) {
        Deal(number);
        const WinnableDraw draw = DrawWinnableDeal(game.ctx, Counting{});
        ASSERT_EQ(draw.outcome, DrawOutcome::kProven) << "game " << number;
        EXPECT_GE(draw.dealsTried, 1);
        EXPECT_EQ(draw.dealNumber, std::to_string(draw.dealsTried));
        // An ordinary deal number: dealt again by number, it is the same deal.
        EXPECT_EQ(Judge(number, draw.dealNumber), Verdict::kWinnable);
    }
}

TEST_F(WinnableDealTest, TheTableInPlayIsLeftAsItWas) {
    Deal(kFreeCell);
    const auto piles = game.ctx.piles.fila;
    DrawWinnableDeal(game.ctx, Counting{});
    EXPECT_EQ(game.ctx.piles.fila, piles);
}

TEST_F(WinnableDealTest, TheTimeLimitEndsTheDrawWithTheLastDealKept) {
    Deal(kFreeCell);
    RacingClock clock;
    game.ctx.ui.BindClock(clock);
    // No deal is decided by a search of one position.
    const WinnableDraw draw =
        DrawWinnableDeal(game.ctx, Counting{},
                         {.positionsPerDeal = 1, .timeLimitMs = 3000, .mostUndecidedFirst = 100});
    EXPECT_EQ(draw.outcome, DrawOutcome::kNotProven);
    // Readings at 0 (the start), then 1000, 2000, 3000 after each deal.
    EXPECT_EQ(draw.dealsTried, 3);
    EXPECT_EQ(draw.dealNumber, "3");
}

TEST_F(WinnableDealTest, TheCountOfDealsIsALimitToo) {
    Deal(kFreeCell);
    const WinnableDraw draw = DrawWinnableDeal(
        game.ctx, Counting{}, {.positionsPerDeal = 1, .mostUndecidedFirst = 100, .mostDeals = 5});
    EXPECT_EQ(draw.outcome, DrawOutcome::kNotProven);
    EXPECT_EQ(draw.dealsTried, 5);
}

TEST_F(WinnableDealTest, AGameTheSearchCannotDecideQuicklyIsDealtAsUsual) {
    Deal(kFreeCell);
    const WinnableDraw draw =
        DrawWinnableDeal(game.ctx, Counting{}, {.positionsPerDeal = 1, .mostUndecidedFirst = 2});
    EXPECT_EQ(draw.outcome, DrawOutcome::kNotDecidable);
    EXPECT_EQ(draw.dealsTried, 2);
}

TEST_F(WinnableDealTest, ANewRandomDealWithTheOptionOnIsProven) {
    Deal(kFreeCell);
    game.ctx.host.winnableDealsOnly = true;
    ASSERT_TRUE(NewDeal(game.ctx, game.play, {}));
    EXPECT_EQ(game.ctx.game.dealProof, DealProof::kProven);
    EXPECT_EQ(Judge(kFreeCell, game.ctx.state.Get(field::kDealNumber)), Verdict::kWinnable);
    // A deal chosen by number is dealt as chosen.
    ASSERT_TRUE(NewDeal(game.ctx, game.play, {.dealNumber = "7"}));
    EXPECT_EQ(game.ctx.game.dealProof, DealProof::kNotAsked);
    EXPECT_EQ(game.ctx.state.Get(field::kDealNumber), "7");
}

}  // namespace
}  // namespace vis
