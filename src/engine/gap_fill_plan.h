// Which empty piles the game fills by itself after a move, and where each
// card comes from: shared by the play and by the search's pure moves.
#pragma once

#include <optional>
#include <vector>

#include "model/game_context.h"

namespace vis {

enum class FillSource { kWasteFirst, kStockFirst, kWasteOnly, kStockOnly, kFirstReserve };

struct GapFill {
    PileRef pile;
    FillSource source = FillSource::kWasteOnly;
    int cards = 1;
};

// The empty piles to fill now, in the order they are filled. The rule that
// stops at the first card dropped on the tableau reads the move log:
// `dropsLogged` says whether one was.
std::vector<GapFill> GapsToFill(const GameContext& ctx, bool dropsLogged);

// The pile the next card of a fill comes from, as the piles lie now.
PileRef FillSourcePile(const GameContext& ctx, FillSource source);

// The fill rules that take more than one card into a pile.
bool FillsSeveralCards(int fillRule);

}  // namespace vis
