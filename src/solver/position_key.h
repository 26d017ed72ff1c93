// A position as the search remembers it: a 64-bit digest of everything the
// rules read (the piles, the face of every card, the stock's pass and the
// fill phase). Piles whose order cannot matter are folded, so that the same
// position reached with its free cells or its columns in another order is
// seen once.
#pragma once

#include <cstdint>

#include "model/game_context.h"

namespace vis {

// Which lists of piles the game treats alike, whatever their order: read
// once per game from its rules.
struct PileSymmetry {
    bool reserves = false;  // every reserve in use is a plain free cell
    bool tableau = false;   // every tableau pile keeps the same rules, none by its place
    // No card ever leaves a foundation and the rules read only its count and
    // its bottom and top cards: the order it was built in cannot matter.
    bool foundationsByEnds = false;
    // The same for the discard pile of the games that discard by rank.
    bool discardByEnds = false;
    // The stock deals onto tableau piles or reserves by their place: while
    // it holds cards, their order is not folded.
    bool stockDealsByPlace = false;
};

PileSymmetry SymmetryOf(const GameContext& ctx);

std::uint64_t PositionKey(const GameContext& ctx, const PileSymmetry& symmetry);

}  // namespace vis
