/*
 * Finds a card's pile and slot by walking a fixed search table, and cuts a card or run out of its
 * pile's text. A pile is a string of three-character card codes. FindOrigin and OriginOn both
 * produce a CardOrigin, and TakeOutCards consumes it. Some tableau layouts keep "000" placeholders
 * instead of shrinking the pile.
 */
#include "engine/card_removal.h"

#include <array>

#include "model/families.h"
#include "model/rule_index.h"

namespace vis {

namespace {

// The tableau-fan rule value that KeepsGaps treats as side-by-side rows.
constexpr int kSideBySideFan = 4;

// Covers `count` piles of `list` from index `first`, all reported with `kind`.
struct SearchStep {
    PileList list;
    int first;
    int count;
    OriginKind kind;
};

// The order in which a card's pile is looked for.
constexpr std::array<SearchStep, 6> kSearchOrder = {{
    {PileList::Mazzo, kWasteIndex, 1, OriginKind::kWaste},
    {PileList::Fila, 0, kFilaPileCount, OriginKind::kTableau},
    {PileList::Dest, 0, kDestPileCount, OriginKind::kFoundation},
    {PileList::Mazzo, kStockIndex, 1, OriginKind::kStock},
    {PileList::Mazzo, kSecondWasteIndex, 1, OriginKind::kSecondWaste},
    {PileList::Appogg, 0, kAppoggPileCount, OriginKind::kReserve},
}};

}  // namespace

CardOrigin FindOrigin(const PileLists& piles, CardNumber card) {
    // Gaps, absent numbers and out-of-range numbers get the default origin, kind kNone.
    if (card <= 0 || card > kLastCard) return {};
    for (const SearchStep& step : kSearchOrder) {
        for (int i = step.first; i < step.first + step.count; ++i) {
            const PileRef pile{step.list, i};
            const int slot = FindCard(piles.Pile(pile), card);
            // The first match in search order wins, so a card on the waste is never reported from
            // the tableau.
            if (slot >= 0) return {step.kind, pile, slot};
        }
    }
    return {};
}

CardOrigin OriginOn(const PileLists& piles, PileRef pile, CardNumber card) {
    // A non-positive card gets slot -1 without searching.
    const int slot = card > 0 ? FindCard(piles.Pile(pile), card) : -1;
    if (slot < 0) return {};
    // The kind comes from whichever search step's index range covers the pile. A pile outside
    // every range yields kNone even when the card is on it.
    for (const SearchStep& step : kSearchOrder)
        if (step.list == pile.list && pile.index >= step.first &&
            pile.index < step.first + step.count)
            return {step.kind, pile, slot};
    return {};
}

bool KeepsGaps(const GameContext& ctx, PileRef pile) {
    if (pile.list != PileList::Fila) return false;
    return ctx.rules[rule::kTableauFan] == kSideBySideFan ||
           TraitsOf(ctx.rules[rule::kFamily]).turnsCardsInPairs;
}

std::vector<CardNumber> TakeOutCards(GameContext& ctx, const CardOrigin& origin, bool run) {
    std::vector<CardNumber> taken;
    if (origin.kind == OriginKind::kNone) return taken;
    std::string& pile = ctx.piles.Pile(origin.pile);
    // With `run`, the cut reaches the top: slot 2 of a five-card pile takes slots 2, 3 and 4.
    const int last = run ? CardCount(pile) - 1 : origin.slot;
    for (int slot = origin.slot; slot <= last; ++slot) taken.push_back(CardAt(pile, slot));

    // Each card is three characters wide, so slot 2 starts at character 6, and three cards span 9
    // characters.
    const auto from = static_cast<std::size_t>(origin.slot) * 3;
    const auto length = taken.size() * 3;
    // Gaps keep the pile's length, so the slots of the cards left on it do not shift.
    if (KeepsGaps(ctx, origin.pile))
        pile.replace(from, length, std::string(length, '0'));
    else
        pile.erase(from, length);
    return taken;
}

}  // namespace vis
