// Playing a selection game on a small hand-laid table: the marks, the
// refusal, the removal to the discard pile with the refill from the stock,
// Monte Carlo's close-up, and taking each back.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/family_play_hooks.h"
#include "engine/move_log.h"
#include "engine/move_rules_fixture.h"
#include "engine/selection_play.h"
#include "model/families.h"
#include "model/position_snapshot.h"
#include "model/rule_index.h"

namespace vis {
namespace {

using test::C;
using test::D;
using test::H;
using test::S;

class SelectionPlayTest : public ::testing::Test {
protected:
    void Start(Family family, int target, const test::Position& position, int piles) {
        table.SetRules({{rule::kFamily, FamilyCode(family)},
                        {rule::kSelectionGame, target},
                        {rule::kTableauCount, piles},
                        {rule::kFoundationCount, 0},
                        {rule::kReserveCount, 0}});
        table.Lay(position);
        table.Ctx().flags[Flag::kGameInProgress] = true;
    }
    GameContext& ctx() { return table.Ctx(); }
    const std::vector<std::string>& log() { return table.Ui().Log(); }
    bool Logged(const std::string& entry) {
        return std::find(log().begin(), log().end(), entry) != log().end();
    }
    std::string Pile(std::string_view key) { return ctx().piles.Pile(*PileByKey(key)); }
    bool Step(HistoryDirection direction) {
        return StepHistory(ctx(), direction, true, [](GameContext&) {});
    }

    test::Table table;
    FamilyPlayHooks hooks;
};

TEST_F(SelectionPlayTest, ACompleteSelectionLeavesAndTheStockRefillsAsOneStep) {
    Start(Family::kElevens, 11,
          {{"Fila1", {H(5)}}, {"Fila2", {C(9)}}, {"Fila3", {S(6)}}, {"Mazzo", {D(2), D(3)}}}, 3);
    const PositionSnapshot dealt = TakeSnapshot(ctx());

    SelectCard(ctx(), hooks, H(5));
    EXPECT_TRUE(Logged("mark Fila1/0"));
    EXPECT_EQ(Pile("Dest1"), CardText(H(5)));
    SelectCard(ctx(), hooks, S(6));

    // In the order selected, onto the discard; the stock's top card first.
    EXPECT_EQ(Pile("Mazzo_Waste"), CardText(H(5)) + CardText(S(6)));
    EXPECT_EQ(Pile("Fila1"), CardText(D(3)));
    EXPECT_EQ(Pile("Fila3"), CardText(D(2)));
    EXPECT_EQ(Pile("Mazzo"), "");
    EXPECT_EQ(Pile("Dest1"), "");
    const PositionSnapshot after = TakeSnapshot(ctx());

    ASSERT_TRUE(Step(HistoryDirection::kUndo));
    EXPECT_EQ(TakeSnapshot(ctx()), dealt);
    EXPECT_TRUE(ctx().history.undo.IsEmpty());
    ASSERT_TRUE(Step(HistoryDirection::kRedo));
    EXPECT_EQ(TakeSnapshot(ctx()), after);
}

TEST_F(SelectionPlayTest, ARefusedCardBeepsAndTheEarlierSelectionStays) {
    Start(Family::kElevens, 11, {{"Fila1", {H(11)}}, {"Fila2", {C(5)}}}, 2);
    SelectCard(ctx(), hooks, H(11));
    table.Ui().ClearLog();
    SelectCard(ctx(), hooks, C(5));
    EXPECT_TRUE(Logged("beep"));
    EXPECT_TRUE(Logged("unmark Fila2/0"));
    EXPECT_EQ(Pile("Dest1"), CardText(H(11)));
    EXPECT_EQ(Pile("Fila2"), CardText(C(5)));
    EXPECT_TRUE(ctx().history.undo.IsEmpty());

    // Pressed again, a selected card lets go.
    SelectCard(ctx(), hooks, H(11));
    EXPECT_EQ(Pile("Dest1"), "");
    EXPECT_TRUE(Logged("unmark Fila1/0"));
}

TEST_F(SelectionPlayTest, UndoAfterASelectionForgetsIt) {
    Start(Family::kElevens, 11,
          {{"Fila1", {H(5)}}, {"Fila2", {C(6)}}, {"Fila3", {S(2)}}, {"Mazzo", {D(2), D(3)}}}, 3);
    SelectCard(ctx(), hooks, H(5));
    SelectCard(ctx(), hooks, C(6));
    SelectCard(ctx(), hooks, S(2));
    EXPECT_EQ(Pile("Dest1"), CardText(S(2)));
    ASSERT_TRUE(Step(HistoryDirection::kUndo));
    // The selection holds cards of the table undone; it starts afresh.
    EXPECT_EQ(Pile("Dest1"), "");
    EXPECT_EQ(Pile("Fila3"), CardText(S(2)));
}

TEST_F(SelectionPlayTest, MonteCarloClosesUpThenRefills) {
    Start(Family::kNeighbourPairs, 1,
          {{"Fila1", {H(12)}},
           {"Fila2", {C(4)}},
           {"Fila6", {S(12)}},
           {"Fila7", {D(9)}},
           {"Mazzo", {D(1), D(2)}}},
          7);
    SelectCard(ctx(), hooks, H(12));
    SelectCard(ctx(), hooks, S(12));
    // The pair went without a refill: the stock closes the grid up.
    EXPECT_EQ(Pile("Fila1"), "");
    EXPECT_EQ(Pile("Mazzo"), CardText(D(1)) + CardText(D(2)));
    const PositionSnapshot beforeStock = TakeSnapshot(ctx());

    PressStockInSelectionGame(ctx(), hooks);
    EXPECT_EQ(Pile("Fila1"), CardText(C(4)));
    EXPECT_EQ(Pile("Fila2"), CardText(D(9)));
    EXPECT_EQ(Pile("Fila3"), CardText(D(2)));
    EXPECT_EQ(Pile("Fila4"), CardText(D(1)));
    EXPECT_EQ(Pile("Fila5"), "");
    EXPECT_FALSE(StockPressActsInSelectionGame(ctx()));

    ASSERT_TRUE(Step(HistoryDirection::kUndo));
    EXPECT_EQ(TakeSnapshot(ctx()), beforeStock);
}

TEST_F(SelectionPlayTest, AFaceDownTopCardTurnsUpInsteadOfBeingSelected) {
    Start(Family::kFaceUpPairs, 1, {{"Fila1", {H(3), H(7)}}, {"Fila2", {C(7)}}}, 2);
    table.FaceDown(H(7));
    table.FaceDown(H(3));
    EXPECT_EQ(PressActionFor(ctx(), {PileList::Fila, 0}, H(3)), SelectionPress::kRefuse);
    PressInSelectionGame(ctx(), hooks, "Fila1", H(7));
    EXPECT_TRUE(ctx().deck.IsFaceUp(H(7)));
    EXPECT_EQ(Pile("Dest1"), "");
    PressInSelectionGame(ctx(), hooks, "Fila1", H(7));
    PressInSelectionGame(ctx(), hooks, "Fila2", C(7));
    EXPECT_EQ(Pile("Mazzo_Waste"), CardText(H(7)) + CardText(C(7)));
}

TEST_F(SelectionPlayTest, OnlyTheFreeCardsOfThePyramidAndTheWasteTopCanBePressed) {
    // Three rows; a removed card leaves a gap ("000", card 0) in its row.
    Start(Family::kPyramid, 0,
          {{"Fila1", {S(1)}},
           {"Fila2", {H(5), C(6)}},
           {"Fila3", {D(7), 0, S(8)}},
           {"Mazzo_Vis", {H(2), H(9)}}},
          3);
    table.SetRule(rule::kTableauFan, 4);
    struct Case {
        PileRef pile;
        CardNumber card;
        SelectionPress expected;
    };
    const Case cases[] = {
        {{PileList::Fila, 0}, S(1), SelectionPress::kRefuse},  // both cards below it remain
        {{PileList::Fila, 1}, H(5), SelectionPress::kRefuse},  // the seven still covers it
        {{PileList::Fila, 1}, C(6), SelectionPress::kRefuse},  // a gap and the eight
        {{PileList::Fila, 2}, D(7), SelectionPress::kSelect},  // the last row is free
        {{PileList::Fila, 2}, S(8), SelectionPress::kSelect},
        {{PileList::Mazzo, kWasteIndex}, H(9), SelectionPress::kSelect},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PressActionFor(ctx(), c.pile, c.card), c.expected) << c.card;

    // The seven and the six leave together: the five is free, the Ace is not.
    SelectCard(ctx(), hooks, D(7));
    SelectCard(ctx(), hooks, C(6));
    EXPECT_EQ(Pile("Fila3"), "000000" + CardText(S(8)));
    EXPECT_EQ(PressActionFor(ctx(), {PileList::Fila, 1}, H(5)), SelectionPress::kSelect);
    EXPECT_EQ(PressActionFor(ctx(), {PileList::Fila, 0}, S(1)), SelectionPress::kRefuse);
}

TEST_F(SelectionPlayTest, ThePairsTwoApartLeaveAndEachRowClosesUpToTheLeft) {
    Start(Family::kDiscardAll, 1,
          {{"Fila1", {H(7)}},
           {"Fila2", {C(2)}},
           {"Fila3", {S(7)}},
           {"Fila4", {D(3), D(4)}},
           {"Fila8", {C(9)}},
           {"Fila10", {D(9)}}},
          21);
    // Won only with every card gone.
    table.SetRules({{rule::kDeckSize, 52}, {rule::kWinningScore, 208}});
    SelectCard(ctx(), hooks, H(7));
    SelectCard(ctx(), hooks, S(7));
    // Row one: the two, then the pile of two cards; nothing refills.
    EXPECT_EQ(Pile("Fila1"), CardText(C(2)));
    EXPECT_EQ(Pile("Fila2"), CardText(D(3)) + CardText(D(4)));
    EXPECT_EQ(Pile("Fila3"), "");
    EXPECT_EQ(Pile("Fila4"), "");
    // Row two stays as it was until it loses cards of its own.
    EXPECT_EQ(Pile("Fila10"), CardText(D(9)));
    SelectCard(ctx(), hooks, C(9));
    SelectCard(ctx(), hooks, D(9));
    EXPECT_EQ(Pile("Fila8"), "");
    EXPECT_EQ(Pile("Mazzo_Waste"),
              CardText(H(7)) + CardText(S(7)) + CardText(C(9)) + CardText(D(9)));
}

}  // namespace
}  // namespace vis
