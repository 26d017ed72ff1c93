// Poker squares: each full row and column of the 5 x 5 grid of tableau
// piles scores as a poker hand.
#pragma once

#include "model/game_context.h"

namespace vis {

// The points of every full row and column of the grid.
int PokerGridTotal(const GameContext& ctx);

// After `placed` went into the grid: the hands it completed are presented
// one by one on the poker panel, each highlighted, the total counting up;
// then the score is the grid's total and a full grid ends the game.
void ScorePokerGrid(GameContext& ctx, CardNumber placed);

// The score and the panel's total brought in line with the grid without
// presenting anything (after undo, redo and restart).
void RefreshPokerTotal(GameContext& ctx);

}  // namespace vis
