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

// Piles in a list, in order or as a set.
template <std::size_t N>
std::uint64_t ListDigest(const GameContext& ctx, const std::array<std::string, N>& list, int used,
                         bool anyOrder) {
    std::array<std::uint64_t, N> digests{};
    const auto count = static_cast<std::size_t>(std::clamp(used, 0, static_cast<int>(N)));
    for (std::size_t i = 0; i < N; ++i) digests[i] = PileDigest(ctx, list[i]);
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
    symmetry.tableau = tableau > 1 && FamilyOf(ctx.rules[rule::kFamily]) == Family::kStandard &&
                       ctx.rules[rule::kStockWasteRestriction] == 0 &&
                       ctx.rules[rule::kGridColumns] <= 0 &&
                       SameForEvery(ctx, rule::kTableauEmpty, tableau) &&
                       SameForEvery(ctx, rule::kTableauDirection, tableau) &&
                       SameForEvery(ctx, rule::kTableauBuilding, tableau) &&
                       SameForEvery(ctx, rule::kTableauWrap, tableau) &&
                       SameForEvery(ctx, rule::kTableauStockDeal, tableau) &&
                       JudgesByTwoCardsAlone(ctx.rules[rule::kTableauBuilding]);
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
    key = Mix(key ^ ListDigest(ctx, ctx.piles.mazzo, kMazzoPileCount, false));
    key = Mix(key ^ ListDigest(ctx, ctx.piles.dest, UsedFoundations(ctx), false));
    key = Mix(key ^ ListDigest(ctx, ctx.piles.fila, UsedTableauPiles(ctx), symmetry.tableau));
    key = Mix(key ^ ListDigest(ctx, ctx.piles.appogg, UsedReserves(ctx), symmetry.reserves));
    return key;
}

}  // namespace vis
