// A move applied to the table and taken back, with its automatic
// consequences (exposed cards turned up, completed sequences sent off, the
// stock's passes counted) and nothing else: no drawing, sound, undo step,
// score or clock. Search and random play go through these; `ExecuteMove`
// makes the same change to the table and adds all of that around it.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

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
        // Not moved: the top `count` cards of `from` were put in another
        // order, the one before kept in `orderBefore`.
        bool rearranged;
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

    // The order, bottom first, of the cards a redeal rearranged (one
    // rearrangement a move).
    std::array<std::uint8_t, kLastCard> orderBefore;

    std::int16_t passNumber = 0;
    std::int16_t fillCounter = 0;
};

// The face a transfer leaves each card with as it was.
inline constexpr char kKeepFace = 0;

// Whether the functions below carry out every move of the game in play
// with all its consequences. The special families (selection, pairs, gaps,
// memory, poker, the clock...), the redeals that drop gaps or deal on every
// press, the gap fills that read the move log or lay several cards, sorted
// foundations, jumped cards removed and deals after the first move are
// follow-ups of their own, which only the executor and the pointer layer
// play.
bool PlaysPurely(const GameContext& ctx);

// Lays `count` cards from `origin` (the card there and those above it) on
// top of `to` in their order, each showing `face`, noting the change in
// `applied`: the one change of the table that moves, deals and redeals
// make, on both roads.
void LayCards(GameContext& ctx, const CardOrigin& origin, int count, PileRef to,
              AppliedMove& applied, char face = kFaceUp);

// Moves `count` cards from `slot` of `from` onto `to`: in their order, or
// one at a time from the top down when `reversed`. Every card laid shows
// `face` (or keeps its own, `kKeepFace`).
void TransferCards(GameContext& ctx, AppliedMove& applied, PileRef from, int slot, int count,
                   PileRef to, bool reversed, char face);

// Puts the top `cards.size()` cards of `pile` in the order of `cards`,
// bottom first.
void RearrangeTop(GameContext& ctx, AppliedMove& applied, PileRef pile,
                  const std::vector<CardNumber>& cards);

// Turns `card` to `face`, noting it.
void TurnCard(GameContext& ctx, AppliedMove& applied, CardNumber card, char face);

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
