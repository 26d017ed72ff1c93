// The cards the stock brings within reach. Where the presses on the stock
// only deal to the waste and turn it over, and no other move reads the
// stock, the waste or the pass, a press matters only for the waste card it
// uncovers: the search then makes each card the presses can bring to the
// top of the waste, and its move, one step, and never presses alone. That
// leaves out the many positions that differ only in how far the stock was
// turned.
#pragma once

#include <vector>

#include "engine/move.h"
#include "engine/table_moves.h"
#include "model/game_context.h"

namespace vis {

// One step of the search: `presses` presses on the stock, then `move`.
struct SearchStep {
    Move move;
    int presses = 0;
};

// Whether the game's presses may be folded into the waste's moves without
// losing a position that matters: read once per game from its rules.
bool WasteReachApplies(const GameContext& ctx);

// Appends the moves of every card that one or more presses bring to the
// top of the waste, each state of the stock once, by the fewest presses
// (the same state after more passes can do no more). False when the
// presses were cut short, so that the list misses some of them.
bool AppendWasteReach(GameContext& ctx, std::vector<SearchStep>& out);

// Applies the step's presses and its move, noted in `applied` as one move.
// False, changing nothing, when any of them cannot be made.
bool ApplyStep(GameContext& ctx, const SearchStep& step, AppliedMove& applied);

// The step as the moves a player makes: the presses, then the move.
void AppendPlayerMoves(const SearchStep& step, std::vector<Move>& line);

}  // namespace vis
