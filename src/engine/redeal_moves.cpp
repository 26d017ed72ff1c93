#include "engine/redeal_moves.h"

#include <vector>

#include "engine/card_removal.h"
#include "engine/gathering_redeal.h"
#include "model/families.h"
#include "model/pile_counts.h"
#include "model/rule_index.h"

namespace vis {

namespace {

using namespace gathering;

PileRef Tableau(int i) {
    return {PileList::Fila, i};
}

int CardsOn(const GameContext& ctx, PileRef pile) {
    return CardCount(ctx.piles.Pile(pile));
}

void BottomCardsToTop(GameContext& ctx, AppliedMove& applied) {
    for (int i = 0; i < UsedTableauPiles(ctx); ++i)
        if (CardsOn(ctx, Tableau(i)) > 1)
            TransferCards(ctx, applied, Tableau(i), 0, 1, Tableau(i), false, kFaceUp);
}

// Each pile, last first, taken from its top card down.
void GatherOnly(GameContext& ctx, AppliedMove& applied, PileRef into) {
    const char face = into.index == kWasteIndex ? kFaceUp : kFaceDown;
    for (int i = UsedTableauPiles(ctx) - 1; i >= 0; --i)
        if (const int count = CardsOn(ctx, Tableau(i)); count > 0)
            TransferCards(ctx, applied, Tableau(i), 0, count, into, true, face);
}

// Every pile gathered, first first, each from its top card down; the cards
// put in their dealing order, then each pile's share dealt to it at once.
void GatherAndDealAgain(GameContext& ctx, AppliedMove& applied, PileRef into) {
    const int piles = UsedTableauPiles(ctx);
    const int kept = CardsOn(ctx, into);
    for (int i = 0; i < piles; ++i)
        if (const int count = CardsOn(ctx, Tableau(i)); count > 0)
            TransferCards(ctx, applied, Tableau(i), 0, count, into, true, kKeepFace);
    const std::vector<CardNumber> all = CardsOf(ctx.piles.Pile(into));
    const std::vector<CardNumber> cards = ReorderGathered({all.begin() + kept, all.end()});
    const std::vector<int> targets = RedealTargets(ctx, static_cast<int>(cards.size()));
    // The first pile's share on top, each share in its dealing order.
    std::vector<CardNumber> arranged;
    arranged.reserve(cards.size());
    for (int pile = piles - 1; pile >= 0; --pile)
        for (std::size_t k = 0; k < cards.size(); ++k)
            if (targets[k] == pile) arranged.push_back(cards[k]);
    RearrangeTop(ctx, applied, into, arranged);
    const char face = RedealtFace(ctx);
    for (int pile = 0; pile < piles; ++pile) {
        int share = 0;
        for (const int target : targets) share += target == pile ? 1 : 0;
        if (share > 0)
            TransferCards(ctx, applied, into, CardsOn(ctx, into) - share, share, Tableau(pile),
                          false, face);
    }
    if (!RedealTurnsTopCardsUp(ctx)) return;
    for (int i = 0; i < piles; ++i)
        TurnCard(ctx, applied, TopCard(ctx.piles.Pile(Tableau(i))), kFaceUp);
}

}  // namespace

bool RedealPlaysPurely(const GameContext& ctx) {
    const int type = ctx.rules[rule::kGatheringRedeal];
    if (type == kNone) return true;
    // Gaps are dropped as the piles are gathered; the pure moves carry them.
    if (KeepsGaps(ctx, Tableau(0))) return false;
    // Each pile gathered and dealt again is a transfer of its own.
    if (2 * UsedTableauPiles(ctx) + 1 > AppliedMove::kMostTransfers) return false;
    switch (type) {
        case kFillEachPile:
        case kDealRound:
        case kDealRoundToo:
        case kGatherOnly:
        case kGatherOnlyToo:
        case kBottomToTop:
            return true;
        default:
            return false;
    }
}

void ApplyGatheringRedeal(GameContext& ctx, AppliedMove& applied) {
    const PileRef into = GatheringPile(ctx);
    switch (ctx.rules[rule::kGatheringRedeal]) {
        case kBottomToTop:
            BottomCardsToTop(ctx, applied);
            break;
        case kGatherOnly:
        case kGatherOnlyToo:
            GatherOnly(ctx, applied, into);
            break;
        default:
            GatherAndDealAgain(ctx, applied, into);
            break;
    }
}

}  // namespace vis
