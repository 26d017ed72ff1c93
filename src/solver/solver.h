// "Can this deal be won?": a depth-first search over the moves the rules
// allow, through the same pure functions the player's moves are judged and
// made by, remembering every position seen. It decides for every game the
// pure moves play; it sees face-down cards and the stock as known.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/move.h"
#include "engine/play_commands.h"
#include "model/game_context.h"

namespace vis {

enum class Verdict {
    kWinnable,    // the line below wins
    kUnwinnable,  // every position reachable was searched
    kUnknown,     // a bound was reached, the search was cancelled or cannot be made
};

struct SolveLimits {
    std::int64_t maxPositions = 2'000'000;
    // What the remembered positions may take, roughly.
    std::size_t maxMemoryBytes = std::size_t{256} << 20;
    // Set from another thread to stop the search soon.
    const std::atomic<bool>* cancel = nullptr;
};

struct SolveResult {
    Verdict verdict = Verdict::kUnknown;
    // The moves from the position searched to the win.
    std::vector<Move> line;
    // In the games searched through the player's commands, the win as
    // those commands instead.
    std::vector<PlayCommand> commands;
    std::int64_t positions = 0;
    // Face-down cards or an unseen stock were searched as if known: a win
    // is there if the player finds the way without seeing them.
    bool hiddenCardsKnown = false;
    // False when the game has follow-ups of its own that the search does
    // not play (the verdict is then unknown).
    bool searchable = true;
};

// Whether `Solve` searches the game in play at all (else its verdict is
// always unknown).
bool SolverSearches(const GameContext& ctx);

// Searches from the position in play; the table is as it was on return.
SolveResult Solve(GameContext& ctx, const SolveLimits& limits = {});

// A depth-first line wanders. For a player who watches it played: from
// each position the line passes, the move that reaches its latest position
// at once is taken instead, so that the detours go. `line` wins from the
// position in play; the table is as it was on return.
void StraightenLine(GameContext& ctx, std::vector<Move>& line);

}  // namespace vis
