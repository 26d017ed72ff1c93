#include "engine/joker_play.h"

#include "engine/card_location.h"
#include "engine/joker_foundations.h"
#include "engine/rank_relations.h"
#include "model/families.h"
#include "model/pile_counts.h"
#include "model/rule_index.h"

namespace vis {

namespace {

// A joker on top of a complete suit stands for nothing.
constexpr int kCardsBeforeKingEnds = 14;

const std::string& Foundation(const GameContext& ctx, int index) {
    return ctx.piles.dest[static_cast<std::size_t>(index)];
}

bool UsesJokerFoundations(const GameContext& ctx) {
    return building::IsJokerFoundation(ctx.rules[rule::kFoundationBuilding]);
}

// The suit of the first real card from the bottom; -1 when none.
int SuitFromBottom(std::string_view pile) {
    for (int p = 0; p < CardCount(pile); ++p)
        if (const CardNumber card = CardAt(pile, p); card > 0 && !IsJoker(card))
            return SuitIndex(card);
    return -1;
}

std::string RankText(int rank) {
    switch (rank) {
        case kAce:
            return "A";
        case kJack:
            return "J";
        case kQueen:
            return "Q";
        case kKing:
            return "K";
        default:
            return std::to_string(rank);
    }
}

// The place the label remembers; -1 when no joker stands for a card.
int JokerPlace(const GameContext& ctx, std::optional<FoundationLabel>& label) {
    for (int f = 0; f < UsedFoundations(ctx); ++f) {
        const std::string& pile = Foundation(ctx, f);
        for (int p = 0; p < CardCount(pile); ++p) {
            if (!IsJoker(CardAt(pile, p))) continue;
            const std::optional<StandIn> standIn = JokerStandsFor(ctx, f, p);
            if (!standIn) {
                label.reset();
                return -1;
            }
            const std::string rank = RankText(standIn->rank);
            label = FoundationLabel{f, (rank.size() == 2 ? "Joker=" : "Joker = ") + rank,
                                    standIn->suit};
            return f * 100 + p + 100;
        }
    }
    label.reset();
    return -1;
}

}  // namespace

std::optional<StandIn> JokerStandsFor(const GameContext& ctx, int foundation, int position) {
    if (foundation < 0 || foundation >= kDestPileCount) return std::nullopt;
    const std::string& pile = Foundation(ctx, foundation);
    const int count = CardCount(pile);
    if (position < 0 || position >= count || count < 2) return std::nullopt;
    if (position == 0) {
        const CardNumber above = CardAt(pile, 1);
        if (IsJoker(above) || above <= 0) return std::nullopt;
        const int rank = RankOf(above) == kAce ? kKing : RankOf(above) - 1;
        return StandIn{rank, SuitIndex(above)};
    }
    const CardNumber below = CardAt(pile, position - 1);
    int belowRank = 0;
    if (IsJoker(below)) {
        const std::optional<StandIn> under = JokerStandsFor(ctx, foundation, position - 1);
        if (!under) return std::nullopt;
        belowRank = under->rank;
    } else {
        belowRank = RankOf(below);
    }
    const int suit = SuitFromBottom(pile);
    if (suit < 0) return std::nullopt;
    if (belowRank == kKing)
        return count < kCardsBeforeKingEnds ? std::optional<StandIn>(StandIn{kAce, suit})
                                            : std::nullopt;
    return StandIn{belowRank + 1, suit};
}

bool HandOnJoker(GameContext& ctx, int foundation, CardNumber card) {
    if (foundation < 0 || foundation >= kDestPileCount || IsJoker(card)) return false;
    std::string& pile = ctx.piles.dest[static_cast<std::size_t>(foundation)];
    const int count = CardCount(pile);
    if (count < 2 || TopCard(pile) != card) return false;
    // Judged as the foundation stood before the card came.
    const std::string before = pile;
    pile.resize(static_cast<std::size_t>(count - 1) * 3);
    const CardNumber under = TopCard(pile);
    int place = -1;
    if (IsJoker(under)) {
        // On a joker: the card it stands for takes its place; a card past
        // it simply follows.
        const std::optional<StandIn> standIn = JokerStandsFor(ctx, foundation, count - 2);
        if (standIn && *standIn == StandIn{RankOf(card), SuitIndex(card)}) place = count - 2;
    } else {
        const int base = JokerBaseRank(ctx, foundation);
        const bool continues = SameSuit(under, card) &&
                               (IsOneUp(RankOf(under), RankOf(card)) ||
                                (base != kAce && RankOf(under) == kKing && RankOf(card) == kAce));
        if (!continues) place = JokerPlaceFor(ctx, foundation, card);
    }
    if (place < 0) {
        pile = before;
        return false;
    }
    const CardNumber joker = CardAt(pile, place);
    pile.replace(static_cast<std::size_t>(place) * 3, 3, CardText(card));
    pile += CardText(joker);
    const PileRef ref{PileList::Dest, foundation};
    ctx.ui.Motion().SlideCard(joker, ref, place, ref, count - 1);
    ctx.ui.Table().RepaintPile(ref, before, pile);
    return true;
}

std::optional<FoundationLabel> JokerLabelOf(const GameContext& ctx) {
    std::optional<FoundationLabel> label;
    if (UsesJokerFoundations(ctx)) JokerPlace(ctx, label);
    return label;
}

void ShowJokerLabel(GameContext& ctx) {
    if (!UsesJokerFoundations(ctx)) return;
    std::optional<FoundationLabel> label;
    const int place = JokerPlace(ctx, label);
    if (place == ctx.game.jokerPlace) return;
    ctx.game.jokerPlace = static_cast<std::int16_t>(place);
    ctx.ui.Table().ShowFoundationLabel(label);
}

}  // namespace vis
