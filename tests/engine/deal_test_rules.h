// What the deal's tests judge and count by: foundations that build up in
// suit from their base rank, and the scores the deal shows.
#pragma once

#include <string>
#include <vector>

#include "model/families.h"
#include "model/game_context.h"
#include "model/headless_ui.h"
#include "model/rule_index.h"

namespace vis::test {

inline constexpr int kPointsPerCardHome = 5;

// Every foundation builds up in suit from its base rank, thirteen cards at
// most, and the standard scoring counts each card the deal plays home.
inline void UseSuitUpFoundations(GameContext& ctx) {
    constexpr int kUp = 1;
    for (int f = 0; f < kDestPileCount; ++f) {
        ctx.rules.Set(rule::kFoundationBuilding + f, building::kSameSuit);
        ctx.rules.Set(rule::kFoundationDirection + f, kUp);
    }
    ctx.rules.Set(rule::kFoundationMaxCards, 13);
    ctx.state.Set(field::kScoringScheme, "01");
}

// A headless UI that keeps every score shown, in order.
class ScoreLogUi : public HeadlessUi {
public:
    void ShowScore(const std::string& text) override {
        shown.push_back(text);
        HeadlessUi::ShowScore(text);
    }

    // Cards the deal scored as played home: each raised the score shown by
    // five points from 0.
    int ScoredMoves() const {
        int moves = 0;
        for (const std::string& score : shown)
            if (score == std::to_string(kPointsPerCardHome * (moves + 1))) ++moves;
        return moves;
    }
    // Scores of the table as dealt shown: every other score.
    int StartingScores() const { return static_cast<int>(shown.size()) - ScoredMoves(); }

    std::vector<std::string> shown;
};

}  // namespace vis::test
