// The games played with part of the deck: the cards a deal leaves out before
// anything is dealt (deal arrangements 9, 11, 12 and 14). The deal, the
// consistency check and the opening of a saved game all count on it.
#pragma once

#include <vector>

#include "model/cards.h"
#include "model/game_rules.h"

namespace vis {

// Drops from the shuffled list, keeping its order, the cards the game's
// deal arrangement plays without.
void DropCardsOutOfPlay(const GameRules& rules, std::vector<CardNumber>& cards);

}  // namespace vis
