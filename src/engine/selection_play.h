// Playing the pairing and adding games: presses that select cards, the
// selection leaving for the discard pile, the stock refilling the gaps, and
// the grid that closes up before it refills.
#pragma once

#include <string_view>

#include "engine/play_hooks.h"
#include "model/game_context.h"

namespace vis {

// Adds `card` to the selection with its mark, or takes it out again when it
// is selected already; a complete selection leaves the table at once, a
// hopeless one refuses the card with a beep.
void SelectCard(GameContext& ctx, PlayHooks& hooks, CardNumber card);

// What a left press on `card` of `pile` does in a selection game (0 for an
// empty place).
enum class SelectionPress {
    kNothing,
    kSelect,       // the card joins the selection, or leaves it
    kTurnUp,       // a face-down top card turns up (the face-up families)
    kDealToWaste,  // the stock deals to the empty waste
    kRefuse,       // a beep
};
SelectionPress PressActionFor(const GameContext& ctx, PileRef pile, CardNumber card);

// Whether that press would change the table or the selection: false for a
// card whose selection would be refused.
bool PressWouldAct(const GameContext& ctx, PileRef pile, CardNumber card);
// Whether a press on `card` changes the selection: it lets the card go, or
// the selection with it may still become complete.
bool SelectionTakes(const GameContext& ctx, CardNumber card);

// A left press on `card` of pile `key` in a selection game, as
// `PressActionFor` says.
void PressInSelectionGame(GameContext& ctx, PlayHooks& hooks, std::string_view key,
                          CardNumber card);

// Whether a press on the stock of a selection game would change the table.
bool StockPressActsInSelectionGame(const GameContext& ctx);

// A left press on the stock of a selection game: what the family deals.
void PressStockInSelectionGame(GameContext& ctx, PlayHooks& hooks);

// The selected cards go to the discard pile, in the order selected, as one
// undo step. False when nothing was selected.
bool RemoveSelection(GameContext& ctx);

// Every empty tableau pile takes the stock's top card face up. False when
// none did.
bool RefillFromStock(GameContext& ctx);

// The tableau cards close up in reading order so that the empty piles come
// last, which the stock then fills, as one undo step. False when nothing
// could move.
bool CloseUpAndRefill(GameContext& ctx);

}  // namespace vis
