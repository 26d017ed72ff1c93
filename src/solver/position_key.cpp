#include "solver/position_key.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/pair_verdicts.h"
#include "model/families.h"
#include "model/pile_counts.h"
#include "model/rule_index.h"

namespace vis {

namespace {

// Reserve rules that look at one reserve by its place.
constexpr std::array kPlaceBoundReserve = {
    reserve::kKingWhileFirstShort,
    reserve::kWhileFirstShort,
    reserve::kAsPartnerPile,
};

template <std::size_t N>
bool Contains(const std::array<int, N>& values, int value) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

// The rules at `first + i` are the same for every pile i in use.
bool SameForEvery(const GameContext& ctx, int first, int piles) {
    for (int i = 1; i < piles; ++i)
        if (ctx.rules[first + i] != ctx.rules[first]) return false;
    return true;
}

std::uint64_t Mix(std::uint64_t value) {
    value ^= value >> 33;
    value *= 0xff51afd7ed558ccdULL;
    value ^= value >> 33;
    value *= 0xc4ceb9fe1a85ec53ULL;
    value ^= value >> 33;
    return value;
}

// One pile with the face of each of its cards.
std::uint64_t PileDigest(const GameContext& ctx, const std::string& pile) {
    std::uint64_t digest = 0x9e3779b97f4a7c15ULL;
    const int count = CardCount(pile);
    for (int i = 0; i < count; ++i) {
        const CardNumber card = CardAt(pile, i);
        const std::uint64_t faced =
            static_cast<std::uint64_t>(card + 256) * 2 + (ctx.deck.IsFaceUp(card) ? 1 : 0);
        digest = Mix(digest ^ faced);
    }
    return digest;
}

// A pile by its count and its end cards.
std::uint64_t EndsDigest(const std::string& pile) {
    return Mix((static_cast<std::uint64_t>(CardCount(pile)) << 32) ^
               (static_cast<std::uint64_t>(BottomCard(pile) + 256) << 16) ^
               static_cast<std::uint64_t>(TopCard(pile) + 256));
}

// The `N` piles of a list, each by `digestAt(i)`, in order or the first
// `used` as a set.
template <std::size_t N, typename DigestAt>
std::uint64_t ListDigest(int used, bool anyOrder, DigestAt digestAt) {
    std::array<std::uint64_t, N> digests{};
    const auto count = static_cast<std::size_t>(std::clamp(used, 0, static_cast<int>(N)));
    for (std::size_t i = 0; i < N; ++i) digests[i] = digestAt(i);
    if (anyOrder) std::sort(digests.begin(), digests.begin() + static_cast<std::ptrdiff_t>(count));
    std::uint64_t digest = N;
    for (const std::uint64_t one : digests) digest = Mix(digest ^ one) + 0x632be59bd9b4e019ULL;
    return digest;
}

}  // namespace

PileSymmetry SymmetryOf(const GameContext& ctx) {
    PileSymmetry symmetry;
    const int reserves = UsedReserves(ctx);
    symmetry.reserves = reserves > 1 && SameForEvery(ctx, rule::kReserveRule, reserves) &&
                        SameForEvery(ctx, rule::kReserveStockDeal, reserves) &&
                        !Contains(kPlaceBoundReserve, ctx.rules[rule::kReserveRule]);
    const int tableau = UsedTableauPiles(ctx);
    const Family family = FamilyOf(ctx.rules[rule::kFamily]);
    // Families whose follow-ups and completion treat every tableau pile alike.
    const bool pilesAlike = family == Family::kStandard || family == Family::kAcesAlone;
    symmetry.tableau = tableau > 1 && pilesAlike && ctx.rules[rule::kStockWasteRestriction] == 0 &&
                       ctx.rules[rule::kGridColumns] <= 0 &&
                       SameForEvery(ctx, rule::kTableauEmpty, tableau) &&
                       SameForEvery(ctx, rule::kTableauDirection, tableau) &&
                       SameForEvery(ctx, rule::kTableauBuilding, tableau) &&
                       SameForEvery(ctx, rule::kTableauWrap, tableau) &&
                       SameForEvery(ctx, rule::kTableauStockDeal, tableau) &&
                       JudgesByTwoCardsAlone(ctx.rules[rule::kTableauBuilding]);
    const int lift = ctx.rules[rule::kFoundationLift];
    symmetry.foundationsByEnds = lift != lift::kFoundationCard &&
                                 lift != lift::kFoundationCardAboveBase &&
                                 lift != lift::kFoundationJoker;
    // The discard takes a card by its top alone, and gives none back.
    symmetry.discardByEnds = TraitsOf(ctx.rules[rule::kFamily]).discardsByRank;
    for (int i = 0; i < UsedFoundations(ctx); ++i)
        if (building::IsJokerFoundation(ctx.rules[rule::kFoundationBuilding + i]))
            symmetry.foundationsByEnds = false;
    // A stock that deals onto the piles by their place makes the order of
    // those piles count until it is empty.
    for (int i = 0; i < tableau; ++i)
        if (ctx.rules[rule::kTableauStockDeal + i] != 0) symmetry.stockDealsByPlace = true;
    for (int i = 0; i < reserves; ++i)
        if (ctx.rules[rule::kReserveStockDeal + i] != 0) symmetry.stockDealsByPlace = true;
    return symmetry;
}

std::uint64_t PositionKey(const GameContext& ctx, const PileSymmetry& symmetry) {
    // Without a limit on passes, the rules only ask whether the first pass
    // is over.
    const int pass = ctx.rules[rule::kPasses] == passes::kUnlimited
                         ? std::min<int>(ctx.game.passNumber, 2)
                         : ctx.game.passNumber;
    std::uint64_t key = Mix(static_cast<std::uint64_t>(pass) * 131 +
                            static_cast<std::uint64_t>(ctx.game.fillCounter));
    const auto whole = [&ctx](const auto& list) {
        return [&ctx, &list](std::size_t i) { return PileDigest(ctx, list[i]); };
    };
    const auto& mazzo = ctx.piles.mazzo;
    const auto& dest = ctx.piles.dest;
    key = Mix(key ^ ListDigest<kMazzoPileCount>(kMazzoPileCount, false, [&](std::size_t i) {
                  return i == kSecondWasteIndex && symmetry.discardByEnds
                             ? EndsDigest(mazzo[i])
                             : PileDigest(ctx, mazzo[i]);
              }));
    key =
        Mix(key ^ ListDigest<kDestPileCount>(UsedFoundations(ctx), false, [&](std::size_t i) {
                return symmetry.foundationsByEnds ? EndsDigest(dest[i]) : PileDigest(ctx, dest[i]);
            }));
    const bool placesCount = symmetry.stockDealsByPlace && !mazzo[kStockIndex].empty();
    key = Mix(key ^ ListDigest<kFilaPileCount>(UsedTableauPiles(ctx),
                                               symmetry.tableau && !placesCount,
                                               whole(ctx.piles.fila)));
    key =
        Mix(key ^ ListDigest<kAppoggPileCount>(UsedReserves(ctx), symmetry.reserves && !placesCount,
                                               whole(ctx.piles.appogg)));
    return key;
}

}  // namespace vis
