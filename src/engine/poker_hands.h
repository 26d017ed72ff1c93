// Poker hands of five cards, as the poker-squares grid scores its rows and
// columns.
#pragma once

#include <array>
#include <string_view>

#include "model/cards.h"

namespace vis {

struct PokerHand {
    int points = 0;
    std::string_view name;  // empty for no hand
};

// The hand five cards make. Straights run Ace-to-five through ten-to-Ace;
// in one suit they also run round the corner (Jack, Queen, King, Ace, two).
PokerHand ScoreHand(const std::array<CardNumber, 5>& cards);

}  // namespace vis
