#include "engine/memory_play.h"

#include <random>
#include <string>

#include "engine/card_removal.h"
#include "engine/end_of_game.h"
#include "engine/face_up.h"
#include "engine/game_clock.h"
#include "engine/game_completion.h"
#include "engine/move_execution.h"
#include "engine/move_log.h"
#include "engine/scoring.h"
#include "model/pile_counts.h"
#include "model/rule_index.h"
#include "model/sound_events.h"

namespace vis {

namespace {

constexpr int kTwinOffset = 52;      // the same card of the second deck
constexpr int kFirstTwinPlace = 10;  // the twins lie from tableau pile 10 on

Family FamilyIn(const GameContext& ctx) {
    return FamilyOf(ctx.rules[rule::kFamily]);
}

// Redraws a pile whole after its cards changed face without changing place:
// an old text one place longer covers every card of it.
void RedrawInPlace(GameContext& ctx, PileRef pile) {
    const std::string& text = ctx.piles.Pile(pile);
    ctx.ui.Table().RepaintPile(pile, text + "000", text);
}

bool TableauHoldsCards(const GameContext& ctx) {
    for (int i = 0; i < UsedTableauPiles(ctx); ++i)
        for (CardNumber card : CardsOf(ctx.piles.fila[static_cast<std::size_t>(i)]))
            if (card > 0) return true;
    return false;
}

// The turned cards that did not match go face down again: one attempt.
void TurnBack(GameContext& ctx, const std::vector<CardNumber>& cards) {
    PushSnapshot(ctx, HistoryDirection::kUndo);
    for (CardNumber card : cards) {
        const CardOrigin origin = FindOrigin(ctx.piles, card);
        ctx.deck.SetCardFace(card, kFaceDown);
        if (origin.kind != OriginKind::kNone) RedrawInPlace(ctx, origin.pile);
    }
    ++ctx.game.attemptCounter;
    ClearRedo(ctx);
    UpdateScore(ctx);
    ctx.ui.Panels().RefreshCardCounter();
}

// Lifts the card off the tableau, slides it to `to` and lays it there.
void SendFromTableau(GameContext& ctx, PlayHooks& hooks, CardNumber card, PileRef to) {
    const CardOrigin origin = FindOrigin(ctx.piles, card);
    if (origin.kind != OriginKind::kTableau) return;
    ctx.ui.Motion().LiftCard(card, origin.pile, origin.slot);
    ctx.ui.Motion().SlideCard(card, origin.pile, origin.slot, to, CardCount(ctx.piles.Pile(to)));
    ExecuteMove(ctx, hooks, Move::Cards(card, to));
}

// The just turned card's consequences, folded into the step of its turn.
void TakeMatches(GameContext& ctx, PlayHooks& hooks, const std::vector<CardNumber>& up) {
    const int stepsBefore = UndoStepCount(ctx);
    if (FamilyIn(ctx) == Family::kMemoryAceToKing) {
        const CardNumber turned = up.back();
        if (RankOf(turned) == NextRankWanted(ctx))
            SendFromTableau(ctx, hooks, turned, {PileList::Appogg, 0});
    } else if (up.size() == 2 && IsMemoryMatch(FamilyIn(ctx), up[0], up[1])) {
        for (CardNumber card : up)
            SendFromTableau(ctx, hooks, card, {PileList::Mazzo, kSecondWasteIndex});
    }
    if (stepsBefore > 0) MergeStepsSince(ctx, stepsBefore);
}

// Turns the ten foundation cards face down or up again, one by one.
void TurnFoundations(GameContext& ctx, char face, int pauseMs) {
    for (int i = 0; i < ctx.rules[rule::kFoundationCount] && i < kDestPileCount; ++i) {
        const PileRef pile{PileList::Dest, i};
        const CardNumber card = BottomCard(ctx.piles.Pile(pile));
        if (card <= 0 || ctx.deck.IsFaceUp(card) == (face == kFaceUp)) continue;
        ctx.deck.SetCardFace(card, face);
        RedrawInPlace(ctx, pile);
        if (pauseMs > 0) WaitHandlingEvents(ctx.ui.Clock(), pauseMs);
    }
}

// The places of the twins follow from the deal number alone.
std::mt19937 TwinPlaces(const GameContext& ctx) {
    const std::string deal = ctx.state.Get(field::kDealNumber);
    std::seed_seq seed(deal.begin(), deal.end());
    return std::mt19937(seed);
}

void LayOutTwins(GameContext& ctx) {
    std::vector<int> free;
    for (int i = kFirstTwinPlace; i < UsedTableauPiles(ctx); ++i)
        if (ctx.piles.fila[static_cast<std::size_t>(i)].empty()) free.push_back(i);
    std::mt19937 random = TwinPlaces(ctx);
    for (int i = 0; i < ctx.rules[rule::kFoundationCount] && !free.empty(); ++i) {
        const CardNumber card = BottomCard(ctx.piles.dest[static_cast<std::size_t>(i)]);
        if (card <= 0 || card + kTwinOffset > kLastCard) continue;
        std::uniform_int_distribution<std::size_t> pick(0, free.size() - 1);
        const std::size_t at = pick(random);
        const PileRef pile{PileList::Fila, free[at]};
        free.erase(free.begin() + static_cast<std::ptrdiff_t>(at));
        const std::string before = ctx.piles.Pile(pile);
        AppendCard(ctx.piles, ctx.deck, pile, card + kTwinOffset, kFaceUp);
        ctx.ui.Table().RepaintPile(pile, before, ctx.piles.Pile(pile));
    }
}

// Each twin laid under its own card is shown marked.
void MarkMatchedTwins(GameContext& ctx) {
    for (int i = 0; i < ctx.rules[rule::kFoundationCount] && i < kFirstTwinPlace; ++i) {
        const CardNumber shown = BottomCard(ctx.piles.dest[static_cast<std::size_t>(i)]);
        const CardNumber laid = BottomCard(ctx.piles.fila[static_cast<std::size_t>(i)]);
        if (shown > 0 && laid == shown + kTwinOffset)
            ctx.ui.Table().ShowSelectionMark({PileList::Fila, i}, 0, true);
    }
}

bool LookIsOver(const GameContext& ctx) {
    if (FamilyIn(ctx) != Family::kMemoryForgetMeNot || !ctx.flags[Flag::kGameInProgress])
        return false;
    const CardNumber first = BottomCard(ctx.piles.dest[0]);
    return first > 0 && ctx.deck.IsFaceUp(first) && ctx.piles.fila[0].empty() &&
           ElapsedSeconds(ctx) > kLookSeconds;
}

}  // namespace

std::vector<CardNumber> FaceUpTableauCards(const GameContext& ctx) {
    std::vector<CardNumber> up;
    for (int i = 0; i < UsedTableauPiles(ctx); ++i)
        for (CardNumber card : CardsOf(ctx.piles.fila[static_cast<std::size_t>(i)]))
            if (card > 0 && ctx.deck.IsFaceUp(card)) up.push_back(card);
    return up;
}

bool IsMemoryMatch(Family family, CardNumber a, CardNumber b) {
    if (a <= 0 || b <= 0 || a == b) return false;
    if (family == Family::kMemoryPairs) return a - b == kTwinOffset || b - a == kTwinOffset;
    return RankOf(a) == RankOf(b);
}

int NextRankWanted(const GameContext& ctx) {
    const CardNumber top = TopCard(ctx.piles.appogg[0]);
    return top > 0 ? RankOf(top) + 1 : 1;
}

void PressInMemoryGame(GameContext& ctx, PlayHooks& hooks, CardNumber card, int tableau, int slot) {
    if (card <= 0) return;
    const std::vector<CardNumber> up = FaceUpTableauCards(ctx);
    const std::size_t mostUp = FamilyIn(ctx) == Family::kMemoryAceToKing ? 1 : 2;
    if (up.size() >= mostUp) {
        TurnBack(ctx, up);
        return;
    }
    if (ctx.deck.IsFaceUp(card)) {
        ctx.ui.Dialogs().Beep();
        return;
    }
    TurnFaceUp(ctx, card, slot, tableau);
    if (!ctx.deck.IsFaceUp(card)) return;
    TakeMatches(ctx, hooks, FaceUpTableauCards(ctx));
    if (!ctx.flags[Flag::kGameInProgress]) return;
    // The moves judged the game before their score was counted.
    ctx.flags[Flag::kGameWon] = IsGameComplete(ctx);
    // A tableau cleared short of the target is lost: nothing is left to turn.
    if (ctx.flags[Flag::kGameWon] || !TableauHoldsCards(ctx)) EndGame(ctx);
}

void TurnBackWhenLookIsOver(GameContext& ctx) {
    if (!LookIsOver(ctx)) return;
    // The dealt position stays the oldest step, for the restart command.
    PushSnapshot(ctx, HistoryDirection::kUndo);
    // The cards take a while to turn: input waits, and a close asked for
    // meanwhile comes once they are down.
    const bool ownsAnimation = !ctx.flags[Flag::kAnimationRunning];
    ctx.flags[Flag::kAnimationRunning] = true;
    ctx.ui.Commands().SetInputBlocked(true);
    TurnFoundations(ctx, kFaceDown, kTurnDownStepMs);
    LayOutTwins(ctx);
    if (ownsAnimation) ctx.flags[Flag::kAnimationRunning] = false;
    ctx.ui.Commands().SetInputBlocked(false);
    ctx.ui.Panels().RefreshCardCounter();
    if (ownsAnimation && ctx.game.closeAfterAnimation) ctx.ui.Commands().CloseMainWindow();
}

void FinishForgetMeNot(GameContext& ctx) {
    if (!ctx.flags[Flag::kGameInProgress]) return;
    TurnFoundations(ctx, kFaceUp, 0);
    MarkMatchedTwins(ctx);
    UpdateScore(ctx);
    EndGame(ctx);
}

}  // namespace vis
