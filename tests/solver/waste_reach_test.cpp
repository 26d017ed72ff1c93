// The search's steps that press the stock and then move the card the
// presses bring to the top of the waste: made at once, they leave the table
// exactly as the presses and the move made one at a time leave it, and
// taken back they leave it as it was.
#include "solver/waste_reach.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/catalog_game_fixture.h"
#include "engine/table_moves.h"
#include "model/piles.h"
#include "model/position_snapshot.h"
#include "solver/position_key.h"

namespace vis {
namespace {

constexpr int kKlondike = 2;
constexpr int kKlondikeThreeCards = 3;
constexpr int kKlondikeOnePass = 173;

struct DealCase {
    int game;
    const char* deal;
};

class WasteReachTest : public ::testing::TestWithParam<DealCase> {
protected:
    void SetUp() override {
        game.ctx.game.autoplaySwitch = false;
        ASSERT_TRUE(game.Deal(GetParam().game, GetParam().deal));
        ASSERT_TRUE(WasteReachApplies(game.ctx));
    }
    test::CatalogGame game;
};

TEST_P(WasteReachTest, EachStepIsItsPressesAndItsMoveAndTakesBackWhole) {
    GameContext& ctx = game.ctx;
    const PositionSnapshot before = TakeSnapshot(ctx);
    std::vector<SearchStep> steps;
    ASSERT_TRUE(AppendWasteReach(ctx, steps));
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(TakeSnapshot(ctx), before);
    for (const SearchStep& step : steps) {
        ASSERT_GT(step.presses, 0);
        AppliedMove applied;
        ASSERT_TRUE(ApplyStep(ctx, step, applied)) << "card " << step.move.card;
        const PositionSnapshot atOnce = TakeSnapshot(ctx);
        const auto passAtOnce = ctx.game.passNumber;
        TakeBack(ctx, applied);
        ASSERT_EQ(TakeSnapshot(ctx), before) << "card " << step.move.card;

        std::vector<Move> played;
        AppendPlayerMoves(step, played);
        std::vector<AppliedMove> oneByOne(played.size());
        for (std::size_t i = 0; i < played.size(); ++i)
            ASSERT_TRUE(ApplyMove(ctx, played[i], oneByOne[i])) << "move " << i;
        EXPECT_EQ(TakeSnapshot(ctx), atOnce) << "card " << step.move.card;
        EXPECT_EQ(ctx.game.passNumber, passAtOnce);
        for (std::size_t i = played.size(); i-- > 0;) TakeBack(ctx, oneByOne[i]);
        ASSERT_EQ(TakeSnapshot(ctx), before);
    }
}

// Presses that go round the stock more than once, turning the waste over
// in between, lie as the same presses made one at a time.
TEST_P(WasteReachTest, PressesAtOnceLieAsPressesOneAtATime) {
    GameContext& ctx = game.ctx;
    const PositionSnapshot before = TakeSnapshot(ctx);
    const int cards = CardCount(ctx.piles.mazzo[kStockIndex]);
    for (int presses = 1; presses <= 2 * cards + 2; ++presses) {
        AppliedMove atOnce;
        ASSERT_TRUE(ApplyPresses(ctx, presses, atOnce)) << presses;
        const PositionSnapshot pressed = TakeSnapshot(ctx);
        TakeBack(ctx, atOnce);
        ASSERT_EQ(TakeSnapshot(ctx), before);

        std::vector<AppliedMove> oneByOne(static_cast<std::size_t>(presses));
        for (auto& applied : oneByOne)
            ASSERT_TRUE(ApplyMove(ctx, Move::Stock(StockOperation::kToWaste), applied));
        EXPECT_EQ(TakeSnapshot(ctx), pressed) << presses << " presses";
        for (auto step = oneByOne.rbegin(); step != oneByOne.rend(); ++step) TakeBack(ctx, *step);
        ASSERT_EQ(TakeSnapshot(ctx), before);
    }
}

// Every state the presses go round from the deal is one position.
TEST_P(WasteReachTest, TheStatesOfTheStocksRoundAreOnePosition) {
    GameContext& ctx = game.ctx;
    const PileSymmetry symmetry = SymmetryOf(ctx);
    ASSERT_TRUE(symmetry.stockGoesRound);
    const std::uint64_t dealt = PositionKey(ctx, symmetry);
    const int cards = CardCount(ctx.piles.mazzo[kStockIndex]);
    for (int presses = 1; presses <= 2 * cards; ++presses) {
        AppliedMove applied;
        ASSERT_TRUE(ApplyPresses(ctx, presses, applied));
        EXPECT_EQ(PositionKey(ctx, symmetry), dealt) << presses << " presses";
        TakeBack(ctx, applied);
    }
}

INSTANTIATE_TEST_SUITE_P(Deals, WasteReachTest,
                         ::testing::Values(DealCase{kKlondike, "7"},
                                           DealCase{kKlondikeThreeCards, "1"},
                                           DealCase{kKlondikeThreeCards, "12"}));

// Where the passes are counted, a press past the last pass cannot be
// made, and the presses before it are not made either.
TEST(WasteReachLimitsTest, PressesPastTheLastPassChangeNothing) {
    test::CatalogGame game;
    game.ctx.game.autoplaySwitch = false;
    ASSERT_TRUE(game.Deal(kKlondikeOnePass, "3"));
    EXPECT_FALSE(WasteReachApplies(game.ctx));
    const PositionSnapshot before = TakeSnapshot(game.ctx);
    const int cards = CardCount(game.ctx.piles.mazzo[kStockIndex]);
    AppliedMove applied;
    ASSERT_TRUE(ApplyPresses(game.ctx, cards, applied));
    TakeBack(game.ctx, applied);
    EXPECT_FALSE(ApplyPresses(game.ctx, cards + 1, applied));
    EXPECT_EQ(TakeSnapshot(game.ctx), before);
}

}  // namespace
}  // namespace vis
