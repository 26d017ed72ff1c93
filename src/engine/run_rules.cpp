#include "engine/run_rules.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "engine/card_location.h"
#include "engine/move_rules.h"
#include "engine/rank_relations.h"
#include "engine/table_queries.h"
#include "model/families.h"
#include "model/rule_index.h"

namespace vis {

namespace {

constexpr int kRunByBuildingCode = 1;
constexpr int kRunBySuit = 10;

// The cards from a card to the top of the pile that holds it.
struct Run {
    int location = kLocationNowhere;
    std::string_view pile;
    int first = 0;  // position of the run's bottom card
    int Length() const { return CardCount(pile) - first; }
    CardNumber Top() const { return TopCard(pile); }
};

std::optional<Run> RunFrom(const GameContext& ctx, CardNumber card, std::optional<PileRef> from) {
    if (from) {
        const std::string_view text = ctx.piles.Pile(*from);
        const int location = LocationOfPile(*from);
        const int first = FindCard(text, card);
        if (location != kLocationNowhere && first >= 0) return Run{location, text, first};
    }
    const int location = CardLocation(ctx, card);
    const std::optional<PileRef> pile = PileAtLocation(location);
    if (!pile) return std::nullopt;
    const std::string_view text = ctx.piles.Pile(*pile);
    return Run{location, text, FindCard(text, card)};
}

int EmptyPiles(const auto& list, int used) {
    return static_cast<int>(std::count_if(list.begin(), list.begin() + used,
                                          [](const std::string& pile) { return pile.empty(); }));
}

// The question each pair of a run answers: may the upper card lie on the
// lower one by the rules of tableau pile `index`.
BuildQuery RunPairQuery(const GameContext& ctx, int index, bool run, int location) {
    const int check = ctx.rules[rule::kRunCheck];
    return {
        .emptyRule = ctx.rules[rule::kTableauEmpty + index],
        .baseRank = ctx.rules[rule::kFoundationBase],
        .direction = ctx.rules[rule::kTableauDirection + index],
        .buildingCode = check == kRunByBuildingCode ? ctx.rules[rule::kTableauBuilding + index]
                                                    : building::kSameSuit,
        .toFoundation = false,
        .wraps = ctx.rules[rule::kTableauWrap + index] > 0,
        .index = index,
        .fromWrapper = false,
        .run = run,
        .source = location,
    };
}

bool RunChecked(const GameContext& ctx) {
    const int check = ctx.rules[rule::kRunCheck];
    return check == kRunByBuildingCode || check == kRunBySuit;
}

}  // namespace

bool RunFollowsRules(const GameContext& ctx, CardNumber card, int index, bool run,
                     std::optional<PileRef> from) {
    if (!RunChecked(ctx)) return true;
    const std::optional<Run> cards = RunFrom(ctx, card, from);
    if (!cards) return true;
    BuildQuery query = RunPairQuery(ctx, index, run, cards->location);
    const int count = CardCount(cards->pile);
    for (int p = cards->first; p + 1 < count; ++p) {
        query.top = CardAt(cards->pile, p);
        query.card = CardAt(cards->pile, p + 1);
        if (!CanBuildOn(ctx, query)) return false;
    }
    return true;
}

int FirstSlotFollowingRules(const GameContext& ctx, PileRef pile, int index, bool run) {
    const std::string_view text = ctx.piles.Pile(pile);
    const int count = CardCount(text);
    if (!RunChecked(ctx)) return 0;
    BuildQuery query = RunPairQuery(ctx, index, run, LocationOfPile(pile));
    int slot = std::max(count - 1, 0);
    for (; slot > 0; --slot) {
        query.top = CardAt(text, slot - 1);
        query.card = CardAt(text, slot);
        if (!CanBuildOn(ctx, query)) break;
    }
    return slot;
}

CardNumber RunTop(const GameContext& ctx, CardNumber card, std::optional<PileRef> from) {
    const std::optional<Run> run = RunFrom(ctx, card, from);
    return run ? run->Top() : 0;
}

namespace {

bool WithinLimit(const GameContext& ctx, CardNumber card, bool toEmptyTableau,
                 const std::optional<Run>& run) {
    const int length = run ? run->Length() : 0;

    const int limit = ctx.rules[rule::kMoveUnitLimit];
    if (limit >= 0) return length <= limit;
    switch (limit) {
        case -1:
            return true;
        case -12:
            return RankOf(card) == kKing || length == 1;
        case -13: {
            if (!run || !IsTableauLocation(run->location)) return false;
            return length == 1 || length == CardCount(run->pile);
        }
        default:
            break;
    }
    const int freeCells = EmptyPiles(ctx.piles.appogg, UsedReserves(ctx));
    const int emptyPiles = EmptyPiles(ctx.piles.fila, UsedTableauPiles(ctx));
    switch (limit) {
        case -5:
            if (emptyPiles == 0) return length <= freeCells + 1;
            return length <= freeCells + emptyPiles + (toEmptyTableau ? 0 : 1);
        case -6:
            if (emptyPiles == 0) return length <= freeCells + 1;
            return length <= freeCells + emptyPiles;
        default:
            return length <= std::max(emptyPiles, 1);
    }
}

}  // namespace

bool RunWithinLimit(const GameContext& ctx, CardNumber card, bool toEmptyTableau,
                    std::optional<PileRef> from) {
    return WithinLimit(ctx, card, toEmptyTableau, RunFrom(ctx, card, from));
}

bool RunWithinLimitAt(const GameContext& ctx, CardNumber card, PileRef pile, int slot,
                      bool toEmptyTableau) {
    const std::string_view text = ctx.piles.Pile(pile);
    const int location = LocationOfPile(pile);
    // Where the slot does not name the card's place, ask as anyone would.
    if (location == kLocationNowhere || CardAt(text, slot) != card)
        return RunWithinLimit(ctx, card, toEmptyTableau, pile);
    return WithinLimit(ctx, card, toEmptyTableau, Run{location, text, slot});
}

}  // namespace vis
