// The odds the solver measured reach the games only where nearly every deal
// was decided, and a damaged line is reported, never guessed at.
#include "model/measured_odds.h"

#include <gtest/gtest.h>

namespace vis {
namespace {

TEST(MeasuredOddsTest, DecisiveMeasurementsSetTheOddsAndTheChance) {
    struct Case {
        const char* text;
        int wins;  // the odds after compiling: "about wins in of"
        int of;
        int chance;  // 0 very high .. 4 very low
        std::size_t errors;
    };
    // The game's own definition: "about 1 in 30", low.
    constexpr int kDefinedWins = 1, kDefinedOf = 30, kDefinedChance = 3;
    for (const Case& c : {
             Case{"1 1000 870 130 0 # at most 2000000 positions", 87, 100, 1, 0},
             Case{"1 1000 996 3 1", 997, 1000, 0, 0},
             Case{"1 1000 2 990 8", 2, 1000, 4, 0},
             // Never "1000 in 1000" while deals were left undecided or lost.
             Case{"1 1000 993 0 7", 999, 1000, 0, 0},
             Case{"1 1000 1000 0 0", 1000, 1000, 0, 0},
             Case{"1 1000 0 999 1", 1, 1000, 4, 0},
             Case{"# nothing measured\n\n", kDefinedWins, kDefinedOf, kDefinedChance, 0},
             // Too many deals undecided: the hard ones are missing.
             Case{"1 100 50 40 10", kDefinedWins, kDefinedOf, kDefinedChance, 0},
             Case{"1 100 50 40", kDefinedWins, kDefinedOf, kDefinedChance, 1},
             Case{"1 100 50 40 5", kDefinedWins, kDefinedOf, kDefinedChance, 1},
             Case{"1 100 -5 100 5", kDefinedWins, kDefinedOf, kDefinedChance, 1},
             Case{"2 100 50 50 0", kDefinedWins, kDefinedOf, kDefinedChance, 1},
         }) {
        SCOPED_TRACE(c.text);
        std::vector<CompiledGame> games(1);
        games[0].number = 1;
        games[0].rules[rule::kOddsWins] = kDefinedWins;
        games[0].rules[rule::kOddsGames] = kDefinedOf;
        games[0].rules[rule::kChanceOfWinning] = kDefinedChance;
        std::vector<DefinitionError> errors;
        ApplyMeasuredOdds(ParseMeasuredOdds(c.text, kMeasuredOddsFile, errors), kMeasuredOddsFile,
                          games, errors);
        EXPECT_EQ(games[0].rules[rule::kOddsWins], c.wins);
        EXPECT_EQ(games[0].rules[rule::kOddsGames], c.of);
        EXPECT_EQ(games[0].rules[rule::kChanceOfWinning], c.chance);
        ASSERT_EQ(errors.size(), c.errors);
        if (!errors.empty()) {
            EXPECT_EQ(errors[0].line, 1);
        }
    }
}

}  // namespace
}  // namespace vis
