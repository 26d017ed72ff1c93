// A position as the search remembers it: a 64-bit digest of everything the
// rules read (the piles, the face of every card, the stock's pass and the
// fill phase). Piles whose order cannot matter are folded, so that the same
// position reached with its free cells or its columns in another order is
// seen once.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/table_moves.h"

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
    // The stock deals to the waste and turns over without end, and nothing
    // else reads the stock, the waste, the pass or the fill phase: the
    // states the presses go round from a full stock reach one another, and
    // count as one.
    bool stockGoesRound = false;
};

PileSymmetry SymmetryOf(const GameContext& ctx);

std::uint64_t PositionKey(const GameContext& ctx, const PileSymmetry& symmetry);

// The same key, from the digest of each pile kept between positions: a
// search that tells which piles each move (or its taking back) touched
// digests those piles alone.
class KeptPileDigests {
public:
    explicit KeptPileDigests(const PileSymmetry& symmetry);
    // After `applied` was made or taken back.
    void Touched(const AppliedMove& applied);
    std::uint64_t Key(const GameContext& ctx);

private:
    PileSymmetry symmetry_;
    std::vector<std::uint64_t> digests_;
    std::vector<char> stale_;  // 1: the pile changed since its digest was made
};

}  // namespace vis
