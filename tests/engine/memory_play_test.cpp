// The memory games played through the player's commands on shipped deals:
// turning, matching and turning back with the attempt counter, the end of a
// game won or lost, and Forget Me Not's look at its cards, the twins and the
// final count. Deal 12345 lays out:
//   Little Pairs   001 029 043 071 / 005 053 015 057 / 095 067 081 019
//   Ace to King    028 005 043 040 049 025 006 003 013 007 008 022 050
//   Forget Me Not  foundations 028 005 043 040 014 049 023 025 006 003
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "engine/catalog_game_fixture.h"
#include "engine/game_clock.h"
#include "engine/memory_play.h"
#include "engine/memory_summary.h"
#include "engine/scoring.h"

namespace vis {
namespace {

constexpr int kConcentration = 67;
constexpr int kPairs = 68;
constexpr int kAceToKing = 69;
constexpr int kForgetMeNot = 70;
constexpr int kLittlePairs = 71;
constexpr const char* kDeal = "12345";

// Forget Me Not's cards on the foundations, in order.
constexpr CardNumber kShown[] = {28, 5, 43, 40, 14, 49, 23, 25, 6, 3};

class MemoryPlayTest : public ::testing::Test, protected test::CatalogGame {
protected:
    void DealOrFail(int game, const char* deal = kDeal) {
        // A game in play is abandoned.
        if (InProgress()) ui.QueueAnswer(true);
        ASSERT_TRUE(Deal(game, deal));
    }
    bool FaceUp(CardNumber card) const { return ctx.deck.IsFaceUp(card); }
    int Score() const { return ctx.state.GetInt(field::kScore); }
    bool InProgress() const { return ctx.flags[Flag::kGameInProgress]; }
    const std::string& Fila(int i) const { return ctx.piles.fila[static_cast<std::size_t>(i)]; }
    const std::string& Discard() const { return ctx.piles.mazzo[kSecondWasteIndex]; }
    bool Logged(const std::string& entry) const {
        const auto& log = ui.Log();
        return std::find(log.begin(), log.end(), entry) != log.end();
    }
    bool Press(CardNumber card) { return Do("press " + std::to_string(card)); }
    void PressAll(std::initializer_list<CardNumber> cards) {
        for (CardNumber card : cards) ASSERT_TRUE(Press(card)) << card;
    }
    // Forget Me Not past its look: the twins are out.
    void LookAndTurnDown() {
        DealOrFail(kForgetMeNot);
        ASSERT_TRUE(Do("wait 11"));
    }
};

TEST(MemoryMatchTest, PairsWantTheSameCardOfTheTwoDecksConcentrationARank) {
    struct Case {
        Family family;
        CardNumber a, b;
        bool match;
    };
    const Case cases[] = {
        {Family::kMemoryPairs, 1, 53, true},         {Family::kMemoryPairs, 53, 1, true},
        {Family::kMemoryPairs, 1, 14, false},        {Family::kMemoryPairs, 1, 1, false},
        {Family::kMemoryConcentration, 1, 14, true}, {Family::kMemoryConcentration, 13, 52, true},
        {Family::kMemoryConcentration, 1, 2, false}, {Family::kMemoryConcentration, 0, 13, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsMemoryMatch(c.family, c.a, c.b), c.match)
            << FamilyCode(c.family) << ": " << c.a << " " << c.b;
}

TEST_F(MemoryPlayTest, AMissStaysUpUntilTheNextPressTurnsItBackAndCosts) {
    DealOrFail(kLittlePairs);
    EXPECT_EQ(Score(), -52);
    PressAll({1, 29});
    EXPECT_TRUE(FaceUp(1) && FaceUp(29));
    EXPECT_EQ(ctx.game.attemptCounter, 0);

    // The third press turns the two back and turns nothing up itself.
    ASSERT_TRUE(Press(53));
    EXPECT_FALSE(FaceUp(1) || FaceUp(29) || FaceUp(53));
    EXPECT_EQ(ctx.game.attemptCounter, 1);
    EXPECT_EQ(Score(), -54);

    // A match leaves for the discard pile at once, keeping its places; a
    // turned card is never taken back.
    PressAll({1, 53});
    EXPECT_FALSE(Do("undo"));
    EXPECT_EQ(Discard(), "001053");
    EXPECT_EQ(Fila(0), "000029043071");
    EXPECT_EQ(Fila(1), "005000015057");
    EXPECT_EQ(Score(), -44);

    // A press on a face-up card beeps and changes nothing; one on a gap is
    // no press at all.
    ASSERT_TRUE(Press(29));
    ui.ClearLog();
    EXPECT_FALSE(Press(29));
    EXPECT_TRUE(Logged("beep"));
    EXPECT_EQ(ctx.game.attemptCounter, 1);
}

TEST_F(MemoryPlayTest, TheGameIsWonTheMomentTheScoreReachesTheTarget) {
    DealOrFail(kLittlePairs);
    PressAll({1, 29, 5, 1, 53, 29, 81, 43, 95, 71, 19});
    EXPECT_TRUE(InProgress());
    EXPECT_EQ(Score(), -14);
    // The fifth pair reaches -4, the winning score, with one pair still down.
    PressAll({5, 57});
    EXPECT_FALSE(InProgress());
    EXPECT_TRUE(Logged("memory end won 5 1 -4"));
    EXPECT_FALSE(Press(15));
}

TEST_F(MemoryPlayTest, ATableauClearedShortOfTheTargetIsLost) {
    DealOrFail(kLittlePairs);
    // Seven misses first: -66, and all six pairs then reach only -6.
    for (int miss = 0; miss < 7; ++miss) PressAll({1, 29, 5});
    PressAll({1, 53, 29, 81, 43, 95, 71, 19, 5, 57});
    EXPECT_TRUE(InProgress());
    PressAll({15, 67});
    EXPECT_FALSE(InProgress());
    EXPECT_EQ(Score(), -6);
    EXPECT_TRUE(Logged("memory end lost 6 7 -6"));
}

TEST_F(MemoryPlayTest, AceToKingTakesTheRanksInOrderOntoTheReserve) {
    DealOrFail(kAceToKing);
    // The King is not wanted yet: it stays up, and any press turns it back.
    ASSERT_TRUE(Press(13));
    EXPECT_TRUE(FaceUp(13));
    ASSERT_TRUE(Press(40));
    EXPECT_FALSE(FaceUp(13) || FaceUp(40));
    EXPECT_EQ(ctx.game.attemptCounter, 1);

    PressAll({40, 28, 3});
    EXPECT_EQ(ctx.piles.appogg[0], "040028003");
    EXPECT_EQ(NextRankWanted(ctx), 4);
    EXPECT_EQ(Score(), 3 * 15 - 52 - 1);
    PressAll({43, 5, 6, 7, 8, 22, 49, 50});
    EXPECT_TRUE(InProgress());
    // The Queen makes 12 x 15 - 52 - 1 = 127, past 125.
    ASSERT_TRUE(Press(25));
    EXPECT_FALSE(InProgress());
    EXPECT_TRUE(Logged("memory end won 12 1 127"));
}

TEST_F(MemoryPlayTest, ForgetMeNotShowsItsCardsForTenSecondsOfPlay) {
    ui.SetNow({.secondsOfDay = 12 * 3600});
    DealOrFail(kForgetMeNot);
    for (CardNumber card : kShown) EXPECT_TRUE(FaceUp(card)) << card;
    ASSERT_TRUE(Do("wait 10"));
    EXPECT_TRUE(FaceUp(kShown[0]));
    EXPECT_TRUE(Fila(10).empty());

    // The eleventh second, through the clock's tick as the window's timer
    // runs it.
    ui.SetNow({.secondsOfDay = ui.Now().secondsOfDay + 1});
    ClockTick(ctx);
    std::set<CardNumber> twins;
    for (int i = 0; i < 20; ++i) {
        if (i < 10) {
            EXPECT_TRUE(Fila(i).empty());
        }
        for (CardNumber card : CardsOf(Fila(i))) {
            EXPECT_TRUE(FaceUp(card));
            twins.insert(card);
        }
    }
    std::set<CardNumber> wanted;
    for (CardNumber card : kShown) {
        EXPECT_FALSE(FaceUp(card)) << card;
        wanted.insert(card + 52);
    }
    EXPECT_EQ(twins, wanted);
    EXPECT_TRUE(InProgress());
    // The turn is over: input and the window's close are free again.
    EXPECT_FALSE(ui.InputBlocked());
    EXPECT_FALSE(ctx.flags[Flag::kAnimationRunning]);
}

TEST_F(MemoryPlayTest, ForgetMeNotLaysTheTwinsOutAlikeForOneDeal) {
    LookAndTurnDown();
    const std::vector<std::string> first(ctx.piles.fila.begin(), ctx.piles.fila.end());
    DealOrFail(kForgetMeNot);
    ASSERT_TRUE(Do("wait 11"));
    EXPECT_EQ(std::vector<std::string>(ctx.piles.fila.begin(), ctx.piles.fila.end()), first);
    DealOrFail(kForgetMeNot, "54321");
    ASSERT_TRUE(Do("wait 11"));
    EXPECT_NE(std::vector<std::string>(ctx.piles.fila.begin(), ctx.piles.fila.end()), first);
}

TEST_F(MemoryPlayTest, ForgetMeNotCountsTheTwinsUnderTheirCardsOnceTheRowIsFull) {
    struct Case {
        const char* what;
        std::vector<int> order;  // the shown card whose twin goes to pile i
        int matches;
        bool won;
    };
    const Case cases[] = {
        {"all in place", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 10, true},
        {"two swapped", {1, 0, 2, 3, 4, 5, 6, 7, 8, 9}, 8, true},
        {"three astray", {1, 2, 0, 3, 4, 5, 6, 7, 8, 9}, 7, false},
        {"none", {1, 2, 3, 4, 5, 6, 7, 8, 9, 0}, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LookAndTurnDown();
        ui.ClearLog();
        // Nothing goes onto the foundations, nor onto a card.
        EXPECT_FALSE(Do("move " + std::to_string(kShown[0] + 52) + " Dest1"));
        for (std::size_t i = 0; i < c.order.size(); ++i) {
            ASSERT_TRUE(InProgress());
            const CardNumber twin = kShown[c.order[i]] + 52;
            ASSERT_TRUE(Do("move " + std::to_string(twin) + " Fila" + std::to_string(i + 1)));
        }
        EXPECT_FALSE(InProgress());
        for (CardNumber card : kShown) EXPECT_TRUE(FaceUp(card));
        // The twins under their own card are marked.
        for (std::size_t i = 0; i < c.order.size(); ++i)
            EXPECT_EQ(Logged("mark Fila" + std::to_string(i + 1) + "/0"),
                      c.order[i] == static_cast<int>(i))
                << i;
        EXPECT_EQ(Score(), -52 + 10 * c.matches);
        EXPECT_TRUE(Logged("memory end " + std::string(c.won ? "won " : "lost ") +
                           std::to_string(c.matches) + " " + std::to_string(10 - c.matches) + " " +
                           std::to_string(-52 + 10 * c.matches)));
    }
}

TEST_F(MemoryPlayTest, ForgetMeNotLetsACardLaidInTheRowMoveOnBeforeItIsFull) {
    LookAndTurnDown();
    const std::string twin = std::to_string(kShown[0] + 52);
    ASSERT_TRUE(Do("move " + twin + " Fila2"));
    EXPECT_FALSE(Do("move " + std::to_string(kShown[1] + 52) + " Fila2"));
    ASSERT_TRUE(Do("move " + twin + " Fila1"));
    EXPECT_TRUE(Fila(1).empty());
}

TEST(MemorySummaryTest, RatesCaptionsNameTheGridByItsRows) {
    struct Case {
        Family family;
        int piles;
        const char* caption;
    };
    const Case cases[] = {
        {Family::kMemoryPairs, 3, "Grid: 4 x 3"},
        {Family::kMemoryPairs, 4, "Grid: 6 x 4"},
        {Family::kMemoryPairs, 5, "Grid: 8 x 5"},
        {Family::kMemoryPairs, 6, "Grid: 6 x 4 "},
        {Family::kMemoryPairs, 0, "Grid: 6 x 4 "},
        {Family::kMemoryAceToKing, 13, "Sequence "},
        {Family::kMemoryForgetMeNot, 20, "Cards: 10 "},
        {Family::kMemoryConcentration, 5, "Cards: 52 "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MemoryRatesCaption(c.family, c.piles), c.caption) << c.piles;
}

TEST_F(MemoryPlayTest, TheSummaryCountsFromTheTableAndShowsTheScoreAsItStands) {
    DealOrFail(kPairs);
    // Twelve cards on the discard pile and five attempts; the score field
    // is shown as it stands, whatever the lines add up to.
    for (int i = 0; i < 12; ++i) ctx.piles.mazzo[kSecondWasteIndex] += "0" + std::to_string(60 + i);
    ctx.game.attemptCounter = 5;
    ctx.state.SetDecimal(field::kScore, 17);
    const MemoryEndSummary pairs = SummarizeMemoryGame(ctx, false);
    EXPECT_EQ(pairs.ratesCaption, "Grid: 6 x 4");
    EXPECT_EQ(pairs.matches, 6);
    EXPECT_EQ(pairs.MatchesTotal(), 60);
    EXPECT_EQ(pairs.misses, 5);
    EXPECT_EQ(pairs.MissesTotal(), -10);
    EXPECT_EQ(pairs.start, -52);
    EXPECT_EQ(pairs.total, 17);
    EXPECT_EQ(pairs.scoreToWin, 40);

    // Forget Me Not ended before its row was full: no match, ten misses
    // that cost nothing.
    LookAndTurnDown();
    ASSERT_TRUE(Do("move " + std::to_string(kShown[0] + 52) + " Fila1"));
    const MemoryEndSummary early = SummarizeMemoryGame(ctx, false);
    EXPECT_EQ(early.matches, 0);
    EXPECT_EQ(early.misses, 10);
    EXPECT_EQ(early.MissesTotal(), 0);

    DealOrFail(kConcentration);
    EXPECT_EQ(SummarizeMemoryGame(ctx, false).perMatch, 7);
}

TEST_F(MemoryPlayTest, OnlyTheMemoryGamesSumUpTheirEnd) {
    DealOrFail(2);
    DealOrFail(3);  // abandoning Klondike ends and records it
    for (const std::string& entry : ui.Log())
        EXPECT_EQ(entry.rfind("memory end", 0), std::string::npos);
}

}  // namespace
}  // namespace vis
