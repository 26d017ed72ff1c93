/*
 * Spots a thirteen-card run on top of a tableau pile that a free sequence foundation will take,
 * and moves it off card by card. CompleteSequenceLanding checks cheapest first: pile size, then
 * whether any sequence foundation exists, then the first empty one. After that it checks the run's
 * ranks, suits and facing, and for the any-suit rule the balanced-base test.
 * RemoveCompleteSequence then animates and executes each move and merges the resulting undo steps.
 */
#include "engine/complete_sequences.h"

#include <string>

#include "engine/foundation_tests.h"
#include "engine/move_execution.h"
#include "engine/table_queries.h"
#include "model/families.h"
#include "model/rule_index.h"
#include "model/sound_events.h"
#include "model/table_layout.h"

namespace vis {

namespace {

constexpr int kSequenceLength = 13;
// Empty-pile rules of the foundations that take whole sequences.
constexpr int kAnySuitSequence = 82;
constexpr int kSuitSequence = 83;
constexpr int kAscendingSuitSequence = 95;

// Only these empty-pile rules mark a foundation as taking whole sequences.
bool IsSequenceRule(int emptyRule) {
    return emptyRule == kAnySuitSequence || emptyRule == kSuitSequence ||
           emptyRule == kAscendingSuitSequence;
}

// The first empty sequence foundation, or -1.
int FreeSequenceFoundation(const GameContext& ctx) {
    // Scans only the foundations in use, in index order.
    for (int f = 0; f < UsedFoundations(ctx); ++f)
        if (IsSequenceRule(ctx.rules[rule::kFoundationBase + f]) &&
            ctx.piles.dest[static_cast<std::size_t>(f)].empty())
            return f;
    return -1;
}

bool HasSequenceFoundation(const GameContext& ctx) {
    for (int f = 0; f < UsedFoundations(ctx); ++f)
        if (IsSequenceRule(ctx.rules[rule::kFoundationBase + f])) return true;
    return false;
}

// Whether `upper` may lie on `lower` within a sequence of the given rule.
bool SuitsFit(const GameContext& ctx, int emptyRule, int tableau, CardNumber lower,
              CardNumber upper) {
    // The suit rules demand one suit. The any-suit rule defers to the building rule of this
    // tableau pile, and any other building rule accepts every pair.
    if (emptyRule != kAnySuitSequence) return SuitIndex(lower) == SuitIndex(upper);
    switch (ctx.rules[rule::kTableauBuilding + tableau]) {
        case building::kSameSuit:
            return SuitIndex(lower) == SuitIndex(upper);
        case building::kAlternateColours:
            return IsRed(lower) != IsRed(upper);
        default:
            return true;
    }
}

// How many cards from the top of the pile follow the sequence pattern.
int SequenceLengthOnTop(const GameContext& ctx, int emptyRule, int tableau) {
    const std::string& pile = ctx.piles.fila[static_cast<std::size_t>(tableau)];
    const int top = CardCount(pile) - 1;
    int length = 0;
    // Walks down from the top card, stopping at thirteen cards or at the bottom of the pile.
    for (; length < kSequenceLength && top - length >= 0; ++length) {
        const CardNumber card = CardAt(pile, top - length);
        // Normally the top card must be rank 1, then 2 below it, and so on. Under the ascending
        // rule the top is 13, then 12.
        const int wanted =
            emptyRule == kAscendingSuitSequence ? kSequenceLength - length : length + 1;
        // A gap, a face-down card or a wrong rank ends the run.
        if (card <= 0 || !ctx.deck.IsFaceUp(card) || RankOf(card) != wanted) break;
        // `card` lies below the card just checked, so it is passed as the lower one.
        if (length > 0 && !SuitsFit(ctx, emptyRule, tableau, card, CardAt(pile, top - length + 1)))
            break;
    }
    return length;
}

}  // namespace

std::optional<PileRef> CompleteSequenceLanding(const GameContext& ctx, int tableau) {
    // Out-of-range indices are rejected before any pile is touched.
    if (tableau < 0 || tableau >= kFilaPileCount) return std::nullopt;
    const PileRef pile{PileList::Fila, tableau};
    if (CardCount(ctx.piles.Pile(pile)) < kSequenceLength || !HasSequenceFoundation(ctx))
        return std::nullopt;
    // Only the first empty sequence foundation is tried; its rule alone decides the run's shape.
    const int foundation = FreeSequenceFoundation(ctx);
    if (foundation < 0) return std::nullopt;
    const int emptyRule = ctx.rules[rule::kFoundationBase + foundation];
    if (SequenceLengthOnTop(ctx, emptyRule, tableau) < kSequenceLength) return std::nullopt;
    // Only the any-suit rule also puts the run's top card through the balanced-base test.
    if (emptyRule == kAnySuitSequence &&
        !PassesBalancedBase(ctx, TopCard(ctx.piles.Pile(pile)), emptyRule))
        return std::nullopt;
    const PileRef home{PileList::Dest, foundation};
    // When that foundation is not on the table, the cards go to the second waste instead.
    return IsOnTable(ctx.game.layout, home) ? home : PileRef{PileList::Mazzo, kSecondWasteIndex};
}

bool RemoveCompleteSequence(GameContext& ctx, PlayHooks& hooks, int tableau) {
    const std::optional<PileRef> found = CompleteSequenceLanding(ctx, tableau);
    if (!found) return false;
    const PileRef pile{PileList::Fila, tableau};
    const PileRef landing = *found;

    PlaySoundLoop(ctx.ui.Sounds(), ctx.state, "Redeal", ctx.state.GetFlag(field::kSoundsRedeal));
    // Undo steps recorded after this count, one per card move, are merged below.
    const int stepsBefore = UndoStepCount(ctx);
    for (int n = 0; n < kSequenceLength; ++n) {
        const std::string& text = ctx.piles.Pile(pile);
        // Each move takes the top card, so the next one is always on top.
        const CardNumber card = TopCard(text);
        const int slot = CardCount(text) - 1;
        ctx.ui.Motion().LiftCard(card, pile, slot);
        // The card slides to the landing pile's next free slot, its current card count.
        ctx.ui.Motion().SlideCard(card, pile, slot, landing, CardCount(ctx.piles.Pile(landing)));
        // A refused move ends the loop early. The moves already made stay and are still merged.
        if (!ExecuteMove(ctx, hooks, Move::Cards(card, landing))) break;
    }
    MergeStepsSince(ctx, stepsBefore);
    StopSound(ctx.ui.Sounds());
    // True once a landing was found, however many cards actually moved.
    return true;
}

}  // namespace vis
