// "Winnable deals only": new random deal numbers drawn, each dealt on a
// private copy and searched, until one is proven winnable. The number kept
// is an ordinary deal number: chosen again by number, it deals the same.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "model/game_context.h"

namespace vis {

struct WinnableDrawLimits {
    // The search of one deal; past it the deal counts as undecided.
    std::int64_t positionsPerDeal = 300'000;
    // All the draws together, on the context's clock.
    std::int64_t timeLimitMs = 3000;
    // Undecided deals, before any was decided, that mark the game as one
    // the search cannot decide quickly.
    int mostUndecidedFirst = 2;
    int mostDeals = 10'000;
};

enum class DrawOutcome {
    kProven,        // the number's deal is winnable
    kNotProven,     // the limit came first: the number is the last deal drawn
    kNotDecidable,  // the game is not searched, or not quickly: an ordinary draw
};

struct WinnableDraw {
    std::string dealNumber;
    DrawOutcome outcome = DrawOutcome::kNotDecidable;
    int dealsTried = 0;
};

// Draws deal numbers from `nextNumber` for the game whose rules `ctx`
// holds (prepared for a deal), until one is proven winnable or a limit is
// reached. Deals only on copies: the table of `ctx` is left as it is.
WinnableDraw DrawWinnableDeal(const GameContext& ctx, const std::function<std::string()>& nextNumber,
                              const WinnableDrawLimits& limits = {});

}  // namespace vis
