// Jokers at play on small hand-laid foundations: what a joker stands for,
// the real card taking its place with the joker moving on to the top, and
// the label that says what the joker stands for.
#include "engine/joker_play.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/family_play_hooks.h"
#include "engine/move_execution.h"
#include "engine/move_log.h"
#include "engine/move_rules_fixture.h"
#include "model/families.h"
#include "model/position_snapshot.h"
#include "model/rule_index.h"

namespace vis {
namespace {

using test::C;
using test::D;
using test::H;
using test::kJoker;
using test::kJoker2;
using test::S;

constexpr int kHearts = 0;
constexpr int kSpades = 3;

class JokerPlayTest : public ::testing::Test {
protected:
    void Start(const test::Position& position, int code = building::kJokerFoundation) {
        table.SetRules(test::Joined({test::ForFoundations(rule::kFoundationBuilding, code),
                                     {{rule::kFoundationCount, 4},
                                      {rule::kFoundationMaxCards, 15},
                                      {rule::kDeckSize, 52}}}));
        table.Lay(position);
        ctx().flags[Flag::kGameInProgress] = true;
    }
    GameContext& ctx() { return table.Ctx(); }
    const std::string& Dest(int i) { return ctx().piles.dest[static_cast<std::size_t>(i)]; }
    int Logged(const std::string& entry) {
        const auto& log = table.Ui().Log();
        return static_cast<int>(std::count(log.begin(), log.end(), entry));
    }

    test::Table table;
    FamilyPlayHooks hooks;
};

TEST_F(JokerPlayTest, AJokerStandsForTheCardItReplaces) {
    struct Case {
        const char* what;
        std::vector<CardNumber> foundation;
        int position;
        std::optional<StandIn> standsFor;
    };
    const Case cases[] = {
        {"at the bottom: one below the card above, in its suit",
         {kJoker, S(5)},
         0,
         StandIn{4, kSpades}},
        {"at the bottom under an Ace: the King", {kJoker, S(1)}, 0, StandIn{13, kSpades}},
        {"on a card: one above it", {H(6), kJoker}, 1, StandIn{7, kHearts}},
        {"in the suit of the bottom card", {H(6), kJoker, H(8)}, 1, StandIn{7, kHearts}},
        {"on a joker: one above what that one stands for",
         {H(6), kJoker, kJoker2},
         2,
         StandIn{8, kHearts}},
        {"on a King: the Ace", {H(13), kJoker}, 1, StandIn{1, kHearts}},
        {"alone: nothing", {kJoker}, 0, std::nullopt},
        {"on a whole suit: nothing",
         {H(1), H(2), H(3), H(4), H(5), H(6), H(7), H(8), H(9), H(10), H(11), H(12), H(13), kJoker},
         13,
         std::nullopt},
    };
    for (const Case& c : cases) {
        Start({});
        ctx().piles.dest[0].clear();
        for (CardNumber card : c.foundation) ctx().piles.dest[0] += CardText(card);
        EXPECT_EQ(JokerStandsFor(ctx(), 0, c.position), c.standsFor) << c.what;
    }
}

TEST_F(JokerPlayTest, TheRealCardTakesTheJokersPlaceAndTheJokerMovesOnToTheTop) {
    struct Case {
        const char* what;
        std::vector<CardNumber> before;
        CardNumber played;
        std::vector<CardNumber> after;
    };
    const Case cases[] = {
        {"onto the joker it stands for", {H(1), kJoker}, H(2), {H(1), H(2), kJoker}},
        {"past the joker", {H(1), kJoker}, H(3), {H(1), kJoker, H(3)}},
        {"onto a card above the joker", {H(1), kJoker, H(3)}, H(2), {H(1), H(2), H(3), kJoker}},
        {"continuing the top card", {H(1), kJoker, H(3)}, H(4), {H(1), kJoker, H(3), H(4)}},
        {"the base under a joker at the bottom",
         {kJoker, H(2), H(3)},
         H(1),
         {H(1), H(2), H(3), kJoker}},
    };
    for (const Case& c : cases) {
        Start({{"Dest1", c.before}, {"Fila1", {c.played}}});
        const PositionSnapshot before = TakeSnapshot(ctx());
        ASSERT_TRUE(ExecuteMove(ctx(), hooks, Move::Cards(c.played, {PileList::Dest, 0})))
            << c.what;
        std::vector<CardNumber> expected = c.after;
        EXPECT_EQ(CardsOf(Dest(0)), expected) << c.what;
        // One undo step brings the joker back where it was.
        ASSERT_TRUE(StepHistory(ctx(), HistoryDirection::kUndo, true, [](GameContext&) {}));
        EXPECT_EQ(TakeSnapshot(ctx()), before) << c.what;
    }
}

TEST_F(JokerPlayTest, TheLabelSaysWhatTheFirstJokerStandsForAndChangesOnlyWithItsPlace) {
    Start({{"Dest1", {C(3)}}, {"Dest2", {kJoker, S(5)}}, {"Dest3", {D(9), kJoker2}}});
    EXPECT_EQ(JokerLabelOf(ctx()), (FoundationLabel{1, "Joker = 4", kSpades}));

    ShowJokerLabel(ctx());
    ShowJokerLabel(ctx());
    EXPECT_EQ(Logged("foundation label 1: Joker = 4 suit 3"), 1);

    // A two-character rank leaves out the blank.
    ctx().piles.dest[1].clear();
    EXPECT_EQ(JokerLabelOf(ctx()), (FoundationLabel{2, "Joker=10", 1}));
    ShowJokerLabel(ctx());
    EXPECT_EQ(Logged("foundation label 2: Joker=10 suit 1"), 1);

    // A joker alone stands for nothing yet: no label.
    ctx().piles.dest[2] = CardText(kJoker2);
    EXPECT_EQ(JokerLabelOf(ctx()), std::nullopt);
    ShowJokerLabel(ctx());
    EXPECT_EQ(Logged("foundation labels cleared"), 1);
}

}  // namespace
}  // namespace vis
