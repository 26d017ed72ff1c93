// The "Play" text of a rules page for the gap games and the jokers of the
// joker-aware foundations, written from the same rule values the engine
// plays by.
#pragma once

#include <functional>
#include <string>

#include "model/rules_page_phrases.h"

namespace vis {

// Empty for a game that is no gap game.
std::string GapPlayText(const RulesPhrases& say, const std::function<int(int)>& rule);

// What a joker does on the foundations; empty for a game without jokers
// there.
std::string JokerPlayText(const RulesPhrases& say, const std::function<int(int)>& rule);

// What a press on the empty stock of a gap game does; empty for any other
// redeal.
std::string GapRedealText(const RulesPhrases& say, const std::function<int(int)>& rule);

}  // namespace vis
