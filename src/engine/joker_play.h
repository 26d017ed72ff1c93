// Jokers at play on the joker-aware foundations: a joker stands for the
// card it replaces, the real card takes its place when it comes, and the
// first foundation holding a joker says above it what the joker stands for.
#pragma once

#include <optional>

#include "model/cards.h"
#include "model/game_context.h"
#include "model/ports/table_view_port.h"

namespace vis {

// The rank (1-13) and suit (0-3) the joker at `position` of foundation
// `foundation` stands for: at the bottom, one below the card above it, in
// that card's suit; higher up, one above the card below it (a King followed
// by an Ace while the foundation holds fewer than 14 cards), in the suit of
// the foundation's bottom card. None for a joker alone or standing for no
// card.
struct StandIn {
    int rank = 0;
    int suit = 0;
    bool operator==(const StandIn&) const = default;
};
std::optional<StandIn> JokerStandsFor(const GameContext& ctx, int foundation, int position);

// `card` was just laid on joker-aware foundation `foundation`. When it does
// not simply continue the card under it but is the card a joker of that
// foundation stands for, it takes the joker's place and the joker moves on
// to the top, sliding there. True when a joker moved.
bool HandOnJoker(GameContext& ctx, int foundation, CardNumber card);

// The label above the first foundation holding a joker that stands for a
// card: "Joker = " and the rank ("Joker=" before a two-character rank),
// with the suit shown as its picture. None when no joker stands for a card.
std::optional<FoundationLabel> JokerLabelOf(const GameContext& ctx);

// Shows the joker label when the joker's place changed since it was last
// shown, clearing the other foundations' labels.
void ShowJokerLabel(GameContext& ctx);

}  // namespace vis
