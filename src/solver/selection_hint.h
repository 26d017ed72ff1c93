// A hint for the pairing and adding games: cards that together leave the
// table, found by pressing, in thought, every card a press would select.
#pragma once

#include <optional>
#include <vector>

#include "model/game_context.h"

namespace vis {

// The first set of face-up cards that, selected in this order from an
// empty selection, is complete; none when no set of up to four cards is.
std::optional<std::vector<CardNumber>> CompleteSelection(const GameContext& ctx);

}  // namespace vis
