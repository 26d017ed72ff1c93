// The play hooks of the program and the command-line player: autoplay and
// gap filling, with the pairing, adding, poker-squares and memory games, the
// gap games and the jokers.
#pragma once

#include "engine/autoplay_hooks.h"

namespace vis {

class FamilyPlayHooks : public AutoplayPlayHooks {
public:
    void ScorePokerGrid(GameContext& ctx, CardNumber placed) override;
    bool RemoveSelection(GameContext& ctx) override;
    bool RefillFromStock(GameContext& ctx) override;
    bool CloseUpAndRefill(GameContext& ctx) override;
    void PressStockInSelectionGame(GameContext& ctx) override;
    void SelectCard(GameContext& ctx, CardNumber card) override;
    void PressInSelectionGame(GameContext& ctx, std::string_view key, CardNumber card,
                              bool rightButton) override;
    void SelectOnTableau(GameContext& ctx, std::string_view key, CardNumber card) override;
    void HandOnJoker(GameContext& ctx, int foundation, CardNumber card) override;
    bool SendToFirstGap(GameContext& ctx, CardNumber card) override;
    bool DropOnCardPlace(GameContext& ctx, CardNumber card, int tableau, int slot) override;
    void ShowDropCounter(GameContext& ctx) override;
    // The memory games.
    void PressInMemoryGame(GameContext& ctx, CardNumber card, int tableau, int slot) override;
    void FinishMemoryGame(GameContext& ctx) override;
};

}  // namespace vis
