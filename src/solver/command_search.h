// The search for the games whose follow-ups only the player's road makes
// (selections and removals, gaps, the clock, the jokers, poker squares):
// each step is one of the player's commands, carried out on a private copy
// of the position and taken back by putting back what the rules read.
// Slower than the pure moves, so its bound is reached sooner.
#pragma once

#include "model/game_context.h"
#include "solver/solver.h"

namespace vis {

// Whether `Solve` plays the game through the player's commands: every game
// the pure moves do not play but the memory games, whose play depends on
// what the player remembers.
bool SearchesByCommands(const GameContext& ctx);

// The search over the player's commands; the winning line is in
// `commands`. The table is not touched.
SolveResult SolveByCommands(const GameContext& ctx, const SolveLimits& limits);

}  // namespace vis
