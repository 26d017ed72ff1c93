#include "game/finish_for_player.h"

#include <algorithm>
#include <utility>

#include "engine/autoplay.h"
#include "engine/card_removal.h"
#include "engine/end_of_game.h"
#include "engine/game_completion.h"
#include "engine/play_commands.h"
#include "engine/pointer_drop.h"
#include "engine/pointer_lift.h"
#include "engine/table_moves.h"
#include "solver/hint.h"
#include "solver/position_copy.h"
#include "view/geometry/card_position.h"

namespace vis {

namespace {

std::optional<DropCandidate> CandidateFor(PileRef pile) {
    switch (pile.list) {
        case PileList::Fila:
            return DropCandidate{DropKind::kTableau, pile.index};
        case PileList::Dest:
            return DropCandidate{DropKind::kFoundation, pile.index};
        case PileList::Appogg:
            return DropCandidate{DropKind::kReserve, pile.index};
        case PileList::Mazzo:
            if (pile.index == kWasteIndex) return DropCandidate{DropKind::kWaste, 0};
            break;
    }
    return std::nullopt;
}

// The card lifted from its place and slid onto its pile, as a double click
// sends it.
bool SlideCard(GameContext& ctx, PlayHooks& hooks, const Move& move) {
    const std::optional<DropCandidate> target = CandidateFor(move.to);
    const CardOrigin origin = FindOrigin(ctx.piles, move.card);
    if (!target || origin.kind == OriginKind::kNone) return false;
    const std::string& text = ctx.piles.Pile(origin.pile);
    const Point at =
        CardPositionIn(ctx, origin.pile, text, CardCount(text) - 1 - origin.slot, false);
    const TableLayout& layout = ctx.game.layout;
    const bool singleCard = !move.run;
    const int blockHeight = singleCard ? layout.cardHeight : RunBlockHeight(ctx, origin.pile, at.y);
    PointerState& pointer = ctx.game.pointer;
    ctx.game.draggedCard = move.card;
    ctx.game.singleCardMove = singleCard;
    pointer.blockHeight = blockHeight;
    pointer.block = Rect{at.x, at.y, at.x + layout.cardWidth, at.y + blockHeight};
    pointer.blockAt = at;
    const bool moved =
        TryDropOn(ctx, hooks, move.card, *target, DropRect(ctx, *target), move.autoplay);
    ClearDrag(ctx);
    return moved;
}

// The presses a player makes on exposed face-down cards where the game
// leaves them down.
void TurnUpExposedCards(GameContext& ctx, PlayHooks& hooks) {
    for (const PlayCommand& command : LegalCommands(ctx))
        if (command.verb == PlayVerb::kFlip) CarryOutCommand(ctx, hooks, command);
}

// The step that ends the finishing, when the game is over.
std::optional<FinishForPlayer::Step> Ended(const GameContext& ctx) {
    if (IsGameComplete(ctx)) return FinishForPlayer::Step::kWon;
    if (!ctx.flags[Flag::kGameInProgress]) return FinishForPlayer::Step::kNoLine;
    return std::nullopt;
}

}  // namespace

bool PlayMoveAsPlayer(GameContext& ctx, PlayHooks& hooks, const Move& move) {
    if (move.kind != MoveKind::kCards) return CarryOutCommand(ctx, hooks, CommandFor(move));
    if (!SlideCard(ctx, hooks, move)) return false;
    if (ctx.flags[Flag::kGameWon]) {
        EndGame(ctx);
        return true;
    }
    // What follows the release of a card.
    hooks.FillGaps(ctx);
    while (hooks.IsAutoplayOn(ctx) && AutoplayPass(ctx, hooks)) hooks.FillGaps(ctx);
    return true;
}

void FinishForPlayer::Begin(const GameContext& ctx, std::vector<Move> line,
                            std::vector<PlayCommand> commands) {
    line_ = std::move(line);
    commands_ = std::move(commands);
    next_ = 0;
    expected_ = PositionIdentity(ctx);
    searches_ = 0;
}

FinishForPlayer::Step FinishForPlayer::PlayNext(GameContext& ctx, PlayHooks& hooks,
                                                const SolveLimits& limits) {
    if (const auto ended = Ended(ctx)) return *ended;
    // The player moved in between: the line no longer describes the table.
    const bool movedAway = PositionIdentity(ctx) != expected_;
    TurnUpExposedCards(ctx, hooks);
    if (const auto ended = Ended(ctx)) return *ended;
    if (movedAway || !NextStepLegal(ctx)) {
        ++searches_;
        PositionCopy copy(ctx);
        SolveResult result = Solve(copy.Ctx(), limits);
        if (result.verdict != Verdict::kWinnable ||
            (result.line.empty() && result.commands.empty()))
            return Step::kNoLine;
        if (!result.line.empty()) StraightenLine(copy.Ctx(), result.line);
        line_ = std::move(result.line);
        commands_ = std::move(result.commands);
        next_ = 0;
    }
    const std::size_t step = next_++;
    // From the first move the program makes, the game is no longer the
    // player's alone.
    ctx.game.assisted = true;
    // The line makes every move itself. Autoplay would undo a line that
    // takes a card back off a foundation, and the search would find that
    // same line again.
    const bool autoplay = std::exchange(ctx.game.autoplaySwitch, false);
    const bool played = commands_.empty() ? PlayMoveAsPlayer(ctx, hooks, line_[step])
                                          : CarryOutCommand(ctx, hooks, commands_[step]);
    ctx.game.autoplaySwitch = autoplay;
    if (!played) return Step::kNoLine;
    expected_ = PositionIdentity(ctx);
    return Ended(ctx).value_or(Step::kPlayed);
}

bool FinishForPlayer::NextStepLegal(const GameContext& ctx) const {
    if (!commands_.empty()) {
        if (next_ >= commands_.size()) return false;
        const std::vector<PlayCommand> legal = LegalCommands(ctx);
        return std::find(legal.begin(), legal.end(), commands_[next_]) != legal.end();
    }
    return next_ < line_.size() && IsLegalNow(ctx, line_[next_]);
}

}  // namespace vis
