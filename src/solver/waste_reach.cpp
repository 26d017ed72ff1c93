#include "solver/waste_reach.h"

#include <algorithm>
#include <array>
#include <bitset>

#include "engine/legal_moves.h"
#include "model/families.h"
#include "model/pile_counts.h"
#include "model/rule_index.h"

namespace vis {

namespace {

constexpr PileRef kStock{PileList::Mazzo, kStockIndex};
constexpr PileRef kWaste{PileList::Mazzo, kWasteIndex};

// Building codes that look at the stock, the waste or the pass: with them
// a press changes what other moves may do.
constexpr std::array kCodesReadingStock = {
    building::kAfterStockAndWaste,
    building::kEmptyWhileStockEmpty,
    building::kDealCounterRank,
    building::kOneApartWrappingWhileStockEmpty,
    building::kSameSuitUpWhileWasteEmpty,
    building::kSameColourUpWithWasteCard,
    building::kFourFoundationsAce,
    building::kFourFoundationsKing,
    building::kKingOpensRow,
    building::kKingOpensRowDown,
    building::kCourtCardsOpenFoundations,
    building::kSameSuitSplitInFirstPass,
};

bool AnyCodeReadsStock(const GameContext& ctx, int firstRule, int piles) {
    for (int i = 0; i < piles; ++i)
        if (std::find(kCodesReadingStock.begin(), kCodesReadingStock.end(),
                      ctx.rules[firstRule + i]) != kCodesReadingStock.end())
            return true;
    return false;
}

// Room kept in a step's record for the card move after the presses: the
// card laid, completed sequences sent off, exposed cards turned up.
constexpr int kTurnsForTheMove = 64;

const Move kPress = Move::Stock(StockOperation::kToWaste);

constexpr int kCardsInOneDeck = 52;

}  // namespace

bool WasteReachApplies(const GameContext& ctx) {
    const GameRules& rules = ctx.rules;
    const Family family = FamilyOf(rules[rule::kFamily]);
    if (family != Family::kStandard && family != Family::kAcesAlone) return false;
    // Where the passes are counted, each turn of the stock spends one, and
    // the search does better turning it a press at a time.
    if (rules[rule::kPasses] != passes::kUnlimited) return false;
    // With two decks the cards a press can reach are too many at every
    // position: the search loses itself among them.
    if (rules[rule::kDeckSize] > kCardsInOneDeck) return false;
    if (!PlaysPurely(ctx) || rules[rule::kHasWaste] != 1 || rules[rule::kCardsPerPress] < 1 ||
        rules[rule::kStockWaitsForWaste] != 0 || rules[rule::kWasteBuilds] != 0 ||
        rules[rule::kStockWasteRestriction] != 0 || rules[rule::kFillPhase] != 0 ||
        gap_fill::FillsFromStockOrWaste(rules[rule::kAutoFillTableau]) ||
        rules[rule::kGatheringRedeal] != gathering::kNone)
        return false;
    for (int i = 0; i < UsedReserves(ctx); ++i)
        if (rules[rule::kReserveRule + i] == reserve::kWasteCardOnly) return false;
    return !AnyCodeReadsStock(ctx, rule::kFoundationBuilding, UsedFoundations(ctx)) &&
           !AnyCodeReadsStock(ctx, rule::kTableauBuilding, UsedTableauPiles(ctx));
}

bool AppendWasteReach(GameContext& ctx, std::vector<SearchStep>& out) {
    // One record a press, taken back newest first.
    thread_local std::vector<AppliedMove> presses;
    thread_local std::vector<Move> moves;
    // The presses change no pile the waste's cards go to.
    thread_local std::vector<DropTarget> targets;
    ViewDropTargets(ctx, targets);
    // The stock and the waste keep the cards' order between them as the
    // presses go: the cards in the stock tell each state.
    std::bitset<kLastCard + 2> reached;
    const auto stockCards = [&] {
        return static_cast<std::size_t>(std::min(CardCount(ctx.piles.Pile(kStock)), kLastCard + 1));
    };
    reached.set(stockCards());
    bool whole = true;
    int made = 0;
    int turns = 0;  // as the step's one record will note them
    while (true) {
        if (presses.size() <= static_cast<std::size_t>(made)) presses.resize(made + 1);
        AppliedMove& press = presses[static_cast<std::size_t>(made)];
        if (!ApplyMove(ctx, kPress, press)) break;
        ++made;
        turns += press.turnedCount;
        if (turns + kTurnsForTheMove > AppliedMove::kMostTurns) {
            whole = false;
            break;
        }
        if (reached.test(stockCards())) break;
        reached.set(stockCards());
        moves.clear();
        AppendLegalMovesFrom(ctx, kWaste, targets, moves);
        for (const Move& move : moves) out.push_back({move, made});
    }
    while (made > 0) TakeBack(ctx, presses[static_cast<std::size_t>(--made)]);
    return whole;
}

bool ApplyStep(GameContext& ctx, const SearchStep& step, AppliedMove& applied) {
    if (step.presses == 0) return ApplyMove(ctx, step.move, applied);
    if (!ApplyPresses(ctx, step.presses, applied)) return false;
    if (ApplyFurtherMove(ctx, step.move, applied)) return true;
    TakeBack(ctx, applied);
    return false;
}

void AppendPlayerMoves(const SearchStep& step, std::vector<Move>& line) {
    line.insert(line.end(), static_cast<std::size_t>(step.presses), kPress);
    line.push_back(step.move);
}

}  // namespace vis
