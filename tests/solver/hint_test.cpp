// The Hint command's choice: a winning line's first move comes first, the
// rule of thumb next, and "no move helps" when nothing does; a hint never
// names a card the player cannot see.
#include "solver/hint.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/card_removal.h"
#include "engine/catalog_game_fixture.h"
#include "engine/gap_play.h"
#include "engine/legal_moves.h"
#include "engine/play_commands.h"
#include "model/families.h"
#include "model/pile_counts.h"
#include "model/position_snapshot.h"
#include "solver/stuck_free_cell.h"
#include "support/shipped_games.h"

namespace vis {
namespace {

constexpr int kFreeCell = 1;
constexpr int kKlondike = 2;
constexpr int kElevens = 45;
constexpr int kPyramid = 55;
constexpr SolveLimits kNoSearch{.maxPositions = 0};

class HintTest : public ::testing::Test {
protected:
    void Deal(int number, const std::string& deal) {
        game.ctx.game.autoplaySwitch = false;
        game.ctx.state.Set(field::kConfirmQuitGame, "N");
        ASSERT_TRUE(game.Deal(number, deal));
    }
    // Lays the cards out again: column i gets `columns[i]`, bottom first.
    void LayColumns(const std::vector<std::vector<CardNumber>>& columns) {
        for (auto& pile : game.ctx.piles.fila) pile.clear();
        for (auto& pile : game.ctx.piles.appogg) pile.clear();
        for (auto& pile : game.ctx.piles.dest) pile.clear();
        for (std::size_t i = 0; i < columns.size(); ++i)
            for (const CardNumber card : columns[i]) game.ctx.piles.fila[i] += CardText(card);
    }
    test::CatalogGame game;
};

TEST_F(HintTest, AWinningLineKnownForThePositionGivesItsFirstMove) {
    Deal(kFreeCell, "1");
    const SolveResult solved = Solve(game.ctx);
    ASSERT_EQ(solved.verdict, Verdict::kWinnable);
    const Hint hint = ChooseHint(game.ctx, &solved.line, kNoSearch);
    EXPECT_EQ(hint.source, HintSource::kWinningLine);
    EXPECT_EQ(hint.move.card, solved.line.front().card);
    EXPECT_EQ(hint.move.to, solved.line.front().to);
}

TEST_F(HintTest, WithoutALineASmallSearchFindsOneAndLeavesTheTableAsFound) {
    Deal(kFreeCell, "1");
    const PositionSnapshot before = TakeSnapshot(game.ctx);
    const Hint hint = ChooseHint(game.ctx, nullptr, {.maxPositions = 50'000});
    EXPECT_EQ(hint.source, HintSource::kWinningLine);
    EXPECT_TRUE(IsLegalNow(game.ctx, hint.move));
    EXPECT_EQ(TakeSnapshot(game.ctx), before);
}

TEST_F(HintTest, ALineThatNoLongerFitsThePositionIsNotFollowed) {
    Deal(kFreeCell, "1");
    std::vector<Move> stale = {Move::Cards(TopCard(game.ctx.piles.fila[0]), {PileList::Dest, 0})};
    stale.front().card = 52;  // a king cannot go home first
    const Hint hint = ChooseHint(game.ctx, &stale, kNoSearch);
    EXPECT_NE(hint.source, HintSource::kWinningLine);
}

TEST_F(HintTest, TheRuleOfThumbSendsACardHomeFirst) {
    Deal(kFreeCell, "1");
    // An ace on top of the first column.
    std::string& column = game.ctx.piles.fila[0];
    CardNumber ace = 0;
    for (auto& pile : game.ctx.piles.fila) {
        for (const CardNumber card : {1, 14, 27, 40}) {
            const int slot = FindCard(pile, card);
            if (slot < 0 || &pile == &column) continue;
            const std::string top = column.substr(column.size() - 3);
            pile.replace(static_cast<std::size_t>(slot) * 3, 3, top);
            column.replace(column.size() - 3, 3, CardText(card));
            ace = card;
            break;
        }
        if (ace != 0) break;
    }
    ASSERT_NE(ace, 0);
    const Hint hint = ChooseHint(game.ctx, nullptr, kNoSearch);
    EXPECT_EQ(hint.source, HintSource::kRuleOfThumb);
    EXPECT_EQ(hint.move.to.list, PileList::Dest);
    EXPECT_TRUE(hint.move.to.list == PileList::Dest && RankOf(hint.move.card) == 1);
}

TEST_F(HintTest, NoMoveHelpsWhereOnlyShufflingIntoTheCellsIsLeft) {
    Deal(kFreeCell, "1");
    // Every column topped by two red cards, no ace on top: nothing builds,
    // nothing goes home, and a card into a cell helps nothing.
    std::vector<std::vector<CardNumber>> columns = test::StuckFreeCellColumns();
    for (std::size_t i = 0; i < columns.size(); ++i)
        columns[i].push_back(static_cast<CardNumber>(2 + i));  // hearts 2 to 9
    LayColumns(columns);
    ASSERT_TRUE(IsConsistent(game.ctx));
    ASSERT_FALSE(LegalMoves(game.ctx).empty());
    EXPECT_FALSE(RuleOfThumbMove(game.ctx).has_value());
    const Hint hint = ChooseHint(game.ctx, nullptr, kNoSearch);
    EXPECT_EQ(hint.source, HintSource::kNone);
}

// In a pairing game the hint names cards that leave the table together:
// followed hint after hint, every set it names is taken, and where none is
// left it points at the stock.
TEST_F(HintTest, APairingGameIsPlayedOnByItsHints) {
    Deal(kElevens, "4");
    int sets = 0;
    for (int hintNumber = 0; hintNumber < 60; ++hintNumber) {
        const Hint hint = ChooseHint(game.ctx, nullptr, kNoSearch);
        if (hint.source == HintSource::kNone) break;
        if (hint.source != HintSource::kSelection) {
            ASSERT_EQ(hint.move.kind, MoveKind::kStock);
            ASSERT_TRUE(CarryOutCommand(game.ctx, game.play, {PlayVerb::kStock, 0, {}}));
            continue;
        }
        ASSERT_GE(hint.cards.size(), 2u);
        const std::size_t discarded = game.ctx.piles.mazzo[kSecondWasteIndex].size();
        for (const CardNumber card : hint.cards) {
            ASSERT_TRUE(game.ctx.deck.IsFaceUp(card));
            ASSERT_TRUE(CarryOutCommand(game.ctx, game.play, {PlayVerb::kPress, card, {}}));
        }
        EXPECT_EQ(game.ctx.piles.mazzo[kSecondWasteIndex].size(),
                  discarded + 3 * hint.cards.size());
        ++sets;
    }
    EXPECT_GT(sets, 5);
}

// Where the search finds a win within the hint's bound, the hints are the
// sets of that line: followed one after another, they win the deal.
TEST_F(HintTest, APyramidDealIsWonByFollowingItsHints) {
    Deal(kPyramid, "3");
    for (int hintNumber = 0; hintNumber < 200 && game.ctx.flags[Flag::kGameInProgress];
         ++hintNumber) {
        const Hint hint = ChooseHint(game.ctx, nullptr, kHintSearchLimits);
        if (hint.source != HintSource::kSelection) {
            ASSERT_EQ(hint.source, HintSource::kWinningLine);
            ASSERT_EQ(hint.move.kind, MoveKind::kStock);
            ASSERT_TRUE(CarryOutCommand(game.ctx, game.play, {PlayVerb::kStock, 0, {}}));
            continue;
        }
        // The stock's top card joins a pair by a press on the stock.
        for (const CardNumber card : hint.cards) {
            const bool onStock = card == TopCard(game.ctx.piles.mazzo[kStockIndex]);
            ASSERT_TRUE(CarryOutCommand(
                game.ctx, game.play,
                {onStock ? PlayVerb::kStock : PlayVerb::kPress, onStock ? 0 : card, {}}));
        }
    }
    EXPECT_FALSE(game.ctx.flags[Flag::kGameInProgress]);
    EXPECT_EQ(CardCount(game.ctx.piles.mazzo[kSecondWasteIndex]), 52);
}

// A hint names only cards a press reaches: never a card under the top of
// the waste, though it would make the sum.
class SelectionHintTest : public HintTest, public ::testing::WithParamInterface<int> {};

TEST_P(SelectionHintTest, EveryCardHintedIsOneThePlayerCanPress) {
    Deal(GetParam(), "7");
    int sets = 0;
    for (int hintNumber = 0; hintNumber < 200 && game.ctx.flags[Flag::kGameInProgress];
         ++hintNumber) {
        const Hint hint = ChooseHint(game.ctx, nullptr, kNoSearch);
        // With no set to take, the stock brings the next cards.
        if (hint.source != HintSource::kSelection) {
            if (!CarryOutCommand(game.ctx, game.play, {PlayVerb::kStock, 0, {}})) break;
            continue;
        }
        ++sets;
        for (const CardNumber card : hint.cards) {
            const std::vector<PlayCommand> legal = LegalCommands(game.ctx);
            const PlayCommand press{PlayVerb::kPress, card, {}};
            ASSERT_NE(std::find(legal.begin(), legal.end(), press), legal.end())
                << "hint " << hintNumber << " names card " << card;
            ASSERT_TRUE(CarryOutCommand(game.ctx, game.play, press));
        }
    }
    EXPECT_GT(sets, 2);
}

INSTANTIATE_TEST_SUITE_P(PairingGames, SelectionHintTest,
                         ::testing::Values(41, 43, 45, 49, kPyramid, 77, 194),
                         test::GameNumberName);

// A memory game is played by turning cards the hint does not weigh: it
// says it has none to give rather than that no move helps.
TEST_F(HintTest, AGameOfTurningCardsGivesNoHintRatherThanAWrongOne) {
    Deal(kFreeCell, "1");
    EXPECT_TRUE(HintsAvailable(game.ctx));
    game.ctx.rules.Set(rule::kFamily, FamilyCode(Family::kMemoryPairs));
    EXPECT_FALSE(HintsAvailable(game.ctx));
    EXPECT_EQ(ChooseHint(game.ctx, nullptr, kNoSearch).source, HintSource::kNotAvailable);
}

// Followed hint after hint in the gap games, the hint moves a card that
// was out of its sequence into a gap that takes it, and never takes apart
// what the rows have built from their start.
TEST_F(HintTest, GapHintsMoveCardsOutOfSequenceAndKeepTheBuiltRows) {
    constexpr int kGaps = 72;
    constexpr int kGapRing = 74;
    for (const int number : {kGaps, kGapRing}) {
        SCOPED_TRACE("game " + std::to_string(number));
        Deal(number, "3");
        int hints = 0;
        int builtBefore = 0;
        for (; hints < 40; ++hints) {
            const Hint hint = ChooseHint(game.ctx, nullptr, kNoSearch);
            if (hint.source == HintSource::kNone) break;
            ASSERT_EQ(hint.source, HintSource::kGapMove);
            const CardOrigin from = FindOrigin(game.ctx.piles, hint.gap.card);
            ASSERT_EQ(from.kind, OriginKind::kTableau);
            EXPECT_FALSE(InSequenceAt(game.ctx, {from.pile.index, from.slot}));
            ASSERT_TRUE(MoveIntoGap(game.ctx, hint.gap.card, hint.gap.to, false));
            EXPECT_TRUE(InSequenceAt(game.ctx, hint.gap.to) || number == kGapRing);
            int built = 0;
            for (int row = 0; row < UsedTableauPiles(game.ctx); ++row)
                built += BuiltFromStart(game.ctx, row);
            EXPECT_GE(built, builtBefore);
            builtBefore = built;
        }
        EXPECT_GT(hints, 3);
    }
}

TEST_F(HintTest, AHintNeverNamesAFaceDownCard) {
    for (const char* deal : {"1", "2", "3", "4", "5", "6", "7", "8"}) {
        Deal(kKlondike, deal);
        for (const SolveLimits limits : {kNoSearch, SolveLimits{.maxPositions = 20'000}}) {
            const Hint hint = ChooseHint(game.ctx, nullptr, limits);
            ASSERT_NE(hint.source, HintSource::kNone) << "deal " << deal;
            if (hint.move.kind == MoveKind::kCards) {
                EXPECT_TRUE(game.ctx.deck.IsFaceUp(hint.move.card)) << "deal " << deal;
            }
        }
    }
}

}  // namespace
}  // namespace vis
