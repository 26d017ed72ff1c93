// The redeals that gather the tableau (in some games the reserves too) and
// lay it out again, by the game's redeal type.
#pragma once

#include <vector>

#include "model/game_context.h"

namespace vis {

// The pile the gathered cards go to: the stock, or the waste.
PileRef GatheringPile(const GameContext& ctx);

// The order in which gathered cards are dealt again. It uses no random
// numbers, so that a game and its deal number always play out the same.
std::vector<CardNumber> ReorderGathered(std::vector<CardNumber> gathered);

// The tableau pile each of `cards` gathered cards is dealt to, in the order
// they are dealt, where the redeal deals them back to the tableau: one to
// each pile in turn, or each pile filled to its dealt size first.
std::vector<int> RedealTargets(const GameContext& ctx, int cards);

// The face the redealt cards show as they are dealt.
char RedealtFace(const GameContext& ctx);

// Whether each pile's top card is then turned face up.
bool RedealTurnsTopCardsUp(const GameContext& ctx);

// Gathers and redeals by the game's redeal type. The caller records the
// undo step and counts the pass.
void GatheringRedeal(GameContext& ctx);

}  // namespace vis
