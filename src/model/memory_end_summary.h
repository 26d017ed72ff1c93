// What the end of a memory game shows: the final score broken down into its
// start, the matches and the misses, with the family's rates.
#pragma once

#include <string>

#include "model/families.h"

namespace vis {

struct MemoryEndSummary {
    Family family = Family::kMemoryPairs;
    bool won = false;
    // The caption of the rates group: the grid, the sequence or the cards.
    std::string ratesCaption;
    int start = 0;
    int perMatch = 0;
    int perMiss = 0;
    int matches = 0;
    int misses = 0;
    // The score as it stands; the lines above need not add up to it.
    int total = 0;
    int scoreToWin = 0;

    int MatchesTotal() const { return matches * perMatch; }
    int MissesTotal() const { return misses * perMiss; }
    bool operator==(const MemoryEndSummary&) const = default;
};

}  // namespace vis
