// The memory games. Their cards lie face down and are turned up by presses,
// looking for matches: Pairs and Concentration take two matching cards to
// the discard pile, Ace to King collects the ranks in order on the first
// reserve. Forget Me Not shows ten cards for a while, turns them down and
// lays out their twins, each to be dragged under the card it matches.
#pragma once

#include <vector>

#include "engine/play_hooks.h"
#include "model/families.h"
#include "model/game_context.h"

namespace vis {

// How long Forget Me Not shows its ten cards, in seconds of play.
inline constexpr int kLookSeconds = 10;
// Milliseconds between the ten cards turning face down.
inline constexpr int kTurnDownStepMs = 200;

// The face-up cards of the tableau, in pile and slot order.
std::vector<CardNumber> FaceUpTableauCards(const GameContext& ctx);

// Whether two turned cards match: the same card of the two decks in Pairs,
// two cards of a rank in Concentration.
bool IsMemoryMatch(Family family, CardNumber a, CardNumber b);

// The rank that goes next onto the first reserve in Ace to King.
int NextRankWanted(const GameContext& ctx);

// A left press on `card` at `slot` of tableau pile `tableau` in the games
// that turn their cards by presses. With the turned cards still showing
// (two, or in Ace to King the one that was not wanted) any press turns them
// back face down and counts an attempt; otherwise a face-down card turns
// up, and a match leaves the tableau at once. The game ends when the score
// reaches the target or the tableau is empty.
void PressInMemoryGame(GameContext& ctx, PlayHooks& hooks, CardNumber card, int tableau, int slot);

// The clock's second in Forget Me Not: once the ten cards have shown for
// longer than kLookSeconds, they turn face down one by one and their twins
// appear face up at random empty places of the tableau from pile 10 on.
// The places depend on the deal number only, so a deal plays the same
// every time. Does nothing in any other game or position.
void TurnBackWhenLookIsOver(GameContext& ctx);

// Forget Me Not once its first ten tableau piles all hold a card: the ten
// cards show again, the score counts the twins laid under their card and
// the game ends.
void FinishForgetMeNot(GameContext& ctx);

}  // namespace vis
