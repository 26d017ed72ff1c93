// The "Play" text of a rules page for the games played by selecting cards
// (pairing and adding) and for poker squares: what leaves the table, what
// the stock does and when the game is won, in words, from the same rule
// values the engine plays by.
#pragma once

#include <functional>
#include <string>

#include "model/rules_page_phrases.h"

namespace vis {

// Whether the game is played by selecting cards, not by building: its
// tableau has no building rules to describe.
bool PlayedBySelecting(const std::function<int(int)>& rule);

// Empty for a game of any other kind.
std::string SelectionPlayText(const RulesPhrases& say, const std::function<int(int)>& rule);

}  // namespace vis
