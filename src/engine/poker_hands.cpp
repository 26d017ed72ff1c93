#include "engine/poker_hands.h"

#include <algorithm>
#include <functional>

namespace vis {

namespace {

using Ranks = std::array<int, 5>;

constexpr Ranks kBroadway = {1, 10, 11, 12, 13};
// Sorted ranks of the straights that turn the corner from King to Ace.
constexpr std::array<Ranks, 3> kRoundTheCorner = {{
    {1, 2, 11, 12, 13},
    {1, 2, 3, 12, 13},
    {1, 2, 3, 4, 13},
}};

bool Consecutive(const Ranks& ranks) {
    for (std::size_t i = 1; i < ranks.size(); ++i)
        if (ranks[i] != ranks[i - 1] + 1) return false;
    return true;
}

bool IsStraight(const Ranks& ranks) {
    return ranks == kBroadway || Consecutive(ranks);
}

bool TurnsTheCorner(const Ranks& ranks) {
    return std::find(kRoundTheCorner.begin(), kRoundTheCorner.end(), ranks) !=
           kRoundTheCorner.end();
}

// How many cards share each rank, largest groups first.
std::array<int, 5> GroupSizes(const Ranks& ranks) {
    std::array<int, 5> sizes{};
    std::size_t groups = 0;
    for (std::size_t i = 0; i < ranks.size();) {
        std::size_t j = i;
        while (j < ranks.size() && ranks[j] == ranks[i]) ++j;
        sizes[groups++] = static_cast<int>(j - i);
        i = j;
    }
    std::sort(sizes.begin(), sizes.end(), std::greater<>());
    return sizes;
}

}  // namespace

PokerHand ScoreHand(const std::array<CardNumber, 5>& cards) {
    Ranks ranks{};
    bool oneSuit = true;
    for (std::size_t i = 0; i < cards.size(); ++i) {
        ranks[i] = RankOf(cards[i]);
        oneSuit = oneSuit && SuitIndex(cards[i]) == SuitIndex(cards[0]);
    }
    std::sort(ranks.begin(), ranks.end());
    if (oneSuit) {
        if (ranks == kBroadway) return {100, "Royal Flush"};
        if (Consecutive(ranks) || TurnsTheCorner(ranks)) return {75, "Straight Flush"};
        return {20, "Flush"};
    }
    if (IsStraight(ranks)) return {15, "Straight"};
    const std::array<int, 5> groups = GroupSizes(ranks);
    if (groups[0] == 4) return {50, "Four of a Kind"};
    if (groups[0] == 3 && groups[1] == 2) return {25, "Full House"};
    if (groups[0] == 3) return {10, "Three of a Kind"};
    if (groups[0] == 2 && groups[1] == 2) return {5, "Two Pair"};
    if (groups[0] == 2) return {2, "One Pair"};
    return {};
}

}  // namespace vis
