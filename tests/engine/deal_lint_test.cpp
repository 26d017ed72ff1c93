// Every catalog game dealt with a hundred deal numbers: each deal holds
// every card once, the same number always deals the same table, and the
// numbers deal tables of their own (a rule that ignored the number would
// deal one table for all).
#include <gtest/gtest.h>

#include <set>

#include "engine/catalog_game_fixture.h"
#include "model/position_snapshot.h"
#include "support/shipped_games.h"

namespace vis {
namespace {

constexpr int kDealNumbers = 100;

class DealLintTest : public ::testing::TestWithParam<int> {
protected:
    // A new deal over one in progress goes ahead without asking.
    void SetUp() override { game.ctx.state.Set(field::kConfirmQuitGame, "N"); }

    test::CatalogGame game;
};

TEST_P(DealLintTest, AHundredDealNumbersDealWholeDistinctRepeatableTables) {
    GameContext& ctx = game.ctx;
    std::set<PositionSnapshot> tables;
    for (int deal = 1; deal <= kDealNumbers; ++deal) {
        // Spread over the range of the numbers a player gets.
        const std::string number = std::to_string(deal * 7919LL * 1000003LL);
        SCOPED_TRACE("deal " + number);
        ASSERT_TRUE(game.Deal(GetParam(), number));
        ASSERT_TRUE(IsConsistent(ctx));
        const PositionSnapshot dealt = TakeSnapshot(ctx);
        tables.insert(dealt);
        if (deal % 25 == 0) {
            ASSERT_TRUE(game.Deal(GetParam(), number));
            EXPECT_EQ(TakeSnapshot(ctx), dealt) << "the same number dealt another table";
        }
    }
    // A few numbers may meet on one table; nearly all must differ.
    EXPECT_GE(static_cast<int>(tables.size()), kDealNumbers * 9 / 10);
}

INSTANTIATE_TEST_SUITE_P(EveryCatalogGame, DealLintTest,
                         ::testing::ValuesIn(test::ShippedGameNumbers()), test::GameNumberName);

}  // namespace
}  // namespace vis
