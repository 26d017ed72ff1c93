// Listing moves settles most cards without the whole judgement: by the kept
// answers of a pile that judges by its top card and the card alone, or
// because the pile takes nothing at all. Over random play in every shipped
// game, those quick answers agree with the full judgement for every card.
#include <gtest/gtest.h>

#include <random>

#include "engine/catalog_game_fixture.h"
#include "engine/legal_moves.h"
#include "engine/move_rules.h"
#include "engine/table_moves.h"
#include "model/pile_counts.h"
#include "support/shipped_games.h"

namespace vis {
namespace {

constexpr int kDeals = 2;
constexpr int kMostSteps = 120;

class QuickRefusalsTest : public ::testing::TestWithParam<int> {
protected:
    // Every quick answer of the pile against the full judgement.
    void ExpectQuickAnswersAgree(PileRef pile, const std::string& where) {
        const GameContext& ctx = game.ctx;
        const TargetPile target = ViewTarget(ctx, pile);
        for (CardNumber card = 1; card <= kLastCard; ++card) {
            BuildQuery query = target.query;
            query.card = card;
            if (target.pairs != nullptr && PairVerdicts::Covers(target.top, card)) {
                ASSERT_EQ(target.pairs->Accepts(target.top, card), CanBuildOn(ctx, query))
                    << where << ", card " << card << " on " << PileKey(pile);
            }
            if (!TakesNothing(target)) continue;
            if (pile.list == PileList::Appogg) {
                for (const bool run : {false, true})
                    ASSERT_FALSE(CanPlayToReserve(ctx, card, pile.index, run))
                        << where << ", card " << card << " into closed " << PileKey(pile);
            } else if (pile.list == PileList::Dest && target.cards == 0) {
                ASSERT_FALSE(CanBuildOn(ctx, query))
                    << where << ", card " << card << " onto closed " << PileKey(pile);
            }
        }
    }

    void ExpectEveryPileAgrees(const std::string& where) {
        const GameContext& ctx = game.ctx;
        for (int i = 0; i < UsedFoundations(ctx); ++i)
            ExpectQuickAnswersAgree({PileList::Dest, i}, where);
        for (int i = 0; i < UsedTableauPiles(ctx); ++i)
            ExpectQuickAnswersAgree({PileList::Fila, i}, where);
        for (int i = 0; i < UsedReserves(ctx); ++i)
            ExpectQuickAnswersAgree({PileList::Appogg, i}, where);
    }

    test::CatalogGame game;
};

TEST_P(QuickRefusalsTest, AgreeWithTheFullJudgementThroughoutPlay) {
    for (int deal = 1; deal <= kDeals; ++deal) {
        const std::string dealNumber = std::to_string(deal * 104729LL);
        SCOPED_TRACE("deal " + dealNumber);
        game.ctx.state.Set(field::kConfirmQuitGame, "N");
        ASSERT_TRUE(game.Deal(GetParam(), dealNumber));
        if (!PlaysPurely(game.ctx)) GTEST_SKIP() << "a game of a special family";

        std::mt19937 random(static_cast<unsigned>(GetParam() * 10 + deal));
        std::vector<Move> moves;
        for (int step = 0; step < kMostSteps && game.ctx.flags[Flag::kGameInProgress]; ++step) {
            ExpectEveryPileAgrees("step " + std::to_string(step));
            if (HasFatalFailure()) return;
            ListLegalMoves(game.ctx, moves);
            if (moves.empty()) break;
            AppliedMove applied;
            ASSERT_TRUE(ApplyMove(
                game.ctx,
                moves[std::uniform_int_distribution<std::size_t>(0, moves.size() - 1)(random)],
                applied));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryShippedGame, QuickRefusalsTest,
                         ::testing::ValuesIn(test::ShippedGameNumbers()), test::GameNumberName);

}  // namespace
}  // namespace vis
