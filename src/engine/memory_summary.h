// The summary of a memory game at its end: matches and misses at the
// family's rates, beside the score as it stands.
#pragma once

#include <string>

#include "model/game_context.h"
#include "model/memory_end_summary.h"

namespace vis {

struct MemoryRates {
    int perMatch;
    int perMiss;
};

// The points of a match and of a miss in `family`.
MemoryRates MemoryRatesOf(Family family);

// The caption of the rates group of `family`; a Pairs grid is named by its
// rows, the tableau pile count.
std::string MemoryRatesCaption(Family family, int tableauPiles);

// The summary of the memory game on the table, ended `won` or lost.
MemoryEndSummary SummarizeMemoryGame(const GameContext& ctx, bool won);

}  // namespace vis
