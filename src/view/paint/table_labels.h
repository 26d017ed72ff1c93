// The labels some families keep on the table over the cards' picture: the
// rank each step foundation wants next, and the counter of drops that opens
// the way home from the tableau.
#pragma once

#include <string>

#include "view/paint/paint_scene.h"

namespace vis {

// The rank foundation `foundation` wants next, written "A", "2" ... "J",
// "Q", "K"; empty while it is empty or full.
std::string NextRankLabel(const GameContext& ctx, int foundation);

// The drop counter's text: how far the drops onto the tableau (or the
// emptying of the waste) have gone towards the next opening, "n/20".
std::string DropCounterText(const GameContext& ctx);

// Writes the labels of the game on the table, when it has any.
void PaintTableLabels(PaintScene& scene);

}  // namespace vis
