/*
 * Converts between signed location codes and pile references, and finds which pile holds a card.
 * CardLocation with a known pile turns that pile straight into its code. Without one, it scans the
 * stock, the waste, every foundation, then only the tableau piles and reserves in use, and returns
 * the first match. IsTopCard and IsCourtCard answer per-card questions for the move rules.
 */
#include "engine/card_location.h"

#include <algorithm>

#include "engine/table_queries.h"
#include "model/rule_index.h"

namespace vis {

std::optional<PileRef> PileAtLocation(int location) {
    if (location == kLocationStock) return PileRef{PileList::Mazzo, kStockIndex};
    if (location == kLocationWaste) return PileRef{PileList::Mazzo, kWasteIndex};
    // Inverts FoundationLocation: code -3 gives foundation index 2.
    if (IsFoundationLocation(location)) return PileRef{PileList::Dest, -1 - location};
    // Code 1 is tableau index 0.
    if (IsTableauLocation(location)) return PileRef{PileList::Fila, location - 1};
    // Inverts ReserveLocation: code -23 gives reserve index 2.
    if (IsReserveLocation(location)) return PileRef{PileList::Appogg, -21 - location};
    return std::nullopt;
}

int CardLocation(const GameContext& ctx, CardNumber card, std::optional<PileRef> known) {
    return known ? LocationOfPile(*known) : CardLocation(ctx, card);
}

int CardLocation(const GameContext& ctx, CardNumber card) {
    const PileLists& piles = ctx.piles;
    if (FindCard(piles.mazzo[kStockIndex], card) >= 0) return kLocationStock;
    if (FindCard(piles.mazzo[kWasteIndex], card) >= 0) return kLocationWaste;
    for (int i = 0; i < kDestPileCount; ++i)
        if (FindCard(piles.dest[static_cast<std::size_t>(i)], card) >= 0)
            return FoundationLocation(i);
    // Only the piles in use are searched, so a card lying on an unused pile reports nowhere.
    for (int i = 0; i < UsedTableauPiles(ctx); ++i)
        if (FindCard(piles.fila[static_cast<std::size_t>(i)], card) >= 0) return TableauLocation(i);
    for (int i = 0; i < UsedReserves(ctx); ++i)
        if (FindCard(piles.appogg[static_cast<std::size_t>(i)], card) >= 0)
            return ReserveLocation(i);
    return kLocationNowhere;
}

bool IsTopCard(const GameContext& ctx, CardNumber card) {
    for (int i = 0; i < UsedTableauPiles(ctx); ++i) {
        const std::string& pile = ctx.piles.fila[static_cast<std::size_t>(i)];
        // Empty piles are skipped before TopCard is asked.
        if (!pile.empty() && TopCard(pile) == card) return true;
    }
    for (int i = 0; i < UsedReserves(ctx); ++i) {
        const std::string& pile = ctx.piles.appogg[static_cast<std::size_t>(i)];
        if (!pile.empty() && TopCard(pile) == card) return true;
    }
    return false;
}

bool IsCourtCard(CardNumber card) {
    // Gaps, absent cards and jokers are rejected before RankOf sees them.
    if (card < 1 || card >= kFirstJoker) return false;
    const int rank = RankOf(card);
    return rank >= 11 && rank <= 13;
}

}  // namespace vis
