// "Finish it for me": the winning line played through the player's road to
// the end of the game, which is recorded as a loss, never as the player's
// win; a table moved away from the line is searched again.
#include "game/finish_for_player.h"

#include <gtest/gtest.h>

#include "engine/catalog_game_fixture.h"
#include "engine/game_completion.h"
#include "model/game_recorder.h"

namespace vis {
namespace {

constexpr int kFreeCell = 1;
constexpr int kKlondike = 2;
constexpr SolveLimits kLimits{.maxPositions = 500'000};

class Results : public GameRecorder {
public:
    void RecordFinishedGame(GameContext&, bool won, int, const ClockReading&) override {
        ++games;
        wins += won ? 1 : 0;
    }
    int games = 0;
    int wins = 0;
};

class FinishForPlayerTest : public ::testing::Test {
protected:
    void Deal(int number, const std::string& deal, bool autoplay) {
        game.ctx.game.autoplaySwitch = autoplay;
        game.ctx.state.Set(field::kConfirmQuitGame, "N");
        game.ctx.recorder = &results;
        ASSERT_TRUE(game.Deal(number, deal));
    }
    // Plays to the end; the steps made.
    int PlayOut(FinishForPlayer& finish, FinishForPlayer::Step& last) {
        int steps = 0;
        do {
            last = finish.PlayNext(game.ctx, game.play, kLimits);
            ++steps;
        } while (last == FinishForPlayer::Step::kPlayed && steps < 1000);
        return steps;
    }
    test::CatalogGame game;
    Results results;
};

TEST_F(FinishForPlayerTest, TheLineIsPlayedToTheEndAndRecordedAsALoss) {
    Deal(kFreeCell, "1", false);
    SolveResult solved = Solve(game.ctx);
    ASSERT_EQ(solved.verdict, Verdict::kWinnable);
    const std::size_t found = solved.line.size();
    StraightenLine(game.ctx, solved.line);
    EXPECT_LE(solved.line.size(), found);
    FinishForPlayer finish;
    finish.Begin(game.ctx, solved.line);
    FinishForPlayer::Step last{};
    const int steps = PlayOut(finish, last);
    EXPECT_EQ(last, FinishForPlayer::Step::kWon);
    EXPECT_TRUE(IsGameComplete(game.ctx));
    EXPECT_EQ(static_cast<std::size_t>(steps), solved.line.size());
    EXPECT_EQ(finish.Searches(), 0);
    // Every move was an undo step of its own, as the player's are.
    EXPECT_FALSE(game.ctx.history.undo.IsEmpty());
    EXPECT_EQ(results.games, 1);
    EXPECT_EQ(results.wins, 0);
    EXPECT_FALSE(game.ctx.flags[Flag::kGameInProgress]);
}

// Autoplay rests while the line is played (a line may take a card back off
// a foundation, which autoplay would send home again), and the player's
// switch is as it was; a move of the player's own between two steps has the
// table searched again from where the player left it.
TEST_F(FinishForPlayerTest, WithAutoplayOnTheLineIsPlayedAsFoundAndAPlayersMoveIsSearchedAgain) {
    Deal(kKlondike, "1", true);
    FinishForPlayer finish;
    finish.Begin(game.ctx, {});
    ASSERT_EQ(finish.PlayNext(game.ctx, game.play, kLimits), FinishForPlayer::Step::kPlayed);
    EXPECT_EQ(finish.Searches(), 1);
    EXPECT_TRUE(game.ctx.game.autoplaySwitch);
    // The player presses the stock.
    ASSERT_TRUE(PlayMoveAsPlayer(game.ctx, game.play, Move::Stock(StockOperation::kToWaste)));
    FinishForPlayer::Step last{};
    PlayOut(finish, last);
    EXPECT_EQ(last, FinishForPlayer::Step::kWon);
    EXPECT_TRUE(IsGameComplete(game.ctx));
    EXPECT_EQ(finish.Searches(), 2);
    EXPECT_TRUE(game.ctx.game.autoplaySwitch);
    EXPECT_EQ(results.wins, 0);
    EXPECT_EQ(results.games, 1);
}

TEST_F(FinishForPlayerTest, AGameTheProgramHelpedIsNotThePlayersWinEvenWhenThePlayerEndsIt) {
    Deal(kFreeCell, "1", false);
    const SolveResult solved = Solve(game.ctx);
    ASSERT_EQ(solved.verdict, Verdict::kWinnable);
    FinishForPlayer finish;
    finish.Begin(game.ctx, solved.line);
    ASSERT_EQ(finish.PlayNext(game.ctx, game.play, kLimits), FinishForPlayer::Step::kPlayed);
    // The player takes the table back and plays the rest of the line.
    for (std::size_t i = 1; i < solved.line.size() && game.ctx.flags[Flag::kGameInProgress]; ++i)
        ASSERT_TRUE(PlayMoveAsPlayer(game.ctx, game.play, solved.line[i]));
    EXPECT_TRUE(IsGameComplete(game.ctx));
    EXPECT_EQ(results.games, 1);
    EXPECT_EQ(results.wins, 0);
}

TEST_F(FinishForPlayerTest, AGameThePlayerWinsAloneIsAWin) {
    Deal(kFreeCell, "1", false);
    const SolveResult solved = Solve(game.ctx);
    ASSERT_EQ(solved.verdict, Verdict::kWinnable);
    for (const Move& move : solved.line) ASSERT_TRUE(PlayMoveAsPlayer(game.ctx, game.play, move));
    EXPECT_EQ(results.wins, 1);
}

TEST_F(FinishForPlayerTest, ANewDealIsThePlayersOwnAgain) {
    Deal(kFreeCell, "1", false);
    game.ctx.game.assisted = true;
    ASSERT_TRUE(game.Deal(kFreeCell, "2"));
    EXPECT_FALSE(game.ctx.game.assisted);
}

}  // namespace
}  // namespace vis
