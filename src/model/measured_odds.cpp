#include "model/measured_odds.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>

namespace vis {

namespace {

constexpr int kDecisivePercent = 95;

// The chance-of-winning level (0 very high .. 4 very low) of a share of
// winnable deals.
int ChanceLevel(double share) {
    if (share >= 0.9) return 0;
    if (share >= 0.7) return 1;
    if (share >= 0.4) return 2;
    if (share >= 0.15) return 3;
    return 4;
}

}  // namespace

bool MeasuredOdds::Decisive() const {
    return deals > 0 && 100 * (winnable + unwinnable) >= kDecisivePercent * deals;
}

std::vector<MeasuredOdds> ParseMeasuredOdds(std::string_view text, std::string_view fileName,
                                            std::vector<DefinitionError>& errors) {
    std::vector<MeasuredOdds> measured;
    std::istringstream lines{std::string(text)};
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        if (const auto comment = line.find('#'); comment != std::string::npos) line.resize(comment);
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;  // blank or comment
        std::istringstream fields(line);
        MeasuredOdds odds;
        odds.line = number;
        if (!(fields >> odds.game >> odds.deals >> odds.winnable >> odds.unwinnable >>
              odds.unknown)) {
            errors.push_back({std::string(fileName), number, "", "",
                              "want: game deals winnable unwinnable unknown"});
            continue;
        }
        if (odds.game < 1 || odds.deals < 1 || odds.winnable < 0 || odds.unwinnable < 0 ||
            odds.unknown < 0 || odds.winnable + odds.unwinnable + odds.unknown != odds.deals) {
            errors.push_back({std::string(fileName), number, "", "",
                              "the verdicts must be counts that add up to the deals"});
            continue;
        }
        measured.push_back(odds);
    }
    return measured;
}

void ApplyMeasuredOdds(const std::vector<MeasuredOdds>& measured, std::string_view fileName,
                       std::vector<CompiledGame>& games, std::vector<DefinitionError>& errors) {
    for (const MeasuredOdds& odds : measured) {
        const auto game = std::find_if(games.begin(), games.end(), [&](const CompiledGame& g) {
            return g.number == odds.game;
        });
        if (game == games.end()) {
            errors.push_back({std::string(fileName), odds.line, "", "",
                              "no game number " + std::to_string(odds.game)});
            continue;
        }
        if (!odds.Decisive()) continue;
        const double share = static_cast<double>(odds.winnable) /
                             static_cast<double>(odds.winnable + odds.unwinnable);
        // "about 87 in 100"; in a thousand where a hundred would round to
        // all or none.
        int wins = static_cast<int>(std::lround(100 * share));
        int of = 100;
        if (wins == 0 || wins == 100) {
            wins = static_cast<int>(std::lround(1000 * share));
            of = 1000;
            // All or none is claimed only when the sample says so: no loss
            // (or no win) among the deals decided, and none left undecided.
            const bool allKnown = odds.unknown == 0;
            if (wins == of && (odds.unwinnable > 0 || !allKnown)) wins = of - 1;
            if (wins == 0 && (odds.winnable > 0 || !allKnown)) wins = 1;
        }
        game->rules[rule::kOddsWins] = static_cast<std::int16_t>(wins);
        game->rules[rule::kOddsGames] = static_cast<std::int16_t>(of);
        game->rules[rule::kChanceOfWinning] = static_cast<std::int16_t>(ChanceLevel(share));
    }
}

}  // namespace vis
