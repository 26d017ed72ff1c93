// Poker hands and their points, and the grid that presents every hand the
// card just placed completes.
#include <gtest/gtest.h>

#include <string>

#include "engine/move_rules_fixture.h"
#include "engine/poker_grid.h"
#include "engine/poker_hands.h"
#include "model/families.h"
#include "model/rule_index.h"

namespace vis {
namespace {

using test::C;
using test::D;
using test::H;
using test::S;

struct HandCase {
    std::array<CardNumber, 5> cards;
    int points;
    std::string_view name;
};

TEST(PokerHands, EachHandScoresItsPoints) {
    const std::vector<HandCase> cases = {
        {{H(10), H(11), H(12), H(13), H(1)}, 100, "Royal Flush"},
        {{S(9), S(10), S(11), S(12), S(13)}, 75, "Straight Flush"},
        {{S(11), S(12), S(13), S(1), S(2)}, 75, "Straight Flush"},  // round the corner
        {{D(12), D(13), D(1), D(2), D(3)}, 75, "Straight Flush"},
        {{C(13), C(1), C(2), C(3), C(4)}, 75, "Straight Flush"},
        {{H(1), H(2), H(3), H(4), H(5)}, 75, "Straight Flush"},
        {{H(7), D(7), C(7), S(7), H(2)}, 50, "Four of a Kind"},
        {{H(7), D(7), C(7), S(2), H(2)}, 25, "Full House"},
        {{C(2), C(5), C(9), C(11), C(13)}, 20, "Flush"},
        {{H(2), D(3), C(4), S(5), H(6)}, 15, "Straight"},
        {{H(10), D(11), C(12), S(13), H(1)}, 15, "Straight"},
        {{H(1), D(2), C(3), S(4), H(5)}, 15, "Straight"},
        {{H(11), D(12), C(13), S(1), H(2)}, 0, ""},  // only one suit turns the corner
        {{H(12), D(13), C(1), S(2), H(3)}, 0, ""},
        {{H(9), D(9), C(9), S(2), H(5)}, 10, "Three of a Kind"},
        {{H(9), D(9), C(4), S(4), H(5)}, 5, "Two Pair"},
        {{H(9), D(9), C(4), S(3), H(5)}, 2, "One Pair"},
        {{H(9), D(8), C(4), S(3), H(5)}, 0, ""},
    };
    for (const HandCase& c : cases) {
        const PokerHand hand = ScoreHand(c.cards);
        EXPECT_EQ(hand.points, c.points) << c.name;
        EXPECT_EQ(hand.name, c.name);
    }
}

// The grid: a row of hearts from 2 to 5 with the corner place still free,
// and that place's column filled with sixes and a pair above it.
class PokerGridTest : public ::testing::Test {
protected:
    PokerGridTest() {
        table.SetRules({{rule::kFamily, FamilyCode(Family::kPokerGrid)},
                        {rule::kTableauCount, 25},
                        {rule::kFoundationCount, 0}});
    }
    void Place(int pile, CardNumber card) {
        table.Ctx().piles.fila[static_cast<std::size_t>(pile)] = CardText(card);
    }
    std::vector<std::string> PanelLines() {
        std::vector<std::string> lines;
        for (const std::string& entry : ui().Log())
            if (entry.rfind("poker panel", 0) == 0 || entry.rfind("mark", 0) == 0)
                lines.push_back(entry);
        return lines;
    }
    HeadlessUi& ui() { return table.Ui(); }

    test::Table table;
};

TEST_F(PokerGridTest, TheLastCardPresentsBothItsHandsBeforeTheTotal) {
    // Row 5 (piles 20-24): hearts 2 3 4 5, the last place free. Column 5
    // (piles 4, 9, 14, 19, 24): three sixes and a nine above it.
    const int free = 24;
    for (int k = 0; k < 4; ++k) Place(20 + k, H(2 + k));
    Place(4, D(6));
    Place(9, C(6));
    Place(14, S(6));
    Place(19, D(9));
    Place(free, H(6));
    ScorePokerGrid(table.Ctx(), H(6));
    // Hearts 2-6 are a straight flush, the sixes four of a kind.
    EXPECT_EQ(PokerGridTotal(table.Ctx()), 125);
    EXPECT_EQ(table.Ctx().state.GetInt(field::kScore), 125);
    const std::vector<std::string> lines = PanelLines();
    const auto at = [&](const std::string& text) {
        return std::find(lines.begin(), lines.end(), text) - lines.begin();
    };
    const auto flush = at("poker panel Straight Flush 75 points, Total: 75 points");
    const auto four = at("poker panel Four of a Kind 50 points, Total: 125 points");
    ASSERT_LT(flush, static_cast<long>(lines.size()));
    ASSERT_LT(four, static_cast<long>(lines.size()));
    EXPECT_LT(flush, four);
    // Each hand is highlighted while it is shown, the last line the total.
    EXPECT_EQ(lines[static_cast<std::size_t>(flush) + 1], "mark Fila21/0");
    EXPECT_EQ(lines.back(), "poker panel Four of a Kind 50 points, Total: 125 points");
}

TEST_F(PokerGridTest, ACardCompletingNoHandShowsTheTotalAlone) {
    for (int k = 0; k < 5; ++k) Place(k, H(2 + 2 * k) + (k % 2) * 13);
    ScorePokerGrid(table.Ctx(), H(2));
    EXPECT_EQ(table.Ctx().state.GetInt(field::kScore), 0);
    EXPECT_EQ(PanelLines().back(), "poker panel 0 points, Total: 0 points");
}

}  // namespace
}  // namespace vis
