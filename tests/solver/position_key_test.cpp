// The positions the search remembers: the same cards in free cells or like
// columns of another order are one position; anything the rules tell apart
// is two.
#include "solver/position_key.h"

#include <gtest/gtest.h>

#include <random>
#include <utility>
#include <vector>

#include "engine/catalog_game_fixture.h"
#include "engine/legal_moves.h"
#include "engine/table_moves.h"
#include "model/families.h"
#include "model/pile_counts.h"
#include "model/rule_index.h"
#include "support/shipped_games.h"

namespace vis {
namespace {

constexpr int kFreeCell = 1;
constexpr int kGolf = 30;
constexpr int kSpiderOneSuit = 9;

class PositionKeyTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.ctx.game.autoplaySwitch = false;
        ASSERT_TRUE(game.Deal(kFreeCell, "5"));
        // Two cards out of the columns into the first two cells.
        for (int i = 0; i < 2; ++i) {
            std::string& column = game.ctx.piles.fila[static_cast<std::size_t>(i)];
            game.ctx.piles.appogg[static_cast<std::size_t>(i)] = column.substr(column.size() - 3);
            column.resize(column.size() - 3);
        }
    }
    std::uint64_t Key() { return PositionKey(game.ctx, SymmetryOf(game.ctx)); }
    test::CatalogGame game;
};

TEST_F(PositionKeyTest, FreeCellsAndLikeColumnsInAnotherOrderAreOnePosition) {
    const PileSymmetry symmetry = SymmetryOf(game.ctx);
    ASSERT_TRUE(symmetry.reserves);
    ASSERT_TRUE(symmetry.tableau);
    const std::uint64_t before = Key();
    std::swap(game.ctx.piles.appogg[0], game.ctx.piles.appogg[3]);
    EXPECT_EQ(Key(), before);
    std::swap(game.ctx.piles.fila[2], game.ctx.piles.fila[7]);
    EXPECT_EQ(Key(), before);
}

TEST_F(PositionKeyTest, WhatTheRulesTellApartStaysApart) {
    const std::uint64_t before = Key();
    // A card turned face down.
    const CardNumber top = TopCard(game.ctx.piles.fila[4]);
    game.ctx.deck.SetCardFace(top, kFaceDown);
    EXPECT_NE(Key(), before);
    game.ctx.deck.SetCardFace(top, kFaceUp);
    ASSERT_EQ(Key(), before);
    // A card moved from a column to a cell.
    std::string& column = game.ctx.piles.fila[4];
    game.ctx.piles.appogg[2] = column.substr(column.size() - 3);
    column.resize(column.size() - 3);
    EXPECT_NE(Key(), before);
}

TEST_F(PositionKeyTest, PilesThatKeepRulesOfTheirOwnAreNotFolded) {
    // The first reserve caps what every reserve takes: its place counts.
    game.ctx.rules.Set(rule::kReserveRule, reserve::kWhileFirstShort);
    for (int i = 1; i < UsedReserves(game.ctx); ++i)
        game.ctx.rules.Set(rule::kReserveRule + i, reserve::kWhileFirstShort);
    // One column builds in suit, the others by colour.
    game.ctx.rules.Set(rule::kTableauBuilding + 3, building::kSameSuit);
    const PileSymmetry symmetry = SymmetryOf(game.ctx);
    EXPECT_FALSE(symmetry.reserves);
    EXPECT_FALSE(symmetry.tableau);
    const std::uint64_t before = Key();
    std::swap(game.ctx.piles.appogg[0], game.ctx.piles.appogg[3]);
    EXPECT_NE(Key(), before);
}

// The stock deals a card onto each column by its place: while it holds
// cards, columns in another order lie under other cards to come.
TEST(StockDealKeyTest, ColumnsTheStockDealsOntoKeepTheirOrderUntilItIsEmpty) {
    test::CatalogGame game;
    game.ctx.game.autoplaySwitch = false;
    ASSERT_TRUE(game.Deal(kSpiderOneSuit, "2"));
    const PileSymmetry symmetry = SymmetryOf(game.ctx);
    ASSERT_TRUE(symmetry.tableau);
    ASSERT_TRUE(symmetry.stockDealsByPlace);
    const auto swappedKeyDiffers = [&] {
        const std::uint64_t before = PositionKey(game.ctx, symmetry);
        std::swap(game.ctx.piles.fila[1], game.ctx.piles.fila[6]);
        const bool differs = PositionKey(game.ctx, symmetry) != before;
        std::swap(game.ctx.piles.fila[1], game.ctx.piles.fila[6]);
        return differs;
    };
    ASSERT_FALSE(game.ctx.piles.mazzo[kStockIndex].empty());
    EXPECT_TRUE(swappedKeyDiffers());
    game.ctx.piles.mazzo[kStockIndex].clear();
    EXPECT_FALSE(swappedKeyDiffers());
}

// A discard pile or a foundation that gives no card back is read by its
// count and its end cards only; where cards come back, its order counts.
TEST(PileOrderKeyTest, PilesNoCardLeavesAreReadByTheirEnds) {
    struct Case {
        int game;
        PileRef pile;
        int foundationLift;  // -1: as the game has it; 0: no card leaves
        bool folded;
    };
    for (const Case& c : {
             Case{kGolf, {PileList::Mazzo, kSecondWasteIndex}, -1, true},
             Case{kFreeCell, {PileList::Dest, 0}, 0, true},
             Case{kFreeCell, {PileList::Dest, 0}, lift::kFoundationCard, false},
         }) {
        SCOPED_TRACE(c.game);
        test::CatalogGame game;
        game.ctx.game.autoplaySwitch = false;
        ASSERT_TRUE(game.Deal(c.game, "3"));
        if (c.foundationLift >= 0) game.ctx.rules.Set(rule::kFoundationLift, c.foundationLift);
        // Four cards taken from the columns, then two below the top swapped.
        std::string& pile = game.ctx.piles.Pile(c.pile);
        for (int i = 0; i < 4; ++i) {
            std::string& column = game.ctx.piles.fila[static_cast<std::size_t>(i)];
            pile += column.substr(column.size() - 3);
            column.resize(column.size() - 3);
        }
        const PileSymmetry symmetry = SymmetryOf(game.ctx);
        const std::uint64_t before = PositionKey(game.ctx, symmetry);
        std::swap_ranges(pile.end() - 9, pile.end() - 6, pile.end() - 6);
        EXPECT_EQ(PositionKey(game.ctx, symmetry) == before, c.folded);
        // Another top card is always another position.
        std::swap_ranges(pile.end() - 6, pile.end() - 3, pile.end() - 3);
        EXPECT_NE(PositionKey(game.ctx, symmetry), before);
    }
}

// The search digests again only the piles each move touched: over random
// play in every shipped game, moves made and taken back, the kept digests
// give the key made afresh from the whole table.
class KeptDigestsTest : public ::testing::TestWithParam<int> {};

TEST_P(KeptDigestsTest, GiveTheKeyOfTheWholeTableThroughMovesAndTakeBacks) {
    test::CatalogGame game;
    game.ctx.game.autoplaySwitch = false;
    game.ctx.state.Set(field::kConfirmQuitGame, "N");
    ASSERT_TRUE(game.Deal(GetParam(), "104729"));
    if (!PlaysPurely(game.ctx)) GTEST_SKIP() << "a game of a special family";
    const PileSymmetry symmetry = SymmetryOf(game.ctx);
    KeptPileDigests kept(symmetry);
    std::mt19937 random(static_cast<unsigned>(GetParam()));
    std::vector<AppliedMove> made;
    std::vector<Move> moves;
    for (int step = 0; step < 150; ++step) {
        ASSERT_EQ(kept.Key(game.ctx), PositionKey(game.ctx, symmetry)) << "step " << step;
        ListLegalMoves(game.ctx, moves);
        // Now and then, and at a dead end, the last move is taken back.
        if (!made.empty() && (moves.empty() || random() % 4 == 0)) {
            TakeBack(game.ctx, made.back());
            kept.Touched(made.back());
            made.pop_back();
            continue;
        }
        if (moves.empty()) break;
        made.emplace_back();
        ASSERT_TRUE(ApplyMove(game.ctx, moves[random() % moves.size()], made.back()));
        kept.Touched(made.back());
    }
}

INSTANTIATE_TEST_SUITE_P(EveryShippedGame, KeptDigestsTest,
                         ::testing::ValuesIn(test::ShippedGameNumbers()), test::GameNumberName);

}  // namespace
}  // namespace vis
