// A move applied to the table and taken back, with its automatic
// consequences (exposed cards turned up, completed sequences sent off, the
// stock's passes counted) and nothing else: no drawing, sound, undo step,
// score or clock. Search and random play go through these; `ExecuteMove`
// makes the same change to the table and adds all of that around it.
#pragma once

#include <array>
#include <cstdint>

#include "engine/card_removal.h"
#include "engine/move.h"
#include "model/game_context.h"

namespace vis {

// What one `ApplyMove` changed, so that `TakeBack` can put the table back
// exactly. Filled by `ApplyMove`; its arrays are used up to their counts
// only, so it costs nothing to set up.
struct AppliedMove {
    // Cards taken from one pile and laid on another.
    struct Transfer {
        PileRef from;
        PileRef to;
        std::int16_t slot;   // where the cards lay in `from`, from the bottom
        std::int16_t count;  // how many
        bool leftGaps;       // "000" gaps took their places in `from`
        bool reversed;       // they were laid one at a time from the top down
    };
    static constexpr int kMostTransfers = 40;  // a deal to every pile, and more
    std::array<Transfer, kMostTransfers> transfers;
    int transferCount = 0;

    // Cards whose face flag changed, with the flag each had before; a card
    // laid face up and later turned again is noted twice (a run of presses
    // on the stock may turn a card up, down and up again).
    static constexpr int kMostTurns = 3 * kLastCard;
    std::array<std::uint8_t, kMostTurns> turned;
    std::array<char, kMostTurns> facesBefore;
    int turnedCount = 0;

    std::int16_t passNumber = 0;
    std::int16_t fillCounter = 0;
};

// Whether the functions below carry out every move of the game in play
// with all its consequences. The special families (selection, pairs, gaps,
// memory, poker, the clock...), the games that gather and redeal, fill
// gaps by themselves, sort foundations, remove jumped cards or deal after
// the first move have follow-ups of their own, which only the executor and
// the pointer layer play.
bool PlaysPurely(const GameContext& ctx);

// Lays `count` cards from `origin` (the card there and those above it) on
// top of `to` in their order, each showing `face`, noting the change in
// `applied`: the one change of the table that moves, deals and redeals
// make, on both roads.
void LayCards(GameContext& ctx, const CardOrigin& origin, int count, PileRef to,
              AppliedMove& applied, char face = kFaceUp);

// Applies a legal move (as `ListLegalMoves` gives them) to the table. False,
// changing nothing, when the move changes nothing or is not of a kind the
// game plays purely.
bool ApplyMove(GameContext& ctx, const Move& move, AppliedMove& applied);

// Applies `move` after those already noted in `applied`, so that one
// `TakeBack` takes them all back. False, changing nothing, as `ApplyMove`.
bool ApplyFurtherMove(GameContext& ctx, const Move& move, AppliedMove& applied);

// `presses` presses on the stock where each deals to the waste or turns it
// over, as one move: the deals between two turns lie on the waste as one
// transfer would lay them. False, changing nothing, when one of the
// presses could not be made.
bool ApplyPresses(GameContext& ctx, int presses, AppliedMove& applied);

// Takes back the last move applied; moves are taken back newest first.
void TakeBack(GameContext& ctx, const AppliedMove& applied);

}  // namespace vis
