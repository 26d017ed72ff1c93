// A depth-first search over the player's commands, for the deals that
// random play does not win: the commands of a position are tried in the
// order of their outcome, each taken back before the next, and a position
// met before is not searched again.
#pragma once

#include <chrono>
#include <optional>
#include <random>
#include <vector>

#include "find_win_game.h"

namespace vis::cli {

struct SearchLimits {
    long long positions = 0;
    std::chrono::steady_clock::time_point deadline;
};

// A winning line from the game's present position, or nothing when the
// limits were reached first or no line wins.
std::optional<std::vector<PlayCommand>> SearchWin(ScriptedGame& game, const SearchLimits& limits,
                                                  std::mt19937& random);

}  // namespace vis::cli
