#include "engine/deal_cards_arrangements.h"

#include <algorithm>
#include <array>
#include <optional>

#include "engine/deal_cards_play_home.h"
#include "model/deck_reduction.h"
#include "model/families.h"
#include "model/game_context.h"
#include "model/pile_counts.h"
#include "model/rule_index.h"
#include "model/shuffle.h"

namespace vis {

namespace {

constexpr int kRanks = 13;
constexpr int kAce = 1;
constexpr int kQueen = 12;
constexpr int kKing = 13;
constexpr std::size_t kPaddedRowLength = 27;
constexpr std::string_view kGap = "000";

bool HasRank(CardNumber card, int rank) {
    return card > 0 && RankOf(card) == rank;
}

std::string& TableauPile(GameContext& ctx, int i) {
    return ctx.piles.fila[static_cast<std::size_t>(i)];
}

// Arrangement 1: a pile founded on a king gives it to the top of the
// stock, face down, and gets the stock's first card from the bottom that
// is no king. Cards that lay on the king go into the stock beneath it, so
// that no card leaves the game.
void SwapKingForStockCard(GameContext& ctx, std::string& pile) {
    const CardNumber king = BottomCard(pile);
    if (!HasRank(king, kKing)) return;
    std::string& stock = ctx.piles.mazzo[kStockIndex];
    for (int position = 1; position < CardCount(pile); ++position) {
        const CardNumber card = CardAt(pile, position);
        stock += CardText(card);
        ctx.deck.SetCardFace(card, kFaceDown);
    }
    stock += CardText(king);
    ctx.deck.SetCardFace(king, kFaceDown);
    pile.clear();
    for (int position = 0; position < CardCount(stock); ++position) {
        const CardNumber card = CardAt(stock, position);
        if (card <= 0 || RankOf(card) == kKing) continue;
        RemoveCardAt(stock, position);
        pile = CardText(card);
        ctx.deck.SetCardFace(card, kFaceUp);
        return;
    }
}

void SwapKingsForStockCards(GameContext& ctx) {
    for (int i = 0; i < UsedTableauPiles(ctx); ++i) SwapKingForStockCard(ctx, TableauPile(ctx, i));
    for (int i = 0; i < UsedFoundations(ctx); ++i)
        SwapKingForStockCard(ctx, ctx.piles.dest[static_cast<std::size_t>(i)]);
}

// Arrangements 2 and 4: the first card of the leading rank opens pile 0,
// every later one the next pile; the rest of the list goes face up onto
// the pile open at the time.
void DealRowsFromRank(GameContext& ctx, DealList& list, int leadingRank) {
    const int piles = UsedTableauPiles(ctx);
    if (piles == 0) return;
    const CardNumber lead = list.FindFirst([&](CardNumber c) { return HasRank(c, leadingRank); });
    if (lead != 0 && list.Take(lead)) {
        TableauPile(ctx, 0) = CardText(lead);
        ctx.deck.SetCardFace(lead, kFaceUp);
    }
    int current = 0;
    while (!list.IsEmpty()) {
        const CardNumber card = list.TakeFirst();
        if (HasRank(card, leadingRank) && current + 1 < piles) ++current;
        AppendCard(ctx.piles, ctx.deck, {PileList::Fila, current}, card, kFaceUp);
    }
}

// Arrangement 3: the tableau cards are dealt again so that no pile holds
// two cards of one rank. A slot for which no card is left stays a gap; the
// cards that found no slot are out of play.
void SpreadRanksOverPiles(GameContext& ctx) {
    const int piles = UsedTableauPiles(ctx);
    std::vector<CardNumber> pool;
    std::vector<int> slots;
    for (int i = 0; i < piles; ++i) {
        const std::string& pile = TableauPile(ctx, i);
        slots.push_back(CardCount(pile));
        for (CardNumber card : CardsOf(pile))
            if (card > 0) pool.push_back(card);
    }
    for (int i = 0; i < piles; ++i) {
        std::string refilled;
        std::vector<int> ranks;
        for (int slot = 0; slot < slots[static_cast<std::size_t>(i)]; ++slot) {
            const auto it = std::find_if(pool.begin(), pool.end(), [&](CardNumber card) {
                return std::find(ranks.begin(), ranks.end(), RankOf(card)) == ranks.end();
            });
            if (it == pool.end()) {
                refilled += kGap;
                continue;
            }
            refilled += CardText(*it);
            ranks.push_back(RankOf(*it));
            pool.erase(it);
        }
        TableauPile(ctx, i) = refilled;
    }
}

// Arrangements 5 and 6: each card left goes face up onto the pile of its
// rank less `offset`; cards without such a pile stay out of play.
void DealByRank(GameContext& ctx, DealList& list, int offset) {
    const int piles = UsedTableauPiles(ctx);
    std::vector<CardNumber> unplaced;
    while (!list.IsEmpty()) {
        const CardNumber card = list.TakeFirst();
        const int pile = RankOf(card) - offset;
        if (pile >= 0 && pile < piles)
            AppendCard(ctx.piles, ctx.deck, {PileList::Fila, pile}, card, kFaceUp);
        else
            unplaced.push_back(card);
    }
    list = DealList(std::move(unplaced));
}

// Arrangements 8 and 15: the cards of one rank leave the game and leave
// gaps behind.
void ReplaceRankWithGaps(GameContext& ctx, int rank) {
    for (int i = 0; i < UsedTableauPiles(ctx); ++i) {
        std::string& pile = TableauPile(ctx, i);
        for (int position = 0; position < CardCount(pile); ++position)
            if (HasRank(CardAt(pile, position), rank))
                pile.replace(static_cast<std::size_t>(position) * 3, 3, kGap);
    }
}

void PadRowsWithGaps(GameContext& ctx) {
    for (int i = 0; i < UsedTableauPiles(ctx); ++i) {
        std::string& pile = TableauPile(ctx, i);
        if (pile.size() < kPaddedRowLength) pile.append(kPaddedRowLength - pile.size(), '0');
    }
}

// Arrangement 9: the pile founded on the highest card in play is emptied.
void EmptyPileOfHighestCard(GameContext& ctx) {
    const int tableau = ctx.rules[rule::kTableauCount];
    const CardNumber highest = tableau > kRanks ? tableau + kRanks : tableau;
    for (int i = 0; i < UsedTableauPiles(ctx); ++i) {
        if (BottomCard(TableauPile(ctx, i)) != highest) continue;
        TableauPile(ctx, i).clear();
        return;
    }
}

// Arrangement 10: one pile among all but the last is emptied. The deal
// number chooses it, so that a game and a deal number always give the same
// table.
void EmptyPileChosenByDeal(GameContext& ctx, std::string_view dealNumber) {
    const int candidates = UsedTableauPiles(ctx) - 1;
    if (candidates < 1) return;
    const std::int64_t deal = DealValue(dealNumber);
    TableauPile(ctx, static_cast<int>(deal % candidates)).clear();
}

// Arrangement 13: foundation k becomes the k-th card of the list, face up.
void FoundationsFromList(GameContext& ctx, DealList& list) {
    const int count = std::min(UsedFoundations(ctx), list.Size());
    const std::vector<CardNumber> chosen(list.Cards().begin(), list.Cards().begin() + count);
    for (int k = 0; k < count; ++k) {
        const CardNumber card = chosen[static_cast<std::size_t>(k)];
        list.Take(card);
        ctx.piles.dest[static_cast<std::size_t>(k)] = CardText(card);
        ctx.deck.SetCardFace(card, kFaceUp);
    }
}

}  // namespace

void ReduceDeck(const GameRules& rules, DealList& list) {
    std::vector<CardNumber> cards = list.Cards();
    DropCardsOutOfPlay(rules, cards);
    list = DealList(std::move(cards));
}

void ApplyFinalArrangement(GameContext& ctx, DealList& list, std::string_view dealNumber) {
    switch (ctx.rules[rule::kDealArrangement]) {
        case deal_arrangement::kKingsToStock:
            SwapKingsForStockCards(ctx);
            return;
        case deal_arrangement::kRowsFromKings:
        case deal_arrangement::kRowsFromQueens:
            DealRowsFromRank(ctx, list,
                             ctx.rules[rule::kDealArrangement] == deal_arrangement::kRowsFromKings
                                 ? kKing
                                 : kQueen);
            PlayHomeWalk(ctx);
            return;
        case deal_arrangement::kDistinctRanksPerPile:
            SpreadRanksOverPiles(ctx);
            return;
        case deal_arrangement::kPileByRankLessTwo:
            DealByRank(ctx, list, 2);
            return;
        case deal_arrangement::kPileByRankLessOne:
            DealByRank(ctx, list, 1);
            return;
        case deal_arrangement::kBottomCardsHome:
            SendBottomCardsHome(ctx);
            return;
        case deal_arrangement::kAcesLeave:
            ReplaceRankWithGaps(ctx, kAce);
            return;
        case deal_arrangement::kLowCardsOnly:
            EmptyPileOfHighestCard(ctx);
            return;
        case deal_arrangement::kOnePileEmptied:
            EmptyPileChosenByDeal(ctx, dealNumber);
            return;
        case deal_arrangement::kFoundationsFromList:
            FoundationsFromList(ctx, list);
            return;
        case deal_arrangement::kKingsLeaveRowsPadded:
            ReplaceRankWithGaps(ctx, kKing);
            PadRowsWithGaps(ctx);
            return;
        default:
            return;
    }
}

}  // namespace vis
