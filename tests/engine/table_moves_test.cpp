// The pure move functions against the player's road: over random play in
// every catalog game they carry out, the moves they list are the moves the
// pointer carries out, applying one changes the table exactly as the
// player's command does, and taking it back restores the table exactly.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "engine/catalog_game_fixture.h"
#include "engine/legal_moves.h"
#include "engine/move_execution.h"
#include "engine/stock.h"
#include "engine/table_moves.h"
#include "model/families.h"
#include "model/position_snapshot.h"
#include "model/rule_index.h"
#include "support/shipped_games.h"

namespace vis {
namespace {

constexpr int kDeals = 3;
constexpr int kMostSteps = 300;

struct TableState {
    PositionSnapshot piles;
    int passNumber = 0;
    int fillCounter = 0;
    bool operator==(const TableState&) const = default;
};

TableState StateOf(const GameContext& ctx) {
    return {TakeSnapshot(ctx), ctx.game.passNumber, ctx.game.fillCounter};
}

std::string Describe(const Move& move) {
    return PlayCommandText(CommandFor(move)) + (move.run ? " (run)" : "");
}

class TableMovesTest : public ::testing::TestWithParam<int> {
protected:
    bool DealBoth(const std::string& dealNumber) {
        for (test::CatalogGame* game : {&player, &pure}) {
            game->ctx.state.Set(field::kConfirmQuitGame, "N");
            game->ctx.game.autoplaySwitch = false;
            if (!game->Deal(GetParam(), dealNumber)) return false;
        }
        return true;
    }

    // Every listed move applies and is taken back to the very same table.
    void ExpectEachMoveTakenBack(const std::vector<Move>& moves, const std::string& where) {
        const TableState before = StateOf(pure.ctx);
        for (const Move& move : moves) {
            AppliedMove applied;
            ASSERT_TRUE(ApplyMove(pure.ctx, move, applied)) << where << ", " << Describe(move);
            TakeBack(pure.ctx, applied);
            ASSERT_EQ(StateOf(pure.ctx), before) << where << ", taking back " << Describe(move);
        }
    }

    // The player's road: the command, or the executor itself where the card
    // lies hidden from the pointer under another pile's cards.
    void PlayerMakes(const Move& move) {
        if (CarryOutCommand(player.ctx, player.play, CommandFor(move))) return;
        ASSERT_EQ(move.kind, MoveKind::kCards) << Describe(move);
        ASSERT_TRUE(ExecuteMove(player.ctx, player.play, move)) << Describe(move);
    }

    test::CatalogGame player;
    test::CatalogGame pure;
};

TEST_P(TableMovesTest, AppliedMovesChangeTheTableAsThePlayersDoAndTakeBackExactly) {
    for (int deal = 1; deal <= kDeals; ++deal) {
        const std::string dealNumber = std::to_string(deal * 7919LL * 104729LL);
        SCOPED_TRACE("deal " + dealNumber);
        ASSERT_TRUE(DealBoth(dealNumber));
        if (!PlaysPurely(pure.ctx)) GTEST_SKIP() << "a game of a special family";
        ASSERT_EQ(StateOf(pure.ctx).piles, StateOf(player.ctx).piles);

        std::mt19937 random(static_cast<unsigned>(GetParam() * 100 + deal));
        std::vector<Move> moves;
        for (int step = 0; step < kMostSteps && player.ctx.flags[Flag::kGameInProgress]; ++step) {
            const std::string where = "step " + std::to_string(step);
            ListLegalMoves(pure.ctx, moves);
            ASSERT_EQ(moves, LegalMoves(player.ctx)) << where;
            if (moves.empty()) break;
            ExpectEachMoveTakenBack(moves, where);
            ASSERT_FALSE(HasFailure());

            const Move move =
                moves[std::uniform_int_distribution<std::size_t>(0, moves.size() - 1)(random)];
            AppliedMove applied;
            ASSERT_TRUE(ApplyMove(pure.ctx, move, applied)) << where;
            PlayerMakes(move);
            ASSERT_EQ(TakeSnapshot(pure.ctx), TakeSnapshot(player.ctx))
                << where << ": " << Describe(move);
            ASSERT_EQ(pure.ctx.game.passNumber, player.ctx.game.passNumber) << where;
            player.ui.ClearLog();
        }
    }
}

// The redeals come late in a random walk, or not at all: each game that
// gathers its piles is pressed on to its first redeal, made on both roads.
TEST_P(TableMovesTest, ARedealLaysTheCardsAsThePlayersPressAndIsTakenBackExactly) {
    ASSERT_TRUE(DealBoth("4711"));
    if (pure.ctx.rules[rule::kGatheringRedeal] == gathering::kNone || !PlaysPurely(pure.ctx))
        GTEST_SKIP() << "no redeal the pure moves make";
    // Cards laid on the tableau on the way, so that there is something to
    // gather where the deal leaves it empty.
    std::vector<Move> moves;
    for (int step = 0; !GatheringRedealDue(pure.ctx); ++step) {
        ASSERT_LT(step, kMostSteps) << "the stock never ran out";
        ListLegalMoves(pure.ctx, moves);
        const auto onTableau = std::find_if(moves.begin(), moves.end(), [](const Move& move) {
            return move.kind == MoveKind::kCards && move.to.list == PileList::Fila;
        });
        const std::optional<Move> move =
            onTableau != moves.end() ? std::optional(*onTableau) : StockPressMove(pure.ctx);
        ASSERT_TRUE(move);
        AppliedMove applied;
        ASSERT_TRUE(ApplyMove(pure.ctx, *move, applied));
        PlayerMakes(*move);
    }
    const std::optional<Move> redeal = StockPressMove(pure.ctx);
    ASSERT_TRUE(redeal);
    const TableState before = StateOf(pure.ctx);
    AppliedMove applied;
    ASSERT_TRUE(ApplyMove(pure.ctx, *redeal, applied));
    PlayerMakes(*redeal);
    ASSERT_NE(TakeSnapshot(pure.ctx), before.piles);
    EXPECT_EQ(TakeSnapshot(pure.ctx), TakeSnapshot(player.ctx));
    EXPECT_EQ(pure.ctx.game.passNumber, player.ctx.game.passNumber);
    TakeBack(pure.ctx, applied);
    EXPECT_EQ(StateOf(pure.ctx), before);
}

INSTANTIATE_TEST_SUITE_P(EveryCatalogGame, TableMovesTest,
                         ::testing::ValuesIn(test::ShippedGameNumbers()), test::GameNumberName);

}  // namespace
}  // namespace vis
