// The chance of winning a game as the solver measured it over many deals,
// kept beside the game definitions and compiled into the games' odds. A
// measurement counts only where the solver decided nearly every deal: the
// deals it could not decide are the hard ones, and leaving them out would
// flatter the game.
#pragma once

#include <string_view>
#include <vector>

#include "model/game_definitions.h"

namespace vis {

inline constexpr std::string_view kMeasuredOddsFile = "measured_odds.txt";

struct MeasuredOdds {
    int game = 0;
    int deals = 0;
    int winnable = 0;
    int unwinnable = 0;
    int unknown = 0;
    int line = 0;

    // At least 95 deals in 100 were decided.
    bool Decisive() const;
};

// One measurement per line: game number, deals, winnable, unwinnable,
// unknown, then anything (the bound used); "#" starts a comment. Lines
// that cannot be read are reported and skipped.
std::vector<MeasuredOdds> ParseMeasuredOdds(std::string_view text, std::string_view fileName,
                                            std::vector<DefinitionError>& errors);

// Gives every game with a decisive measurement its odds ("about W in G")
// and its chance of winning from the measured share of winnable deals;
// other games keep what their definitions say. A measurement of a game
// that does not exist is an error.
void ApplyMeasuredOdds(const std::vector<MeasuredOdds>& measured, std::string_view fileName,
                       std::vector<CompiledGame>& games, std::vector<DefinitionError>& errors);

}  // namespace vis
