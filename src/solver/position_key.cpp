#include "solver/position_key.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/pair_verdicts.h"
#include "model/families.h"
#include "model/pile_counts.h"
#include "model/rule_index.h"
#include "solver/digest_mix.h"
#include "solver/waste_reach.h"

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

// One pile with the face of each of its cards. Each card costs one
// multiplication, the pile one full mix at the end: the search digests
// every pile of every position it meets.
std::uint64_t PileDigest(const GameContext& ctx, const std::string& pile) {
    std::uint64_t digest = kDigestSpread;
    const int count = CardCount(pile);
    for (int i = 0; i < count; ++i) {
        const CardNumber card = CardAt(pile, i);
        const std::uint64_t faced =
            static_cast<std::uint64_t>(card + 256) * 2 + (ctx.deck.IsFaceUp(card) ? 1 : 0);
        digest = (digest ^ faced) * kDigestSpread;
    }
    return MixDigest(digest ^ static_cast<std::uint64_t>(count));
}

// A pile by its count and its end cards.
std::uint64_t EndsDigest(const std::string& pile) {
    return MixDigest((static_cast<std::uint64_t>(CardCount(pile)) << 32) ^
                     (static_cast<std::uint64_t>(BottomCard(pile) + 256) << 16) ^
                     static_cast<std::uint64_t>(TopCard(pile) + 256));
}

// The `used` piles of a list of `N`, each by `digestAt(i)`, in order or as
// a set (piles beyond those in use stay empty). The pile digests are well
// mixed, so their sum serves as the digest of a set.
template <std::size_t N, typename DigestAt>
std::uint64_t ListDigest(int used, bool anyOrder, DigestAt digestAt) {
    const auto count = static_cast<std::size_t>(std::clamp(used, 0, static_cast<int>(N)));
    std::uint64_t digest = N;
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint64_t one = digestAt(i);
        digest = anyOrder ? digest + one : (digest ^ one) * kDigestSpread;
    }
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
                       !gap_fill::FillsByPlace(ctx.rules[rule::kAutoFillTableau]) &&
                       !gathering::RedealReadsPilesInOrder(ctx.rules[rule::kGatheringRedeal]) &&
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
    // The waste's reach is asked only where the stock turns without end.
    symmetry.stockGoesRound = WasteReachApplies(ctx);
    return symmetry;
}

namespace {

constexpr PileRef kStock{PileList::Mazzo, kStockIndex};
constexpr PileRef kWaste{PileList::Mazzo, kWasteIndex};

// Whether the stock and waste lie as the presses leave them somewhere on
// their round from a full stock: an empty stock, or a full one less whole
// presses. Every such state reaches every other by presses alone.
bool OnTheRound(const GameContext& ctx) {
    const int stock = CardCount(ctx.piles.Pile(kStock));
    const int all = stock + CardCount(ctx.piles.Pile(kWaste));
    const int perPress = ctx.rules[rule::kCardsPerPress];
    // A waste of one card is not turned over.
    return all >= 2 && perPress >= 1 && (stock == 0 || (all - stock) % perPress == 0);
}

// The stock and the waste as one, in the order the presses deal them: the
// waste from its bottom, then the stock from its top. The presses keep this
// order, and the faces there follow from the pile each card lies on.
std::uint64_t RoundDigest(const GameContext& ctx) {
    std::uint64_t digest = kDigestSpread;
    const auto add = [&](CardNumber card) {
        digest = (digest ^ static_cast<std::uint64_t>(card + 256)) * kDigestSpread;
    };
    const std::string& waste = ctx.piles.Pile(kWaste);
    const std::string& stock = ctx.piles.Pile(kStock);
    for (int i = 0; i < CardCount(waste); ++i) add(CardAt(waste, i));
    for (int i = CardCount(stock); i-- > 0;) add(CardAt(stock, i));
    return MixDigest(digest);
}

std::uint64_t DigestOfPile(const GameContext& ctx, const PileSymmetry& symmetry, PileRef pile) {
    const std::string& text = ctx.piles.Pile(pile);
    const bool byEnds =
        (pile.list == PileList::Dest && symmetry.foundationsByEnds) ||
        (pile.list == PileList::Mazzo && pile.index == kSecondWasteIndex && symmetry.discardByEnds);
    return byEnds ? EndsDigest(text) : PileDigest(ctx, text);
}

// The key from the digest of each pile, `digestOf(PileRef)`.
template <typename DigestOf>
std::uint64_t ComposeKey(const GameContext& ctx, const PileSymmetry& symmetry, DigestOf digestOf) {
    const bool round = symmetry.stockGoesRound && OnTheRound(ctx);
    // Without a limit on passes, the rules only ask whether the first pass
    // is over; where the stock goes round, nothing asks.
    const int pass = ctx.rules[rule::kPasses] != passes::kUnlimited
                         ? ctx.game.passNumber
                         : (symmetry.stockGoesRound ? 0 : std::min<int>(ctx.game.passNumber, 2));
    // Nothing there reads the fill phase either.
    const int fill = symmetry.stockGoesRound ? 0 : ctx.game.fillCounter;
    std::uint64_t key =
        MixDigest(static_cast<std::uint64_t>(pass) * 131 + static_cast<std::uint64_t>(fill));
    const auto of = [&digestOf](PileList list) {
        return [&digestOf, list](std::size_t i) {
            return digestOf(PileRef{list, static_cast<int>(i)});
        };
    };
    const auto stockAndWaste = [&](std::size_t i) -> std::uint64_t {
        if (!round || i == static_cast<std::size_t>(kSecondWasteIndex))
            return digestOf(PileRef{PileList::Mazzo, static_cast<int>(i)});
        return i == static_cast<std::size_t>(kStockIndex) ? RoundDigest(ctx) : kDigestSpread;
    };
    key = MixDigest(key ^ ListDigest<kMazzoPileCount>(kMazzoPileCount, false, stockAndWaste));
    key = MixDigest(key ^
                    ListDigest<kDestPileCount>(UsedFoundations(ctx), false, of(PileList::Dest)));
    const bool placesCount = symmetry.stockDealsByPlace && !ctx.piles.mazzo[kStockIndex].empty();
    key = MixDigest(key ^ ListDigest<kFilaPileCount>(UsedTableauPiles(ctx),
                                                     symmetry.tableau && !placesCount,
                                                     of(PileList::Fila)));
    key = MixDigest(key ^ ListDigest<kAppoggPileCount>(UsedReserves(ctx),
                                                       symmetry.reserves && !placesCount,
                                                       of(PileList::Appogg)));
    return key;
}

constexpr int kStoredPiles = kMazzoPileCount + kDestPileCount + kFilaPileCount + kAppoggPileCount;

// Each stored pile's place in one array.
int SlotOf(PileRef pile) {
    switch (pile.list) {
        case PileList::Mazzo:
            return pile.index;
        case PileList::Dest:
            return kMazzoPileCount + pile.index;
        case PileList::Fila:
            return kMazzoPileCount + kDestPileCount + pile.index;
        case PileList::Appogg:
            break;
    }
    return kMazzoPileCount + kDestPileCount + kFilaPileCount + pile.index;
}

}  // namespace

std::uint64_t PositionKey(const GameContext& ctx, const PileSymmetry& symmetry) {
    return ComposeKey(ctx, symmetry,
                      [&](PileRef pile) { return DigestOfPile(ctx, symmetry, pile); });
}

KeptPileDigests::KeptPileDigests(const PileSymmetry& symmetry)
    : symmetry_(symmetry), digests_(kStoredPiles, 0), stale_(kStoredPiles, 1) {}

void KeptPileDigests::Touched(const AppliedMove& applied) {
    // A card turned may lie on any pile: every digest is made afresh.
    if (applied.turnedCount > 0) {
        std::fill(stale_.begin(), stale_.end(), 1);
        return;
    }
    for (int i = 0; i < applied.transferCount; ++i) {
        const AppliedMove::Transfer& transfer = applied.transfers[static_cast<std::size_t>(i)];
        for (const PileRef pile : {transfer.from, transfer.to})
            if (IsStoredPile(pile)) stale_[static_cast<std::size_t>(SlotOf(pile))] = 1;
    }
}

std::uint64_t KeptPileDigests::Key(const GameContext& ctx) {
    return ComposeKey(ctx, symmetry_, [&](PileRef pile) {
        const auto slot = static_cast<std::size_t>(SlotOf(pile));
        if (stale_[slot] != 0) {
            digests_[slot] = DigestOfPile(ctx, symmetry_, pile);
            stale_[slot] = 0;
        }
        return digests_[slot];
    });
}

}  // namespace vis
