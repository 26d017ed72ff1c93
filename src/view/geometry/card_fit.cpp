#include "view/geometry/card_fit.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "model/rule_index.h"
#include "view/geometry/card_position.h"
#include "view/geometry/card_size.h"
#include "view/geometry/compute_layout.h"
#include "view/geometry/fan_types.h"
#include "view/geometry/layout_fit.h"

namespace vis {

namespace {

constexpr int kBigWidth = 71;
constexpr int kBigHeight = 96;
// A fanned pile keeps room for a deal's face-down cards under a full run.
constexpr int kFaceDownRoom = 6;
constexpr int kFaceUpSteps = 12;

// How far the cards of a pile may reach beyond its first card.
struct Reach {
    int right = 0;
    int down = 0;
};

Reach FanReach(const FanSteps& fan, int fanType) {
    switch (fanType) {
        case fan::kDown:
            return {0, kFaceDownRoom * fan.faceDownDown + kFaceUpSteps * fan.faceUpDown};
        case fan::kOneStep:
            return {0, fan.faceUpDown};
        case fan::kRight:
            return {kFaceDownRoom * fan.faceDownRight + kFaceUpSteps * fan.faceUpRight, 0};
        case fan::kOverlap:
            return {kFaceUpSteps * fan.overlap, 0};
        default:
            return {};
    }
}

// The cards a pile holds or is dealt, whichever is more.
int CardsOf(const GameContext& ctx, PileRef pile) {
    int dealt = 0;
    if (pile.list == PileList::Fila) dealt = ctx.rules[rule::kTableauCards + pile.index];
    if (pile.list == PileList::Appogg) dealt = ctx.rules[rule::kReserveCards + pile.index];
    return std::max(CardCount(ctx.piles.Pile(pile)), dealt);
}

// How far the last of `cards` cards lies from the first, as the table lays
// them out: cards side by side, grids, stacked reserves.
Reach LaidReach(const GameContext& ctx, PileRef pile, int cards) {
    if (cards < 2) return {};
    std::string text;
    for (int i = 0; i < cards; ++i) text += CardText(1);
    const Point origin = OriginOf(ctx.game.layout, pile);
    const Point last = CardPositionIn(ctx, pile, text, 0, false);
    return {std::max(0, last.x - origin.x), std::max(0, last.y - origin.y)};
}

bool Estimated(int fanType) {
    return fanType == fan::kDown || fanType == fan::kOneStep || fanType == fan::kRight ||
           fanType == fan::kOverlap;
}

Reach ReachOf(const GameContext& ctx, PileRef pile) {
    if (pile.list != PileList::Fila && pile.list != PileList::Appogg) return {};
    const int fanType = FanTypeOf(ctx.rules, pile.list);
    if (Estimated(fanType)) return FanReach(ctx.game.layout.fan, fanType);
    return LaidReach(ctx, pile, CardsOf(ctx, pile));
}

}  // namespace

CardDimensions CardOfWidth(int width) {
    return {width, static_cast<int>(std::lround(width * double(kBigHeight) / kBigWidth))};
}

CardDimensions LargestFittingCard(const std::function<bool(CardDimensions)>& fits,
                                  CardDimensions smallest, int largestWidth) {
    // Bisection: `low` fits (or is the floor), `high` does not.
    int low = smallest.width;
    int high = largestWidth + 1;
    while (high - low > 1) {
        const int middle = low + (high - low) / 2;
        if (fits(CardOfWidth(middle)))
            low = middle;
        else
            high = middle;
    }
    if (low == smallest.width) return smallest;
    return CardOfWidth(low);
}

namespace {

// The cards of a pile as dealt, edges included.
struct DealtArea {
    PileRef pile;
    Rect cards;
};

bool Overlap(const Rect& a, const Rect& b) {
    return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

// The stock group, the foundations and the reserves cover no other pile as
// dealt. (The tableau's own rows may lie on each other, as a pyramid's do.)
bool PilesKeepApart(const GameContext& ctx) {
    const TableLayout& layout = ctx.game.layout;
    std::vector<DealtArea> areas;
    for (const PileRef pile : PilesInUse(ctx.rules)) {
        if (!IsOnTable(layout, pile)) continue;
        const PileOrigin origin = StoredOrigin(layout, pile);
        const Reach reach = LaidReach(ctx, pile, CardsOf(ctx, pile));
        areas.push_back({pile,
                         {origin.x, origin.y, origin.x + layout.cardWidth - 1 + reach.right,
                          origin.y + layout.cardHeight - 1 + reach.down}});
    }
    for (std::size_t a = 0; a < areas.size(); ++a)
        for (std::size_t b = a + 1; b < areas.size(); ++b) {
            const bool bothTableau =
                areas[a].pile.list == PileList::Fila && areas[b].pile.list == PileList::Fila;
            if (!bothTableau && Overlap(areas[a].cards, areas[b].cards)) return false;
        }
    return true;
}

}  // namespace

bool TableFitsWindow(const GameContext& ctx, const TableWindow& window) {
    const TableLayout& layout = ctx.game.layout;
    bool placed = false;
    for (const PileRef pile : PilesInUse(ctx.rules)) {
        if (!IsOnTable(layout, pile)) continue;
        placed = true;
        // Cards side by side that the layout had to overlap do not fit.
        if (FanTypeOf(ctx.rules, pile.list) == fan::kSideBySide && layout.fan.sideGap < 0)
            return false;
        const PileOrigin origin = StoredOrigin(layout, pile);
        const Reach reach = ReachOf(ctx, pile);
        const bool inside =
            origin.x >= 0 &&
            // No sideways scroll bar for the fitted table.
            origin.x + layout.cardWidth + reach.right + kTableRightMargin <= window.width &&
            origin.y >= window.top &&
            origin.y + layout.cardHeight - 1 + reach.down <= window.bottom;
        if (!inside) return false;
    }
    // A table with nothing on it (no game yet) asks for no particular size.
    return placed && PilesKeepApart(ctx);
}

CardDimensions FitCardToWindow(GameContext& ctx, const TableWindow& window, ScreenSize screen) {
    const TableLayout kept = ctx.game.layout;
    TableWindow unscrolled = window;
    unscrolled.scrollPosition = 0;
    const auto fits = [&](CardDimensions card) {
        TableLayout& layout = ctx.game.layout;
        layout.cardWidth = card.width;
        layout.cardHeight = card.height;
        SetFanSteps(ctx);
        UpdateShadowMargin(ctx);
        ComputeLayout(ctx, unscrolled, screen);
        return TableFitsWindow(ctx, unscrolled);
    };
    const CardDimensions card = LargestFittingCard(fits, kSmallestFitCard, kLargestFitWidth);
    ctx.game.layout = kept;
    return card;
}

}  // namespace vis
