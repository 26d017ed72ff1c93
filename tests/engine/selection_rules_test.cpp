// The verdicts of the pairing and adding families on small hand-laid
// tables: which selections leave, which stay open and which are refused.
#include <gtest/gtest.h>

#include "engine/move_rules_fixture.h"
#include "engine/selection_rules.h"
#include "model/families.h"
#include "model/rule_index.h"

namespace vis {
namespace {

using test::C;
using test::D;
using test::H;
using test::Position;
using test::S;

constexpr auto kOpen = SelectionVerdict::kOpen;
constexpr auto kComplete = SelectionVerdict::kComplete;
constexpr auto kRefused = SelectionVerdict::kRefused;

struct SelectionCase {
    const char* what;
    Family family;
    int target;  // rule 38
    Position position;
    std::vector<CardNumber> selected;  // in the order pressed
    SelectionVerdict expected;
    std::vector<CardNumber> faceDown = {};
};

// One card on each of the first piles, in order.
Position Singles(std::initializer_list<CardNumber> cards) {
    static const char* const kKeys[] = {
        "Fila1",  "Fila2",  "Fila3",  "Fila4",  "Fila5",  "Fila6",  "Fila7",  "Fila8",  "Fila9",
        "Fila10", "Fila11", "Fila12", "Fila13", "Fila14", "Fila15", "Fila16", "Fila17", "Fila18",
        "Fila19", "Fila20", "Fila21", "Fila22", "Fila23", "Fila24", "Fila25"};
    Position position;
    std::size_t i = 0;
    for (CardNumber card : cards) position.push_back({kKeys[i++], {card}});
    return position;
}

// The row of cells of tableau pile 1: cards with "000" separators.
Position Row(std::initializer_list<CardNumber> cards) {
    std::vector<CardNumber> row;
    for (CardNumber card : cards) {
        if (!row.empty()) row.push_back(0);
        row.push_back(card);
    }
    return {{"Fila1", row}};
}

const std::vector<SelectionCase>& Cases() {
    static const std::vector<SelectionCase> cases = {
        // Tens to Kings by fours; low cards to the sum.
        {"four Kings leave",
         Family::kSumFifteen,
         15,
         Singles({H(13), D(13), C(13), S(13)}),
         {H(13), D(13), C(13), S(13)},
         kComplete},
        {"three Kings wait",
         Family::kSumFifteen,
         15,
         Singles({H(13), D(13), C(13)}),
         {H(13), D(13), C(13)},
         kOpen},
        {"a King after a Queen",
         Family::kSumFifteen,
         15,
         Singles({H(12), H(13)}),
         {H(12), H(13)},
         kRefused},
        {"a low card after a ten",
         Family::kSumFifteen,
         15,
         Singles({H(10), H(5)}),
         {H(10), H(5)},
         kRefused},
        {"7, 5 and 3 make fifteen",
         Family::kSumFifteen,
         15,
         Singles({H(7), D(5), C(3)}),
         {H(7), D(5), C(3)},
         kComplete},
        {"7 and 5 wait for fifteen",
         Family::kSumFifteen,
         15,
         Singles({H(7), D(5)}),
         {H(7), D(5)},
         kOpen},
        {"3 and 7 make ten",
         Family::kSumFifteen,
         10,
         Singles({H(3), D(7)}),
         {H(3), D(7)},
         kComplete},
        {"a third low card for ten",
         Family::kSumFifteen,
         10,
         Singles({H(3), D(4), C(2)}),
         {H(3), D(4), C(2)},
         kRefused},

        {"9 and 5 make fourteen",
         Family::kSumFourteen,
         0,
         Singles({H(9), D(5)}),
         {H(9), D(5)},
         kComplete},
        {"9 and 6 stay", Family::kSumFourteen, 0, Singles({H(9), D(6)}), {H(9), D(6)}, kOpen},
        {"a third card for fourteen",
         Family::kSumFourteen,
         0,
         Singles({H(9), D(6), C(1)}),
         {H(9), D(6), C(1)},
         kRefused},

        {"a King alone makes thirteen",
         Family::kSumTarget,
         13,
         Singles({H(13)}),
         {H(13)},
         kComplete},
        {"6 and 7 make thirteen",
         Family::kSumTarget,
         13,
         Singles({H(6), S(7)}),
         {H(6), S(7)},
         kComplete},
        {"a third card for thirteen",
         Family::kSumTarget,
         13,
         Singles({H(6), S(5), C(2)}),
         {H(6), S(5), C(2)},
         kRefused},
        {"the sum of a game of no family",
         Family::kStandard,
         11,
         Singles({H(5), S(4), C(2)}),
         {H(5), S(4), C(2)},
         kComplete},

        // Monte Carlo's grid is five piles wide.
        {"Queens touching at a corner",
         Family::kNeighbourPairs,
         1,
         Singles({H(12), H(2), H(3), H(4), H(5), H(6), D(12)}),
         {H(12), D(12)},
         kComplete},
        {"Queens two places apart",
         Family::kNeighbourPairs,
         1,
         Singles({H(12), H(2), D(12)}),
         {H(12), D(12)},
         kRefused},
        {"the end of a row does not touch the next row's start",
         Family::kNeighbourPairs,
         1,
         Singles({H(1), H(2), H(3), H(4), H(12), D(12)}),
         {H(12), D(12)},
         kRefused},
        {"touching cards of two ranks",
         Family::kNeighbourPairs,
         1,
         Singles({H(12), D(11)}),
         {H(12), D(11)},
         kRefused},

        {"two uncovered Jacks",
         Family::kTopPairs,
         1,
         Singles({H(11), C(11)}),
         {H(11), C(11)},
         kComplete},
        {"a covered card",
         Family::kTopPairs,
         1,
         {{"Fila1", {H(11), H(2)}}, {"Fila2", {C(11)}}},
         {H(11)},
         kRefused},
        {"a second card of another rank",
         Family::kTopPairs,
         1,
         Singles({H(11), C(10)}),
         {H(11), C(10)},
         kRefused},

        {"5 and 6 make eleven",
         Family::kElevens,
         11,
         Singles({H(5), C(6)}),
         {H(5), C(6)},
         kComplete},
        {"Jack, Queen and King",
         Family::kElevens,
         11,
         Singles({H(11), C(12), S(13)}),
         {H(11), C(12), S(13)},
         kComplete},
        {"a court card with a low card",
         Family::kElevens,
         11,
         Singles({H(11), C(5)}),
         {H(11), C(5)},
         kRefused},
        {"two Jacks", Family::kElevens, 11, Singles({H(11), C(11)}), {H(11), C(11)}, kRefused},
        {"a third low card for eleven",
         Family::kElevensFaceUp,
         11,
         Singles({H(2), C(3), S(4)}),
         {H(2), C(3), S(4)},
         kRefused},

        {"an Ace alone", Family::kEighteens, 18, Singles({H(1)}), {H(1)}, kComplete},
        {"an Ace with another card",
         Family::kEighteens,
         18,
         Singles({H(5), H(1)}),
         {H(5), H(1)},
         kRefused},
        {"a King and 9, 5, 4",
         Family::kEighteens,
         18,
         Singles({H(13), C(9), S(5), D(4)}),
         {H(13), C(9), S(5), D(4)},
         kComplete},
        {"a second court card",
         Family::kEighteens,
         18,
         Singles({H(13), C(11)}),
         {H(13), C(11)},
         kRefused},
        {"two cards of a rank",
         Family::kEighteens,
         18,
         Singles({H(9), C(9)}),
         {H(9), C(9)},
         kRefused},
        {"a fourth low card",
         Family::kEighteens,
         18,
         Singles({H(2), C(3), S(4), D(5)}),
         {H(2), C(3), S(4), D(5)},
         kRefused},

        {"a nine alone", Family::kNines, 9, Singles({H(9)}), {H(9)}, kComplete},
        {"ten to King",
         Family::kNines,
         9,
         Singles({H(10), C(11), S(12), D(13)}),
         {H(10), C(11), S(12), D(13)},
         kComplete},
        {"two tens", Family::kNines, 9, Singles({H(10), C(10)}), {H(10), C(10)}, kRefused},

        {"two face-up eights",
         Family::kFaceUpPairs,
         1,
         Singles({H(8), S(8)}),
         {H(8), S(8)},
         kComplete},

        // Aces Square's grid is four piles wide.
        {"two hearts in one column",
         Family::kSuitInLine,
         1,
         Singles({H(5), C(2), C(3), C(4), H(9)}),
         {H(5), H(9)},
         kComplete},
        {"a heart in neither line",
         Family::kSuitInLine,
         1,
         Singles({H(5), C(2), C(3), C(4), C(5), H(9)}),
         {H(5), H(9)},
         kRefused},
        {"an Ace", Family::kSuitInLine, 1, Singles({H(1), H(5)}), {H(1)}, kRefused},

        {"two face-up Kings two piles apart",
         Family::kDiscardAll,
         1,
         Singles({H(13), C(2), S(13)}),
         {H(13), S(13)},
         kComplete},
        {"Kings three piles apart",
         Family::kDiscardAll,
         1,
         Singles({H(13), C(2), C(3), S(13)}),
         {H(13), S(13)},
         kRefused},
        {"a face-down card", Family::kDiscardAll, 1, Singles({H(13)}), {H(13)}, kRefused, {H(13)}},

        // Piles seven wide; each card touches the one before it.
        {"a first card outside the first column",
         Family::kPathThroughGrid,
         0,
         Singles({H(5), H(6)}),
         {H(6)},
         kRefused},
        {"a rank too far",
         Family::kPathThroughGrid,
         0,
         Singles({H(5), H(8)}),
         {H(5), H(8)},
         kRefused},

        // The row of cells.
        {"one card between two of a suit",
         Family::kBetweenSameSuits,
         1,
         Row({H(5), C(9), H(2)}),
         {C(9)},
         kComplete},
        {"the first card of the row",
         Family::kBetweenSameSuits,
         1,
         Row({H(5), C(9), H(2)}),
         {H(5)},
         kOpen},
        {"cards apart in the row",
         Family::kBetweenSameSuits,
         1,
         Row({H(5), C(9), H(2), S(4)}),
         {H(5), H(2)},
         kRefused},
        {"the Queen of hearts stays",
         Family::kQueenAndKing,
         1,
         Row({H(5), H(12), H(2)}),
         {H(12)},
         kRefused},
        {"3 and 7 side by side make ten",
         Family::kRowTens,
         1,
         Row({H(3), C(7), S(2)}),
         {H(3), C(7)},
         kComplete},
        {"a Queen and a King make twenty",
         Family::kRowTens,
         1,
         Row({H(12), C(13), S(2)}),
         {H(12), C(13)},
         kComplete},
        {"cards apart make no ten",
         Family::kRowTens,
         1,
         Row({H(3), S(2), C(7)}),
         {H(3), C(7)},
         kOpen},
        {"3 and 4 side by side make seven",
         Family::kCountedDrops,
         1,
         Row({H(3), C(4)}),
         {H(3), C(4)},
         kComplete},
        {"cards apart for seven",
         Family::kCountedDrops,
         1,
         Row({H(3), S(2), C(4)}),
         {H(3), C(4)},
         kRefused},
        {"a Queen the sum of 5 and 7",
         Family::kEmptyFoundations,
         1,
         Row({H(5), C(7), S(12)}),
         {H(5), C(7), S(12)},
         kComplete},
        {"a court card first", Family::kEmptyFoundations, 1, Row({S(12), H(5)}), {S(12)}, kRefused},
        {"a Jack from a foundation, the sum of 5 and 6 in the row",
         Family::kEmptyFoundations,
         1,
         {{"Fila1", {H(5), 0, C(6), 0, D(2)}}, {"Dest2", {S(11)}}},
         {H(5), C(6), S(11)},
         kComplete},
        {"a Jack from a foundation, 5 and 6 apart in the row",
         Family::kEmptyFoundations,
         1,
         {{"Fila1", {H(5), 0, D(2), 0, C(6)}}, {"Dest2", {S(11)}}},
         {H(5), C(6), S(11)},
         kOpen},
    };
    return cases;
}

TEST(SelectionRules, EachFamilyJudgesItsSelections) {
    for (const SelectionCase& c : Cases()) {
        test::Table table(c.position, {{rule::kFamily, FamilyCode(c.family)},
                                       {rule::kSelectionGame, c.target},
                                       {rule::kTableauCount, 25},
                                       {rule::kFoundationCount, 0}});
        for (CardNumber card : c.faceDown) table.FaceDown(card);
        EXPECT_EQ(JudgeSelection(table.Ctx(), c.selected), c.expected) << c.what;
    }
}

TEST(SelectionRules, APathEndsAtTheLastColumn) {
    // A 5 in the first column climbs to the last one, row by row.
    test::Table table(
        Singles({H(5), H(6), H(7), H(8), H(9), H(10), H(11)}),
        {{rule::kFamily, FamilyCode(Family::kPathThroughGrid)}, {rule::kTableauCount, 28}});
    const std::vector<CardNumber> path = {H(5), H(6), H(7), H(8), H(9), H(10), H(11)};
    for (std::size_t n = 1; n < path.size(); ++n)
        EXPECT_EQ(JudgeSelection(table.Ctx(), {path.begin(), path.begin() + n}), kOpen) << n;
    EXPECT_EQ(JudgeSelection(table.Ctx(), path), kComplete);
}

TEST(SelectionRules, ASelectedCardIsFoundOnItsOwnPile) {
    test::Table table({{"Dest1", {H(4), C(9)}}, {"Dest3", {C(9)}}, {"Fila2", {H(4)}}}, {});
    const CardOrigin onTableau = SelectedCardOrigin(table.Ctx().piles, H(4));
    EXPECT_EQ(onTableau.kind, OriginKind::kTableau);
    EXPECT_EQ(onTableau.pile, (PileRef{PileList::Fila, 1}));
    EXPECT_EQ(SelectedCardOrigin(table.Ctx().piles, C(9)).pile, (PileRef{PileList::Dest, 2}));
}

}  // namespace
}  // namespace vis
