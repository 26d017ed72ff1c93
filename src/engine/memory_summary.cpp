#include "engine/memory_summary.h"

#include "engine/scoring.h"
#include "model/rule_index.h"

namespace vis {

namespace {

constexpr int kForgetMeNotCards = 10;

}  // namespace

MemoryRates MemoryRatesOf(Family family) {
    switch (family) {
        case Family::kMemoryAceToKing:
            return {15, -1};
        case Family::kMemoryForgetMeNot:
            return {10, 0};
        case Family::kMemoryConcentration:
            return {7, -1};
        default:
            return {10, -2};
    }
}

std::string MemoryRatesCaption(Family family, int tableauPiles) {
    switch (family) {
        case Family::kMemoryAceToKing:
            return "Sequence ";
        case Family::kMemoryForgetMeNot:
            return "Cards: 10 ";
        case Family::kMemoryConcentration:
            return "Cards: 52 ";
        default:
            break;
    }
    switch (tableauPiles) {
        case 3:
            return "Grid: 4 x 3";
        case 4:
            return "Grid: 6 x 4";
        case 5:
            return "Grid: 8 x 5";
        default:
            return "Grid: 6 x 4 ";
    }
}

MemoryEndSummary SummarizeMemoryGame(const GameContext& ctx, bool won) {
    MemoryEndSummary summary;
    summary.family = FamilyOf(ctx.rules[rule::kFamily]);
    summary.won = won;
    summary.ratesCaption = MemoryRatesCaption(summary.family, ctx.rules[rule::kTableauCount]);
    summary.start = -kMemoryScoreDeck;
    const MemoryRates rates = MemoryRatesOf(summary.family);
    summary.perMatch = rates.perMatch;
    summary.perMiss = rates.perMiss;
    switch (summary.family) {
        case Family::kMemoryAceToKing:
            summary.matches = RisingRunAtBottom(ctx.piles.appogg[0]);
            summary.misses = ctx.game.attemptCounter;
            break;
        case Family::kMemoryForgetMeNot:
            summary.matches = ForgetMeNotPairs(ctx);
            summary.misses = kForgetMeNotCards - summary.matches;
            break;
        default:
            summary.matches = DiscardCount(ctx) / 2;
            summary.misses = ctx.game.attemptCounter;
            break;
    }
    summary.total = ctx.state.GetInt(field::kScore);
    summary.scoreToWin = ctx.rules[rule::kWinningScore];
    return summary;
}

}  // namespace vis
