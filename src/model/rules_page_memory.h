// The "Play" text of a rules page for the memory games: how cards are
// turned, what makes a match and what a miss, in words, from the same rule
// values the engine plays by.
#pragma once

#include <functional>
#include <string>

#include "model/rules_page_phrases.h"

namespace vis {

// Whether the game is a memory game: its piles have no building rules to
// describe.
bool IsMemoryGameRules(const std::function<int(int)>& rule);

// Empty for a game of any other kind.
std::string MemoryPlayText(const RulesPhrases& say, const std::function<int(int)>& rule);

}  // namespace vis
