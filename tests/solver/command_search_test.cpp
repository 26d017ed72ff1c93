// The search over the player's commands, for the games whose follow-ups
// only the player's road makes: its verdicts on deals whose end is known,
// a won deal's commands winning when carried out on the table, the table
// and the player's records left alone, and the memory games left out.
#include "solver/command_search.h"

#include <gtest/gtest.h>

#include "engine/catalog_game_fixture.h"
#include "model/game_recorder.h"
#include "model/position_snapshot.h"
#include "support/temp_dir.h"

namespace vis {
namespace {

constexpr int kClock = 40;
constexpr int kTens = 43;
constexpr int kTwoApart = 54;
constexpr int kPyramid = 55;
constexpr int kConcentration = 67;
constexpr int kEasyGapRing = 80;

class EndsNoted : public GameRecorder {
public:
    void RecordFinishedGame(GameContext&, bool won, int, const ClockReading&) override {
        ++ends;
        lastWon = won;
    }
    int ends = 0;
    bool lastWon = false;
};

struct KnownEnd {
    int game;
    const char* deal;
    Verdict verdict;
};

class CommandSearchTest : public ::testing::TestWithParam<KnownEnd> {
protected:
    void SetUp() override {
        game.ctx.game.autoplaySwitch = false;
        game.ctx.recorder = &ends;
        ASSERT_TRUE(game.Deal(GetParam().game, GetParam().deal));
    }
    test::CatalogGame game;
    EndsNoted ends;
};

TEST_P(CommandSearchTest, DecidesAndItsWinningCommandsWinOnTheTable) {
    ASSERT_TRUE(SearchesByCommands(game.ctx));
    const PositionSnapshot before = TakeSnapshot(game.ctx);
    const SolveResult result = Solve(game.ctx);
    ASSERT_EQ(result.verdict, GetParam().verdict);
    EXPECT_EQ(TakeSnapshot(game.ctx), before);
    EXPECT_TRUE(game.ctx.flags[Flag::kGameInProgress]);
    EXPECT_EQ(ends.ends, 0) << "the search ended the player's game";
    if (result.verdict != Verdict::kWinnable) return;

    for (std::size_t i = 0; i < result.commands.size(); ++i)
        ASSERT_TRUE(CarryOutCommand(game.ctx, game.play, result.commands[i]))
            << "command " << i << ": " << PlayCommandText(result.commands[i]);
    EXPECT_EQ(ends.ends, 1);
    EXPECT_TRUE(ends.lastWon);
}

INSTANTIATE_TEST_SUITE_P(Deals, CommandSearchTest,
                         ::testing::Values(KnownEnd{kClock, "39", Verdict::kWinnable},
                                           KnownEnd{kClock, "1", Verdict::kUnwinnable},
                                           KnownEnd{kTens, "27", Verdict::kWinnable},
                                           KnownEnd{kTwoApart, "1", Verdict::kUnwinnable},
                                           KnownEnd{kPyramid, "3", Verdict::kWinnable},
                                           KnownEnd{kEasyGapRing, "1", Verdict::kWinnable}),
                         [](const ::testing::TestParamInfo<KnownEnd>& param) {
                             return "Game" + std::to_string(param.param.game) + "Deal" +
                                    param.param.deal;
                         });

TEST(CommandSearchBoundsTest, ABoundLeavesTheVerdictOpenWithNoLine) {
    test::CatalogGame game;
    ASSERT_TRUE(game.Deal(kPyramid, "1"));
    const SolveResult result = Solve(game.ctx, {.maxPositions = 100});
    EXPECT_EQ(result.verdict, Verdict::kUnknown);
    EXPECT_TRUE(result.commands.empty());
    EXPECT_TRUE(result.searchable);
}

// The search wins the game on its copy: the held game the player resumed
// and the player's bookmark must stay on disk until the player's own game
// ends.
TEST(CommandSearchBoundsTest, AWinOnTheCopyLeavesThePlayersFilesOnDisk) {
    test::CatalogGame game;
    ASSERT_TRUE(game.Deal(kTens, "27"));
    const test::TempDir dir;
    const std::filesystem::path held = dir.Path() / "HELD.VIS";
    const std::filesystem::path bookmark = dir.Path() / "BOOKMARK.VIS";
    test::WriteFile(held, "held");
    test::WriteFile(bookmark, "bookmark");
    game.ctx.game.resumedHeldFile = held;
    game.ctx.state.Set(field::kBookmarkPath, bookmark.string());
    ASSERT_EQ(Solve(game.ctx).verdict, Verdict::kWinnable);
    EXPECT_TRUE(std::filesystem::exists(held));
    EXPECT_TRUE(std::filesystem::exists(bookmark));
}

// What the player turns up in a memory game is what the player remembers:
// a search that knows every card would say nothing about the game.
TEST(CommandSearchBoundsTest, TheMemoryGamesAreNotSearched) {
    test::CatalogGame game;
    ASSERT_TRUE(game.Deal(kConcentration, "1"));
    EXPECT_FALSE(SearchesByCommands(game.ctx));
    const SolveResult result = Solve(game.ctx);
    EXPECT_FALSE(result.searchable);
    EXPECT_EQ(result.verdict, Verdict::kUnknown);
}

}  // namespace
}  // namespace vis
