// Dealing the shuffled deck onto the piles by the rules of the current game.
#pragma once

#include <string_view>

namespace vis {

struct GameContext;

// Shuffles by `dealNumber` and deals the cards onto the piles, which the
// caller has emptied. The foundation bases (rules 48-63) and tableau fill
// rules (128-155) may change. Cards the deal plays home are judged by the
// move rules and scored as moves home; the score of the table as dealt is
// stored and shown. Returns false, with the message shown and nothing
// dealt, when the deck cannot be shuffled.
bool DealCards(GameContext& ctx, std::string_view dealNumber);

}  // namespace vis
