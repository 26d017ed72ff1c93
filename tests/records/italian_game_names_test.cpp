#include "records/italian_game_names.h"

#include <gtest/gtest.h>

#include "support/shipped_games.h"

namespace vis {
namespace {

using ItalianGameNamesTest = test::ShippedGamesTest;

// The names set in the definitions come back from the compiled games file,
// and only for the games that have one.
TEST_F(ItalianGameNamesTest, TheGamesFileGivesBackTheNamesTheDefinitionsSet) {
    const std::map<int, std::string> names = ItalianGameNames(ctx);
    EXPECT_EQ(names,
              (std::map<int, std::string>{
                  {2, "Solitario"}, {15, "Quaranta ladroni"}, {40, "Orologio"}, {55, "Piramide"}}));
}

}  // namespace
}  // namespace vis
