// The gathering redeals as pure moves: the cards end where the play's
// redeal lays them, each change noted so that the move can be taken back.
#pragma once

#include "engine/table_moves.h"
#include "model/game_context.h"

namespace vis {

// Whether the game's redeal (if it has one) is made by
// `ApplyGatheringRedeal`.
bool RedealPlaysPurely(const GameContext& ctx);

// Gathers and deals again as a press on the stock does, the pass already
// counted by the caller.
void ApplyGatheringRedeal(GameContext& ctx, AppliedMove& applied);

}  // namespace vis
