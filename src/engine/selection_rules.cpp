#include "engine/selection_rules.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "engine/rank_relations.h"
#include "model/families.h"
#include "model/rule_index.h"

namespace vis {

namespace {

using Cards = std::vector<CardNumber>;

// Grids of one card per tableau pile, read row by row.
constexpr int kNeighbourGridWidth = 5;
constexpr int kSuitGridWidth = 4;
constexpr int kPathGridWidth = 7;
constexpr int kPairRowsPiles = 21;  // three rows of seven
constexpr int kPairRowsDistance = 2;

constexpr int kTensTarget = 10;
constexpr int kFourteen = 14;
constexpr int kThirteen = 13;
constexpr int kEighteen = 18;
constexpr int kSetSize = 4;

SelectionVerdict Complete(bool complete) {
    return complete ? SelectionVerdict::kComplete : SelectionVerdict::kOpen;
}

int Size(const Cards& cards) {
    return static_cast<int>(cards.size());
}

int SumOfRanks(const Cards& cards) {
    int sum = 0;
    for (CardNumber card : cards) sum += RankOf(card);
    return sum;
}

bool AnyTwoOfOneRank(const Cards& cards) {
    std::array<bool, kKing + 1> seen{};
    for (CardNumber card : cards) {
        const int rank = RankOf(card);
        if (rank < kAce || rank > kKing) continue;
        if (seen[static_cast<std::size_t>(rank)]) return true;
        seen[static_cast<std::size_t>(rank)] = true;
    }
    return false;
}

// The tableau pile a card lies on, -1 when it lies elsewhere.
int TableauOf(const GameContext& ctx, CardNumber card) {
    const CardOrigin origin = SelectedCardOrigin(ctx.piles, card);
    return origin.kind == OriginKind::kTableau ? origin.pile.index : -1;
}

bool IsTopOfItsPile(const GameContext& ctx, CardNumber card) {
    const CardOrigin origin = SelectedCardOrigin(ctx.piles, card);
    return origin.kind != OriginKind::kTableau ||
           origin.slot == CardCount(ctx.piles.Pile(origin.pile)) - 1;
}

// The eight surrounding places of a grid `width` piles wide.
bool TouchInGrid(int a, int b, int width) {
    if (a < 0 || b < 0 || a == b) return false;
    return std::abs(a / width - b / width) <= 1 && std::abs(a % width - b % width) <= 1;
}

// At most two cards, the second of which must make the pair at once.
SelectionVerdict Pair(const Cards& cards, bool (*pairs)(const GameContext&, CardNumber, CardNumber),
                      const GameContext& ctx) {
    if (Size(cards) > 2) return SelectionVerdict::kRefused;
    if (Size(cards) < 2) return SelectionVerdict::kOpen;
    return pairs(ctx, cards[0], cards[1]) ? SelectionVerdict::kComplete
                                          : SelectionVerdict::kRefused;
}

// At most two cards; open until their ranks reach `target` (one card may
// reach it alone).
SelectionVerdict TwoToSum(const Cards& cards, int target) {
    if (Size(cards) > 2) return SelectionVerdict::kRefused;
    return Complete(SumOfRanks(cards) == target);
}

// Tens to Kings go by fours of a rank; the lower cards add up to the
// target: two of them for ten, any number for any other target.
SelectionVerdict FoursOrSum(const Cards& cards, int target) {
    int highRank = 0;
    int lowCount = 0;
    for (CardNumber card : cards) {
        const int rank = RankOf(card);
        if (rank < kTensTarget) {
            ++lowCount;
            continue;
        }
        if (highRank != 0 && rank != highRank) return SelectionVerdict::kRefused;
        highRank = rank;
    }
    if (highRank != 0) {
        if (lowCount > 0) return SelectionVerdict::kRefused;
        return Complete(Size(cards) == kSetSize);
    }
    if (target == kTensTarget) return TwoToSum(cards, target);
    return Complete(SumOfRanks(cards) == target);
}

// The lower cards go by pairs (or one card) adding up to `target`; the
// ranks from `setFrom` to the King go as one set of one card each.
SelectionVerdict PairSumOrSet(const Cards& cards, int setFrom, int target) {
    int lowCount = 0;
    int setCount = 0;
    for (CardNumber card : cards) (RankOf(card) < setFrom ? lowCount : setCount) += 1;
    if (lowCount > 0 && setCount > 0) return SelectionVerdict::kRefused;
    if (setCount > 0) {
        if (AnyTwoOfOneRank(cards)) return SelectionVerdict::kRefused;
        return Complete(setCount == kKing - setFrom + 1);
    }
    return TwoToSum(cards, target);
}

// An Ace alone, or one court card with three cards from two to ten that add
// up to eighteen.
SelectionVerdict AceOrEighteen(const Cards& cards) {
    int courts = 0;
    int lower = 0;
    int lowerSum = 0;
    bool ace = false;
    for (CardNumber card : cards) {
        const int rank = RankOf(card);
        ace = ace || rank == kAce;
        if (rank >= kJack) {
            ++courts;
        } else {
            ++lower;
            lowerSum += rank;
        }
    }
    if (Size(cards) > kSetSize || courts > 1 || lower >= kSetSize || AnyTwoOfOneRank(cards) ||
        (ace && Size(cards) > 1))
        return SelectionVerdict::kRefused;
    if (ace) return SelectionVerdict::kComplete;
    return Complete(courts == 1 && lower == 3 && lowerSum == kEighteen);
}

bool SameRankTouching(const GameContext& ctx, CardNumber a, CardNumber b) {
    return RankOf(a) == RankOf(b) &&
           TouchInGrid(TableauOf(ctx, a), TableauOf(ctx, b), kNeighbourGridWidth);
}

bool SameRank(const GameContext&, CardNumber a, CardNumber b) {
    return RankOf(a) == RankOf(b);
}

bool SameSuitInLine(const GameContext& ctx, CardNumber a, CardNumber b) {
    const int i = TableauOf(ctx, a);
    const int j = TableauOf(ctx, b);
    if (SuitIndex(a) != SuitIndex(b) || i < 0 || j < 0) return false;
    return i / kSuitGridWidth == j / kSuitGridWidth || i % kSuitGridWidth == j % kSuitGridWidth;
}

bool SameRankTwoApart(const GameContext& ctx, CardNumber a, CardNumber b) {
    const int i = TableauOf(ctx, a);
    const int j = TableauOf(ctx, b);
    return RankOf(a) == RankOf(b) && i >= 0 && j >= 0 && i < kPairRowsPiles && j < kPairRowsPiles &&
           std::abs(i - j) == kPairRowsDistance;
}

SelectionVerdict TopPairs(const GameContext& ctx, const Cards& cards) {
    for (CardNumber card : cards)
        if (!IsTopOfItsPile(ctx, card)) return SelectionVerdict::kRefused;
    return Pair(cards, SameRank, ctx);
}

SelectionVerdict SuitPairs(const GameContext& ctx, const Cards& cards) {
    for (CardNumber card : cards)
        if (RankOf(card) == kAce) return SelectionVerdict::kRefused;
    return Pair(cards, SameSuitInLine, ctx);
}

SelectionVerdict FaceUpPairsTwoApart(const GameContext& ctx, const Cards& cards) {
    for (CardNumber card : cards)
        if (!ctx.deck.IsFaceUp(card)) return SelectionVerdict::kRefused;
    return Pair(cards, SameRankTwoApart, ctx);
}

// A path from the first column of the grid to its last, each card touching
// the one before and one rank from it at most (King and Ace one apart).
SelectionVerdict PathThroughGrid(const GameContext& ctx, const Cards& cards) {
    constexpr int kLastColumn = kPathGridWidth - 1;
    for (int k = 0; k < Size(cards); ++k) {
        const int pile = TableauOf(ctx, cards[static_cast<std::size_t>(k)]);
        if (pile < 0) return SelectionVerdict::kRefused;
        const int column = pile % kPathGridWidth;
        if (k == 0) {
            if (column != 0) return SelectionVerdict::kRefused;
            continue;
        }
        const CardNumber before = cards[static_cast<std::size_t>(k - 1)];
        const CardNumber card = cards[static_cast<std::size_t>(k)];
        const int rank = RankOf(card);
        const bool continues = TouchInGrid(TableauOf(ctx, before), pile, kPathGridWidth) &&
                               (rank == RankOf(before) || IsOneApartWrapping(RankOf(before), rank));
        if (!continues || column == 0) return SelectionVerdict::kRefused;
        // Only the newest card may reach the last column: it ends the path.
        if (column == kLastColumn && k != Size(cards) - 1) return SelectionVerdict::kRefused;
    }
    const int lastPile = cards.empty() ? -1 : TableauOf(ctx, cards.back());
    return Complete(Size(cards) >= 2 && lastPile % kPathGridWidth == kLastColumn);
}

// The raw entries of the row (tableau pile 1), "000" separators included.
std::vector<CardNumber> RowEntries(const GameContext& ctx) {
    return CardsOf(ctx.piles.fila[0]);
}

// Where each selected card stands among the row's cards (gaps skipped),
// sorted; -1 for a card not in the row.
std::vector<int> RowPlaces(const GameContext& ctx, const Cards& cards) {
    std::vector<int> places;
    const std::vector<CardNumber> row = RowEntries(ctx);
    for (CardNumber card : cards) {
        int place = -1;
        int seen = 0;
        for (CardNumber entry : row) {
            if (entry == 0) continue;
            if (entry == card) place = seen;
            ++seen;
        }
        places.push_back(place);
    }
    std::sort(places.begin(), places.end());
    return places;
}

// The selected cards make one unbroken stretch of the row.
bool NextToEachOther(const GameContext& ctx, const Cards& cards) {
    const std::vector<int> places = RowPlaces(ctx, cards);
    if (places.empty() || places.front() < 0) return false;
    for (std::size_t k = 1; k < places.size(); ++k)
        if (places[k] != places[k - 1] + 1) return false;
    return true;
}

// Court cards count ten.
int PipValue(CardNumber card) {
    return std::min(RankOf(card), kTensTarget);
}

SelectionVerdict RowTens(const GameContext& ctx, const Cards& cards) {
    int sum = 0;
    for (CardNumber card : cards) sum += PipValue(card);
    return Complete(Size(cards) >= 2 && NextToEachOther(ctx, cards) &&
                    (sum == 10 || sum == 20 || sum == 30));
}

SelectionVerdict RowSevens(const GameContext& ctx, const Cards& cards) {
    if (!NextToEachOther(ctx, cards)) return SelectionVerdict::kRefused;
    const int sum = SumOfRanks(cards);
    return Complete(sum > 0 && sum % 7 == 0);
}

// One card, or two side by side, between two cards of one rank or one suit
// (the row's neighbours of the selected stretch).
SelectionVerdict BetweenMatching(const GameContext& ctx, const Cards& cards, bool royalCouple) {
    constexpr CardNumber kQueenOfHearts = 12;
    constexpr CardNumber kKingOfHearts = 13;
    if (Size(cards) > 2 || !NextToEachOther(ctx, cards)) return SelectionVerdict::kRefused;
    if (royalCouple)
        for (CardNumber card : cards)
            if (card == kQueenOfHearts || card == kKingOfHearts) return SelectionVerdict::kRefused;
    const std::vector<CardNumber> row = RowEntries(ctx);
    int first = static_cast<int>(row.size());
    int last = -1;
    for (int at = 0; at < static_cast<int>(row.size()); ++at)
        if (std::find(cards.begin(), cards.end(), row[static_cast<std::size_t>(at)]) !=
            cards.end()) {
            first = std::min(first, at);
            last = std::max(last, at);
        }
    const int before = first - 2;
    const int after = last + 2;
    if (before < 0 || after >= static_cast<int>(row.size())) return SelectionVerdict::kOpen;
    const CardNumber a = row[static_cast<std::size_t>(before)];
    const CardNumber b = row[static_cast<std::size_t>(after)];
    if (a <= 0 || b <= 0) return SelectionVerdict::kOpen;
    return Complete(RankOf(a) == RankOf(b) || SuitIndex(a) == SuitIndex(b));
}

// One court card whose rank is the sum of the other cards, all side by side.
SelectionVerdict CourtIsTheSum(const GameContext& ctx, const Cards& cards) {
    int courts = 0;
    int courtRank = 0;
    int others = 0;
    for (std::size_t k = 0; k < cards.size(); ++k) {
        const int rank = RankOf(cards[k]);
        if (rank < kJack) {
            others += rank;
            continue;
        }
        if (k == 0 || courts > 0) return SelectionVerdict::kRefused;
        ++courts;
        courtRank = rank;
    }
    // A court card waiting on a foundation joins the sum from off the row;
    // the row's cards must still lie side by side.
    Cards inRow;
    for (CardNumber card : cards)
        if (RowPlaces(ctx, {card}).front() >= 0) inRow.push_back(card);
    return Complete(courts == 1 && others == courtRank && !inRow.empty() &&
                    inRow.size() + 1 >= cards.size() && NextToEachOther(ctx, inRow));
}

}  // namespace

bool IsSelectionGame(const GameRules& rules) {
    return rules[rule::kSelectionGame] != 0 || TraitsOf(rules[rule::kFamily]).selectsOnTableau;
}

std::vector<CardNumber> SelectedCards(const PileLists& piles) {
    return CardsOf(piles.dest[0]);
}

CardOrigin SelectedCardOrigin(const PileLists& piles, CardNumber card) {
    constexpr std::array kOwnPiles = {PileList::Mazzo, PileList::Fila, PileList::Dest,
                                      PileList::Appogg};
    for (PileList list : kOwnPiles)
        for (int i = list == PileList::Dest ? 1 : 0; i < PileCount(list); ++i) {
            const CardOrigin origin = OriginOn(piles, {list, i}, card);
            if (origin.kind != OriginKind::kNone) return origin;
        }
    return {};
}

SelectionVerdict JudgeSelection(const GameContext& ctx, const std::vector<CardNumber>& cards) {
    if (cards.empty()) return SelectionVerdict::kOpen;
    const int target = ctx.rules[rule::kSelectionGame];
    switch (FamilyOf(ctx.rules[rule::kFamily])) {
        case Family::kSumFifteen:
            return FoursOrSum(cards, target);
        case Family::kSumFourteen:
            return Size(cards) > 2 ? SelectionVerdict::kRefused
                                   : Complete(Size(cards) == 2 && SumOfRanks(cards) == kFourteen);
        case Family::kPyramid:
            return TwoToSum(cards, kThirteen);
        case Family::kSumTarget:
            return TwoToSum(cards, target);
        case Family::kNeighbourPairs:
            return Pair(cards, SameRankTouching, ctx);
        case Family::kTopPairs:
        case Family::kTopPairsWithWaste:
            return TopPairs(ctx, cards);
        case Family::kElevens:
        case Family::kElevensFaceUp:
            return PairSumOrSet(cards, kJack, kJack);
        case Family::kEighteens:
            return AceOrEighteen(cards);
        case Family::kNines:
            return PairSumOrSet(cards, kTensTarget, kTensTarget - 1);
        case Family::kFaceUpPairs:
            return Pair(cards, SameRank, ctx);
        case Family::kPathThroughGrid:
            return PathThroughGrid(ctx, cards);
        case Family::kSuitInLine:
            return SuitPairs(ctx, cards);
        case Family::kRowTens:
            return RowTens(ctx, cards);
        case Family::kBetweenSameSuits:
            return BetweenMatching(ctx, cards, false);
        case Family::kQueenAndKing:
            return BetweenMatching(ctx, cards, true);
        case Family::kCountedDrops:
            return RowSevens(ctx, cards);
        case Family::kEmptyFoundations:
            return CourtIsTheSum(ctx, cards);
        case Family::kDiscardAll:
            return FaceUpPairsTwoApart(ctx, cards);
        default:
            return Complete(SumOfRanks(cards) == target);
    }
}

}  // namespace vis
