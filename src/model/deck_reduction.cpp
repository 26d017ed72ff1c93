#include "model/deck_reduction.h"

#include <algorithm>
#include <array>
#include <optional>

#include "model/families.h"
#include "model/rule_index.h"

namespace vis {

namespace {

constexpr int kRanks = 13;
constexpr int kTopRankOneSuit = 9;

// Arrangement 12 keeps these cards; fewer rows for three or four piles.
constexpr std::array<CardNumber, 12> kChosenCards = {1, 5, 15, 19, 29, 43, 53, 57, 67, 71, 81, 95};
constexpr std::array<CardNumber, 12> kChosenUnlessThreePiles = {9,  23, 33, 37, 47, 51,
                                                                61, 75, 85, 89, 99, 103};
constexpr std::array<CardNumber, 16> kChosenUnlessThreeOrFourPiles = {
    2, 10, 16, 24, 30, 38, 44, 52, 54, 62, 68, 76, 82, 90, 96, 104};

template <std::size_t N>
bool Holds(const std::array<CardNumber, N>& cards, CardNumber card) {
    return std::find(cards.begin(), cards.end(), card) != cards.end();
}

template <typename Drops>
void DropIf(std::vector<CardNumber>& cards, Drops drops) {
    cards.erase(std::remove_if(cards.begin(), cards.end(), drops), cards.end());
}

// The first card of each rank up to `topRank`, optionally of one suit only.
void KeepFirstOfEachRank(std::vector<CardNumber>& cards, int topRank, std::optional<int> suit) {
    std::array<bool, kRanks + 1> kept{};
    DropIf(cards, [&](CardNumber card) {
        const int rank = RankOf(card);
        if (rank < 1 || rank > topRank || rank > kRanks) return true;
        if (suit && SuitIndex(card) != *suit) return true;
        if (kept[static_cast<std::size_t>(rank)]) return true;
        kept[static_cast<std::size_t>(rank)] = true;
        return false;
    });
}

}  // namespace

void DropCardsOutOfPlay(const GameRules& rules, std::vector<CardNumber>& cards) {
    const int tableau = rules[rule::kTableauCount];
    switch (rules[rule::kDealArrangement]) {
        case deal_arrangement::kLowCardsOnly:
            if (tableau <= kRanks)
                DropIf(cards, [&](CardNumber card) { return card > tableau; });
            else
                DropIf(cards, [&](CardNumber card) {
                    return (card > kRanks && card <= 2 * kRanks) || card > tableau + kRanks;
                });
            return;
        case deal_arrangement::kOneOfEachRank:
            KeepFirstOfEachRank(cards, tableau, std::nullopt);
            return;
        case deal_arrangement::kOneOfEachRankOneSuit:
            if (!cards.empty())
                KeepFirstOfEachRank(cards, kTopRankOneSuit, SuitIndex(cards.front()));
            return;
        case deal_arrangement::kChosenCardsOnly:
            DropIf(cards, [&](CardNumber card) {
                if (Holds(kChosenCards, card)) return false;
                if (tableau != 3 && Holds(kChosenUnlessThreePiles, card)) return false;
                if (tableau != 3 && tableau != 4 && Holds(kChosenUnlessThreeOrFourPiles, card))
                    return false;
                return true;
            });
            return;
        default:
            return;
    }
}

}  // namespace vis
