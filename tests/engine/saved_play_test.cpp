// A command tried on a game and taken back: everything the rules read is
// as it was kept, the score and the clock a wait moves among it.
#include "engine/saved_play.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/catalog_game_fixture.h"
#include "engine/game_clock.h"
#include "engine/play_commands.h"
#include "model/position_snapshot.h"

namespace vis {
namespace {

constexpr int kKlondikeThreeCards = 3;
constexpr int kPyramid = 55;
constexpr int kConcentration = 67;

struct Kept {
    std::vector<std::string> table;
    std::string score;
    int seconds;
    bool inProgress;

    explicit Kept(const GameContext& ctx)
        : table(TakeSnapshotWithSelection(ctx)),
          score(ctx.state.Get(field::kScore)),
          seconds(ElapsedSeconds(ctx)),
          inProgress(ctx.flags[Flag::kGameInProgress]) {}
    bool operator==(const Kept&) const = default;
};

TEST(SavedPlayTest, ACommandTakenBackLeavesWhatTheRulesReadAsKept) {
    const struct {
        int game;
        std::string command;  // empty: the first press the table offers
    } cases[] = {
        {kKlondikeThreeCards, "stock"},
        {kPyramid, ""},
        {kConcentration, "wait 10"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.game);
        test::CatalogGame game;
        ASSERT_TRUE(game.Deal(each.game, "1"));
        std::string command = each.command;
        if (command.empty())
            for (const PlayCommand& legal : LegalCommands(game.ctx))
                if (legal.verb == PlayVerb::kPress && command.empty())
                    command = PlayCommandText(legal);
        const Kept before(game.ctx);
        const SavedPlay saved(game.ctx);
        ASSERT_TRUE(game.Do(command)) << command;
        ASSERT_FALSE(Kept(game.ctx) == before) << command << " changed nothing";
        saved.PutBack(game.ctx);
        EXPECT_TRUE(Kept(game.ctx) == before) << command;
    }
}

}  // namespace
}  // namespace vis
