#include "game/winnable_deal.h"

#include "engine/deal_cards.h"
#include "engine/table_moves.h"
#include "solver/position_copy.h"
#include "solver/solver.h"

namespace vis {

WinnableDraw DrawWinnableDeal(const GameContext& ctx, const std::function<std::string()>& nextNumber,
                              const WinnableDrawLimits& limits) {
    WinnableDraw draw;
    if (!PlaysPurely(ctx)) {
        draw.dealNumber = nextNumber();
        return draw;
    }
    ClockPort& clock = ctx.ui.Clock();
    const std::uint64_t start = clock.TickCount();
    const GameRules rules = ctx.rules;
    int undecided = 0;
    bool anyDecided = false;
    while (true) {
        draw.dealNumber = nextNumber();
        ++draw.dealsTried;
        // A fresh copy for each deal: dealing changes rules and working values.
        PositionCopy copy(ctx);
        GameContext& deal = copy.Ctx();
        deal.rules = rules;
        deal.piles.Clear();
        deal.game.passNumber = 1;
        deal.game.fillCounter = 0;
        deal.game.dealCounter = 0;
        if (!DealCards(deal, draw.dealNumber)) {
            draw.outcome = DrawOutcome::kNotDecidable;
            return draw;
        }
        deal.flags[Flag::kGameInProgress] = true;
        deal.flags[Flag::kGameWon] = false;
        const SolveResult result = Solve(deal, {.maxPositions = limits.positionsPerDeal});
        if (!result.searchable) {
            draw.outcome = DrawOutcome::kNotDecidable;
            return draw;
        }
        if (result.verdict == Verdict::kWinnable) {
            draw.outcome = DrawOutcome::kProven;
            return draw;
        }
        if (result.verdict == Verdict::kUnknown) {
            ++undecided;
        } else {
            anyDecided = true;
        }
        if (!anyDecided && undecided >= limits.mostUndecidedFirst) {
            draw.outcome = DrawOutcome::kNotDecidable;
            return draw;
        }
        const auto elapsed = static_cast<std::int64_t>(clock.TickCount() - start);
        if (elapsed >= limits.timeLimitMs || draw.dealsTried >= limits.mostDeals) {
            draw.outcome = DrawOutcome::kNotProven;
            return draw;
        }
    }
}

}  // namespace vis
