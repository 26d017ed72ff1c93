// The pairing and adding games: which cards together leave the table. The
// selection is the text of foundation 1, the cards in the order pressed;
// each stays on its own pile until the selection is complete. Pure
// judgements over the table, shared by the press, the tests and the tools.
#pragma once

#include <vector>

#include "engine/card_removal.h"
#include "model/game_context.h"

namespace vis {

enum class SelectionVerdict {
    kOpen,      // may still become complete: the cards stay selected
    kComplete,  // the cards leave the table together
    kRefused,   // can never become complete: the newest card is refused
};

// Whether the game is played by selecting cards: a sum to reach, or a
// family that selects by its own presses.
bool IsSelectionGame(const GameRules& rules);

// The selected cards, in the order pressed.
std::vector<CardNumber> SelectedCards(const PileLists& piles);

// Where a selected card lies: its own pile, never the selection.
CardOrigin SelectedCardOrigin(const PileLists& piles, CardNumber card);

// The verdict on `cards` (in the order pressed, the newest last) in the
// game on the table. An empty selection is open.
SelectionVerdict JudgeSelection(const GameContext& ctx, const std::vector<CardNumber>& cards);

}  // namespace vis
