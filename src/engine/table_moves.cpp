/*
 * Applies moves to the table's pile strings and takes them back. Every change goes through
 * `Transfer` or `SetFace`, and each notes in `AppliedMove` what it did: the piles, slot, count,
 * gaps and reversal of a transfer, and the face flag a card had before. `TakeBack` replays those
 * notes newest first. `ApplyMove` clears the record and keeps the pass number and fill counter.
 * `ApplyFurtherMove` picks the handler by move kind, then turns up exposed cards, advances the
 * fill counter and fills gaps. `ApplyPresses` checks a whole run of stock presses by counting
 * alone before it changes anything, and `PlaysPurely` gates every entry point.
 */
#include "engine/table_moves.h"

#include <algorithm>
#include <cassert>

#include "engine/card_removal.h"
#include "engine/complete_sequences.h"
#include "engine/face_up.h"
#include "engine/gap_fill_plan.h"
#include "engine/redeal_moves.h"
#include "engine/stock.h"
#include "engine/stock_deals.h"
#include "model/families.h"
#include "model/pile_counts.h"
#include "model/rule_index.h"

namespace vis {

namespace {

constexpr PileRef kStock{PileList::Mazzo, kStockIndex};
constexpr PileRef kWaste{PileList::Mazzo, kWasteIndex};
constexpr PileRef kSecondWaste{PileList::Mazzo, kSecondWasteIndex};
// Each card takes three characters of a pile string, so slot n starts at offset n * 3; slot 2
// starts at offset 6.
constexpr std::size_t kCardText = 3;

// The families listed return true and every other family returns false, which makes `PlaysPurely`
// refuse the game.
constexpr bool FamilyPlaysPurely(Family family) {
    switch (family) {
        case Family::kStandard:
        case Family::kDiscardNeighbours:
        case Family::kEddy:
        case Family::kDiscardWrapping:
        case Family::kAcesHome:
        case Family::kQueenAndKing:
        case Family::kNextRankLabels:
        case Family::kOneCardPerPile:
        case Family::kAcesAlone:
        case Family::kOrderedBottoms:
        case Family::kDiscardCount:
        case Family::kEmptyFoundations:
        case Family::kNineDown:
        case Family::kTopCardsSum:
            return true;
        default:
            return false;
    }
}

// Looks at the `count` rules starting at `firstRule`, one per pile, and is true when any of them
// is in `codes`. A count of 0 gives false.
bool AnyCodeIn(const GameContext& ctx, int firstRule, int count, std::initializer_list<int> codes) {
    for (int i = 0; i < count; ++i)
        if (std::find(codes.begin(), codes.end(), ctx.rules[firstRule + i]) != codes.end())
            return true;
    return false;
}

// A card number of 0 or less (no card, or a gap) and `kKeepFace` are skipped. An unchanged face
// notes nothing, so `turned` holds only real changes, each with the flag it had before, for
// `TakeBack` to restore in reverse.
void SetFace(GameContext& ctx, AppliedMove& applied, CardNumber card, char face) {
    if (card <= 0 || face == kKeepFace) return;
    const char before = ctx.deck.FaceFlag(card);
    if (before == face) return;
    assert(applied.turnedCount < AppliedMove::kMostTurns);
    const int n = applied.turnedCount++;
    applied.turned[static_cast<std::size_t>(n)] = static_cast<std::uint8_t>(card);
    applied.facesBefore[static_cast<std::size_t>(n)] = before;
    ctx.deck.SetCardFace(card, face);
}

// Appends `count` cards starting at `slot` of `from` onto the end of `to`. When `reversed`, they
// go from the top down: source cards "A B C" arrive as "C B A". A source that keeps gaps gets '0'
// characters in their places instead of losing them, so the slots of the cards above do not shift.
// The laid cards then take `face`, and the transfer is noted for `UndoTransfer`.
void Transfer(GameContext& ctx, AppliedMove& applied, PileRef from, int slot, int count, PileRef to,
              bool reversed, char face) {
    std::string& source = ctx.piles.Pile(from);
    std::string& target = ctx.piles.Pile(to);
    const std::size_t at = static_cast<std::size_t>(slot) * kCardText;
    const std::size_t length = static_cast<std::size_t>(count) * kCardText;
    // This is counted before the append so that the face loop below covers only the newly laid
    // cards.
    const int firstLaid = CardCount(target);
    if (reversed) {
        for (std::size_t end = at + length; end > at; end -= kCardText)
            target.append(source, end - kCardText, kCardText);
    } else {
        target.append(source, at, length);
    }
    // This is recorded so the undo knows whether to overwrite the '0' placeholders or insert the
    // cards again.
    const bool leftGaps = KeepsGaps(ctx, from);
    if (leftGaps)
        source.replace(at, length, length, '0');
    else
        source.erase(at, length);
    for (int p = firstLaid; p < firstLaid + count; ++p)
        SetFace(ctx, applied, CardAt(target, p), face);
    assert(applied.transferCount < AppliedMove::kMostTransfers);
    applied.transfers[static_cast<std::size_t>(applied.transferCount++)] = {
        from,     to,   static_cast<std::int16_t>(slot), static_cast<std::int16_t>(count), leftGaps,
        reversed, false};
}

// Writes `orderBefore` back over the top `transfer.count` cards of the pile. This relies on later
// transfers having been undone already, so the top is the same run, and on at most one
// rearrangement per record, since `orderBefore` has room for only one.
void UndoRearrangement(GameContext& ctx, const AppliedMove& applied,
                       const AppliedMove::Transfer& transfer) {
    std::string& pile = ctx.piles.Pile(transfer.from);
    const int first = CardCount(pile) - transfer.count;
    for (int i = 0; i < transfer.count; ++i)
        pile.replace(static_cast<std::size_t>(first + i) * kCardText, kCardText,
                     CardText(applied.orderBefore[static_cast<std::size_t>(i)]));
}

// Takes the last `count` cards off `target`. These are the cards this transfer laid only because
// transfers are undone newest first. It restores their original order into a scratch area, then
// either overwrites the gap placeholders at `slot` or inserts the cards there.
void UndoTransfer(GameContext& ctx, const AppliedMove& applied,
                  const AppliedMove::Transfer& transfer) {
    if (transfer.rearranged) {
        UndoRearrangement(ctx, applied, transfer);
        return;
    }
    std::string& source = ctx.piles.Pile(transfer.from);
    std::string& target = ctx.piles.Pile(transfer.to);
    const std::size_t length = static_cast<std::size_t>(transfer.count) * kCardText;
    const std::size_t laid = target.size() - length;
    // A pile keeping gaps may hold more places than the deck has cards.
    std::array<char, kLastCard * kCardText> buffer;
    std::string spill;
    char* cards = buffer.data();
    // The fixed buffer serves the usual case without allocating; `spill` is sized only for a
    // longer run.
    if (length > buffer.size()) {
        spill.resize(length);
        cards = spill.data();
    }
    if (transfer.reversed) {
        // This undoes the reversal. If the target tail is "C B A", then with k = 0, C goes to the
        // last place, and the result is "A B C" as the cards stood in the source.
        for (std::size_t k = 0; k < length; k += kCardText)
            std::copy_n(target.data() + laid + k, kCardText, cards + length - kCardText - k);
    } else {
        std::copy_n(target.data() + laid, length, cards);
    }
    target.resize(laid);
    const std::size_t at = static_cast<std::size_t>(transfer.slot) * kCardText;
    if (transfer.leftGaps)
        source.replace(at, length, cards, length);
    else
        source.insert(at, cards, length);
}

// Sends a completed sequence off tableau pile `tableau`, as the move that
// completed it does; true when one went.
bool SendOffSequence(GameContext& ctx, AppliedMove& applied, int tableau) {
    // The landing pile is given only when the top of the pile completes a sequence. A pile of N
    // cards sends off slots N - kCompleteSequenceLength upward, reversed and face up.
    const std::optional<PileRef> landing = CompleteSequenceLanding(ctx, tableau);
    if (!landing) return false;
    const PileRef pile{PileList::Fila, tableau};
    const int first = CardCount(ctx.piles.Pile(pile)) - kCompleteSequenceLength;
    Transfer(ctx, applied, pile, first, kCompleteSequenceLength, *landing, true, kFaceUp);
    return true;
}

// This runs only when the rules turn cards up automatically. A face-down top card of each used
// tableau pile is turned up through `SetFace`, so `TakeBack` turns it down again. A top of 0 or
// less means the pile has no card.
void TurnUpExposedCards(GameContext& ctx, AppliedMove& applied) {
    if (!FaceUpIsAutomatic(ctx)) return;
    // The piles beyond those in use hold no cards.
    for (int i = 0; i < UsedTableauPiles(ctx); ++i) {
        const CardNumber top = TopCard(ctx.piles.fila[static_cast<std::size_t>(i)]);
        if (top > 0 && !ctx.deck.IsFaceUp(top)) SetFace(ctx, applied, top, kFaceUp);
    }
}

// `moved` false means the table was left untouched. `movesMade` feeds the fill counter, and
// `exposesTableau` asks for the turn-up pass.
struct Outcome {
    bool moved = false;
    int movesMade = 0;  // the card moves the executor would make for it
    bool exposesTableau = false;
};

// The card is looked for first on `move.from` and then anywhere on the table. The move is refused,
// unchanged, when the card is not found, when the target is the stock, or when the target is its
// own pile. A run lays the card and all the cards above it: from slot 4 of a 7-card pile, that is
// 3 cards.
Outcome ApplyCardMove(GameContext& ctx, const Move& move, AppliedMove& applied) {
    CardOrigin origin;
    if (move.from) origin = OriginOn(ctx.piles, *move.from, move.card);
    if (origin.kind == OriginKind::kNone) origin = FindOrigin(ctx.piles, move.card);
    if (origin.kind == OriginKind::kNone || move.to == kStock || move.to == origin.pile) return {};
    // Only piles that hold runs take several cards at once.
    const bool run =
        move.run && (move.to.list == PileList::Fila || move.to.list == PileList::Appogg);
    LayCards(ctx, origin, run ? CardCount(ctx.piles.Pile(origin.pile)) - origin.slot : 1, move.to,
             applied);

    // Taking a card off a tableau pile can leave a face-down card on top there.
    Outcome outcome{true, 1, origin.kind == OriginKind::kTableau};
    if (move.to.list == PileList::Fila) {
        // Both ends are checked, because the cards left on the origin or laid on the target may
        // each complete a sequence. Each sequence sent off adds its cards to `movesMade`.
        for (const PileRef pile : {origin.pile, move.to}) {
            if (pile.list != PileList::Fila || !SendOffSequence(ctx, applied, pile.index)) continue;
            outcome.movesMade += kCompleteSequenceLength;
            outcome.exposesTableau = true;
        }
    }
    return outcome;
}

// Turns the waste over onto the stock, as an empty stock's press does.
void TurnWasteOver(GameContext& ctx, AppliedMove& applied) {
    // The pass is counted here, and `TakeBack` restores it from the value `ApplyMove` kept.
    ++ctx.game.passNumber;
    const char face = ctx.rules[rule::kStockFaceDown] != 0 ? kFaceDown : kFaceUp;
    // The whole waste is taken from slot 0 and reversed, so the waste's top card ends at the
    // bottom of the stock.
    Transfer(ctx, applied, kWaste, 0, CardCount(ctx.piles.Pile(kWaste)), kStock, true, face);
}

// The empty piles the game fills after every move take their cards, face
// up, as the play fills them.
void FillGaps(GameContext& ctx, AppliedMove& applied) {
    // The source pile is resolved anew before each card, so the choice sees the piles as the
    // previous card left them. An empty source ends that gap early, leaving it short of
    // `gap.cards`.
    for (const GapFill& gap : GapsToFill(ctx, false)) {
        for (int n = 0; n < gap.cards; ++n) {
            const PileRef from = FillSourcePile(ctx, gap.source);
            const int left = CardCount(ctx.piles.Pile(from));
            if (left == 0) break;
            Transfer(ctx, applied, from, left - 1, 1, gap.pile, false, kFaceUp);
        }
    }
}

// The cases are checked in order. A gathering redeal that is due takes any press except one to the
// second waste, and counts as a pass. An empty stock pressed to the waste turns the waste over,
// but only when the waste holds more than one card and a pass remains. A plain redeal is refused.
// Otherwise `min(perDeal, stock)` cards are dealt from the top, reversed: with 10 stock cards and
// 3 per press, slots 7 to 9 are laid as 9, 8, 7.
Outcome ApplyStockMove(GameContext& ctx, const Move& move, AppliedMove& applied) {
    if (GatheringRedealDue(ctx)) {
        if (move.stock == StockOperation::kToSecondWaste) return {};
        ++ctx.game.passNumber;
        ApplyGatheringRedeal(ctx, applied);
        return {true, 1, false};
    }
    const int stockCards = CardCount(ctx.piles.Pile(kStock));
    if (move.stock == StockOperation::kToWaste && stockCards == 0) {
        const int wasteCards = CardCount(ctx.piles.Pile(kWaste));
        if (wasteCards <= 1 || !PassesRemain(ctx)) return {};
        TurnWasteOver(ctx, applied);
        return {true, 1, false};
    }
    if (move.stock == StockOperation::kRedeal) return {};
    const int perDeal = ctx.rules[rule::kCardsPerPress];
    if (stockCards == 0 || perDeal < 1) return {};
    const int count = std::min(perDeal, stockCards);
    const PileRef to = move.stock == StockOperation::kToWaste ? kWaste : kSecondWaste;
    Transfer(ctx, applied, kStock, stockCards - count, count, to, true, kFaceUp);
    return {true, 1, false};
}

Outcome ApplyPileDeal(GameContext& ctx, const Move& move, AppliedMove& applied) {
    // In the cell layout a deal also opens cells, which this path does not do, so such deals are
    // left to the executor.
    if (DealOpensCells(ctx)) return {};
    const std::vector<DealtCard> cards = DealDestinations(ctx, move.deal);
    if (cards.empty()) return {};
    for (const DealtCard& card : cards) {
        // The top is counted again for each card, since every transfer takes one card off the
        // stock.
        const int top = CardCount(ctx.piles.Pile(kStock)) - 1;
        Transfer(ctx, applied, kStock, top, 1, card.pile, false,
                 card.faceDown ? kFaceDown : kFaceUp);
    }
    return {true, 1, false};
}

}  // namespace

// The cards are laid in their own order, never reversed.
void LayCards(GameContext& ctx, const CardOrigin& origin, int count, PileRef to,
              AppliedMove& applied, char face) {
    Transfer(ctx, applied, origin.pile, origin.slot, count, to, false, face);
}

void TransferCards(GameContext& ctx, AppliedMove& applied, PileRef from, int slot, int count,
                   PileRef to, bool reversed, char face) {
    Transfer(ctx, applied, from, slot, count, to, reversed, face);
}

// The top `count` cards are overwritten in place. Their previous order, bottom first, is saved
// into `orderBefore`, and a pile-to-pile transfer marked `rearranged` is noted so that the undo
// restores the order instead of moving cards. At most one rearrangement fits per record.
void RearrangeTop(GameContext& ctx, AppliedMove& applied, PileRef pile,
                  const std::vector<CardNumber>& cards) {
    std::string& text = ctx.piles.Pile(pile);
    const int count = static_cast<int>(cards.size());
    const int first = CardCount(text) - count;
    assert(first >= 0 && count <= kLastCard);
    for (int i = 0; i < count; ++i) {
        const auto at = static_cast<std::size_t>(first + i);
        applied.orderBefore[static_cast<std::size_t>(i)] =
            static_cast<std::uint8_t>(CardAt(text, first + i));
        text.replace(at * kCardText, kCardText, CardText(cards[static_cast<std::size_t>(i)]));
    }
    assert(applied.transferCount < AppliedMove::kMostTransfers);
    applied.transfers[static_cast<std::size_t>(applied.transferCount++)] = {
        pile,  pile, static_cast<std::int16_t>(first), static_cast<std::int16_t>(count), false,
        false, true};
}

void TurnCard(GameContext& ctx, AppliedMove& applied, CardNumber card, char face) {
    SetFace(ctx, applied, card, face);
}

bool PlaysPurely(const GameContext& ctx) {
    const GameRules& rules = ctx.rules;
    if (!FamilyPlaysPurely(FamilyOf(rules[rule::kFamily]))) return false;
    if (rules[rule::kSelectionGame] != 0 || !RedealPlaysPurely(ctx) ||
        // That rule reads the move log; the others fill few enough cards
        // for one record of a move.
        rules[rule::kAutoFillTableau] == gap_fill::kWasteThenStockUntilCounted ||
        FillsSeveralCards(rules[rule::kAutoFillTableau]) || rules[rule::kSortedFoundations] == 1 ||
        rules[rule::kFillAfterFirstMove] == 1)
        return false;
    // Tableau building has one rule per pile, starting at `kTableauBuilding`, and only the used
    // piles are checked.
    if (AnyCodeIn(ctx, rule::kTableauBuilding, UsedTableauPiles(ctx),
                  {building::kRowOfTen, building::kGridJumpIntoEmpty}))
        return false;
    // Jokers on the foundations are handed on by a follow-up.
    return rules[rule::kFoundationBuilding] != building::kJokerFoundation &&
           rules[rule::kFoundationBuilding] != building::kJokerFoundationOpenedByJoker;
}

// The pass number and fill counter are kept only here. Moves chained by `ApplyFurtherMove` share
// this one snapshot, so one `TakeBack` returns to the state before the first of them.
bool ApplyMove(GameContext& ctx, const Move& move, AppliedMove& applied) {
    applied.transferCount = 0;
    applied.turnedCount = 0;
    applied.passNumber = ctx.game.passNumber;
    applied.fillCounter = ctx.game.fillCounter;
    return ApplyFurtherMove(ctx, move, applied);
}

bool ApplyFurtherMove(GameContext& ctx, const Move& move, AppliedMove& applied) {
    // This is checked first, so a refused game leaves the table untouched.
    if (!PlaysPurely(ctx)) return false;

    Outcome outcome;
    switch (move.kind) {
        case MoveKind::kCards:
            outcome = ApplyCardMove(ctx, move, applied);
            break;
        case MoveKind::kStock:
            outcome = ApplyStockMove(ctx, move, applied);
            break;
        case MoveKind::kPileDeal:
            outcome = ApplyPileDeal(ctx, move, applied);
            break;
        default:
            break;
    }
    if (!outcome.moved) return false;
    if (outcome.exposesTableau) TurnUpExposedCards(ctx, applied);
    // The fill phase ends with the first move; only its start is counted.
    std::int16_t& fill = ctx.game.fillCounter;
    // Counter values 0 and 1 advance by the moves made, capped at 2, and 2 stays. From 0, a move
    // that also sends off a sequence reaches 2 at once; from 1, any move reaches 2.
    if (fill <= 1) fill = static_cast<std::int16_t>(std::min(fill + outcome.movesMade, 2));
    FillGaps(ctx, applied);
    return true;
}

// Works in two passes. The first only counts: each press deals `min(perDeal, stock)`, and an empty
// stock means a turn-over, which needs more than one card in all and a pass left. The second pass
// changes the table. Example: 5 stock cards, an empty waste, 3 per press and 3 presses. The
// presses deal 3, then 2, then lay those 5 as one transfer and turn the waste over, leaving 5 in
// the stock.
bool ApplyPresses(GameContext& ctx, int presses, AppliedMove& applied) {
    applied.transferCount = 0;
    applied.turnedCount = 0;
    applied.passNumber = ctx.game.passNumber;
    applied.fillCounter = ctx.game.fillCounter;
    const int perDeal = ctx.rules[rule::kCardsPerPress];
    if (!PlaysPurely(ctx) || ctx.rules[rule::kHasWaste] != 1 || perDeal < 1) return false;
    // Counted first, so that a press that cannot be made changes nothing.
    const int allCards = CardCount(ctx.piles.Pile(kStock)) + CardCount(ctx.piles.Pile(kWaste));
    int stock = CardCount(ctx.piles.Pile(kStock));
    int turns = 0;
    for (int n = 0; n < presses; ++n) {
        if (stock > 0) {
            stock -= std::min(perDeal, stock);
            continue;
        }
        const int passes = ctx.rules[rule::kPasses];
        // Turns counted so far are added, because none of them has touched `passNumber` yet. With
        // 2 passes and pass number 1, the first turn is allowed and a second is not.
        const bool passLeft = passes == passes::kUnlimited || passes > ctx.game.passNumber + turns;
        if (allCards <= 1 || !passLeft) return false;
        ++turns;
        // A turn moves the whole waste back, so the stock then holds all the cards.
        stock = allCards;
    }
    // Dealt since the last turn, still lying in the stock.
    int dealt = 0;
    // This is read again because the counting pass used `stock` as a scratch count.
    stock = CardCount(ctx.piles.Pile(kStock));
    // The dealt cards are still the top `dealt` cards of the stock. Laying them as one reversed
    // transfer gives the same waste order as one transfer per press.
    const auto layDealt = [&] {
        if (dealt > 0) Transfer(ctx, applied, kStock, stock - dealt, dealt, kWaste, true, kFaceUp);
        stock -= dealt;
        dealt = 0;
    };
    for (int n = 0; n < presses; ++n) {
        // `stock - dealt` is what still lies undealt in the stock.
        if (stock - dealt > 0) {
            dealt += std::min(perDeal, stock - dealt);
            continue;
        }
        layDealt();
        TurnWasteOver(ctx, applied);
        stock = allCards;
    }
    layDealt();
    std::int16_t& fill = ctx.game.fillCounter;
    if (fill <= 1) fill = static_cast<std::int16_t>(std::min(fill + presses, 2));
    return true;
}

// Faces are restored first, newest first, and then the transfers are undone newest first. That
// order lets each `UndoTransfer` find its own cards on top of the target.
void TakeBack(GameContext& ctx, const AppliedMove& applied) {
    for (int n = applied.turnedCount - 1; n >= 0; --n) {
        const auto i = static_cast<std::size_t>(n);
        ctx.deck.SetCardFace(applied.turned[i], applied.facesBefore[i]);
    }
    for (int n = applied.transferCount - 1; n >= 0; --n)
        UndoTransfer(ctx, applied, applied.transfers[static_cast<std::size_t>(n)]);
    ctx.game.passNumber = applied.passNumber;
    ctx.game.fillCounter = applied.fillCounter;
}

}  // namespace vis
