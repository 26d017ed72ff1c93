// The status bar's verdict: the words for each outcome, and the search of
// real positions: a deal that can be won, one spoiled by the player's
// moves, one the search cannot decide within its bound.
#include "solver/verdict.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/catalog_game_fixture.h"
#include "engine/legal_moves.h"
#include "solver/stuck_free_cell.h"

namespace vis {
namespace {

constexpr int kFreeCell = 1;
constexpr int kKlondike = 2;

SolveResult Result(Verdict verdict, bool hidden = false, bool searchable = true) {
    SolveResult result;
    result.verdict = verdict;
    result.hiddenCardsKnown = hidden;
    result.searchable = searchable;
    return result;
}

std::string Words(VerdictMessage message) {
    return std::string(VerdictText(message));
}

TEST(VerdictWordsTest, EachOutcomeHasItsWords) {
    EXPECT_EQ(Words(VerdictMessage::kCalculating), "Calculating...");
    EXPECT_EQ(Words(ChooseVerdictMessage(Result(Verdict::kWinnable), std::nullopt, false)),
              "This deal can be won");
    EXPECT_EQ(Words(ChooseVerdictMessage(Result(Verdict::kWinnable, true), std::nullopt, false)),
              "This deal can be won (if you find the way)");
    EXPECT_EQ(Words(ChooseVerdictMessage(Result(Verdict::kUnwinnable), Verdict::kWinnable, false)),
              "This deal can no longer be won from here");
    EXPECT_EQ(Words(ChooseVerdictMessage(Result(Verdict::kUnwinnable), std::nullopt, true)),
              "This deal cannot be won");
    EXPECT_EQ(
        Words(ChooseVerdictMessage(Result(Verdict::kUnwinnable), Verdict::kUnwinnable, false)),
        "This deal cannot be won");
    EXPECT_EQ(Words(ChooseVerdictMessage(Result(Verdict::kUnknown), std::nullopt, false)),
              "Not sure: too many possibilities");
    // A game the search cannot play shows nothing.
    EXPECT_EQ(
        Words(ChooseVerdictMessage(Result(Verdict::kUnknown, false, false), std::nullopt, true)),
        "");
}

TEST(VerdictWordsTest, AStartNotDecidedLeavesAnUnwinnablePositionAtNoLonger) {
    EXPECT_EQ(ChooseVerdictMessage(Result(Verdict::kUnwinnable), std::nullopt, false),
              VerdictMessage::kNoLongerWinnable);
}

class VerdictSearchTest : public ::testing::Test {
protected:
    VerdictOutcome Search(bool withStart, SolveLimits limits = {}) {
        VerdictJob job;
        job.here = std::make_unique<PositionCopy>(game.ctx);
        job.hereIsStart = game.ctx.history.undo.IsEmpty();
        if (withStart) job.start = CopyStartOfDeal(game.ctx);
        job.limits = limits;
        return SearchVerdict(job);
    }
    test::CatalogGame game;
};

TEST_F(VerdictSearchTest, ADealThatCanBeWon) {
    game.ctx.game.autoplaySwitch = false;
    ASSERT_TRUE(game.Deal(kFreeCell, "1"));
    const VerdictOutcome outcome = Search(false);
    EXPECT_EQ(outcome.message, VerdictMessage::kCanBeWon);
    EXPECT_EQ(outcome.atStart, Verdict::kWinnable);
    EXPECT_FALSE(outcome.here.line.empty());
}

TEST_F(VerdictSearchTest, FaceDownCardsSeenAsKnownAreSaid) {
    game.ctx.game.autoplaySwitch = false;
    ASSERT_TRUE(game.Deal(kKlondike, "1"));
    const VerdictOutcome outcome = Search(false);
    ASSERT_EQ(outcome.here.verdict, Verdict::kWinnable);
    EXPECT_EQ(outcome.message, VerdictMessage::kCanBeWonIfYouFindWay);
}

// Deal 1 of FreeCell, then laid out so that nothing moves: every column
// topped by two red cards, no ace on top, the four cells full.
void SpoilFreeCell(GameContext& ctx) {
    const std::vector<std::vector<CardNumber>> columns = test::StuckFreeCellColumns();
    for (auto& pile : ctx.piles.fila) pile.clear();
    for (auto& pile : ctx.piles.dest) pile.clear();
    for (std::size_t i = 0; i < columns.size(); ++i)
        for (const CardNumber card : columns[i]) ctx.piles.fila[i] += CardText(card);
    for (std::size_t i = 0; i < 4; ++i) ctx.piles.appogg[i] = CardText(static_cast<int>(2 + i));
    for (std::size_t i = 4; i < 8; ++i) ctx.piles.fila[i] += CardText(static_cast<int>(2 + i));
}

TEST_F(VerdictSearchTest, ADealThatCouldBeWonAndIsLostNowCanNoLongerBeWon) {
    game.ctx.game.autoplaySwitch = false;
    ASSERT_TRUE(game.Deal(kFreeCell, "1"));
    auto start = std::make_unique<PositionCopy>(game.ctx);
    SpoilFreeCell(game.ctx);
    ASSERT_TRUE(LegalMoves(game.ctx).empty());
    VerdictJob job;
    job.here = std::make_unique<PositionCopy>(game.ctx);
    job.start = std::move(start);
    const VerdictOutcome outcome = SearchVerdict(job);
    EXPECT_EQ(outcome.here.verdict, Verdict::kUnwinnable);
    EXPECT_EQ(outcome.atStart, Verdict::kWinnable);
    EXPECT_EQ(outcome.message, VerdictMessage::kNoLongerWinnable);
}

TEST_F(VerdictSearchTest, ADealLostFromItsStartCannotBeWon) {
    game.ctx.game.autoplaySwitch = false;
    ASSERT_TRUE(game.Deal(kFreeCell, "1"));
    SpoilFreeCell(game.ctx);
    const VerdictOutcome outcome = Search(false);
    EXPECT_EQ(outcome.here.verdict, Verdict::kUnwinnable);
    EXPECT_EQ(outcome.message, VerdictMessage::kCannotBeWon);
}

TEST_F(VerdictSearchTest, ABoundReachedIsNotSure) {
    game.ctx.game.autoplaySwitch = false;
    ASSERT_TRUE(game.Deal(kFreeCell, "1"));
    const VerdictOutcome outcome = Search(false, {.maxPositions = 10});
    EXPECT_EQ(outcome.message, VerdictMessage::kNotSure);
    EXPECT_FALSE(outcome.cancelled);
}

TEST_F(VerdictSearchTest, ACancelledSearchSaysNothing) {
    game.ctx.game.autoplaySwitch = false;
    ASSERT_TRUE(game.Deal(kFreeCell, "1"));
    const std::atomic<bool> cancel{true};
    const VerdictOutcome outcome = Search(false, {.cancel = &cancel});
    EXPECT_TRUE(outcome.cancelled);
    EXPECT_EQ(outcome.message, VerdictMessage::kNone);
}

}  // namespace
}  // namespace vis
