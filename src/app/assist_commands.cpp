#include "app/assist_commands.h"

#include <QApplication>
#include <QCoreApplication>
#include <QStatusBar>
#include <QWindow>

#include "app/game_session.h"
#include "app/main_window.h"
#include "app/table_widget.h"
#include "app/verdict_watch.h"
#include "engine/card_removal.h"
#include "engine/game_completion.h"
#include "engine/pointer_drop.h"
#include "engine/pointer_lift.h"
#include "engine/pointer_script.h"
#include "engine/selection_rules.h"
#include "solver/command_search.h"
#include "solver/position_copy.h"
#include "store/file_feedback.h"
#include "view/geometry/card_position.h"

namespace vis {

namespace {

// The search for a line to finish with when the verdict has none, made
// while the player waits: about a second either way, the search through
// the player's commands being the slower by ten.
SolveLimits FinishLimits(const GameContext& ctx) {
    return {.maxPositions = SearchesByCommands(ctx) ? 100'000 : 1'000'000};
}

constexpr int kHintShownMs = 1500;
constexpr int kFinishPauseMs = 250;
constexpr int kStatusShownMs = 6000;

constexpr const char* kNoMoveHelps = "No move helps here.";
constexpr const char* kNoHints = "Hints are not available for this game.";
constexpr const char* kNoLine = "No winning line is known from here.";
constexpr const char* kAskFinish =
    "Finish it for me?\r\rThe program plays the rest of this game for you. Any key or click "
    "stops it. The game then counts as lost, not as your win.";

}  // namespace

AssistCommands::AssistCommands(TfrmMain& window, GameSession& session, VerdictWatch& verdict)
    : QObject(nullptr), window_(window), session_(session), verdict_(verdict), stopper_([this] {
          stopAsked_ = true;
      }) {
    // The main window's keys and clicks stop the finishing; a message shown
    // meanwhile keeps its own.
    stopper_.LimitTo([this](const QObject* watched) {
        if (const auto* widget = qobject_cast<const QWidget*>(watched))
            return widget->window() == &window_;
        if (qobject_cast<const QWindow*>(watched) != nullptr)
            return watched == window_.windowHandle();
        // A shortcut goes to its action: the window in front decides.
        return QApplication::activeWindow() == &window_;
    });
    markTimer_.setSingleShot(true);
    connect(&markTimer_, &QTimer::timeout, this, [this] { ClearMark(); });
    stepTimer_.setSingleShot(true);
    connect(&stepTimer_, &QTimer::timeout, this, [this] { Step(); });
}

void AssistCommands::ShowHint() {
    GameContext& ctx = session_.ctx;
    ClearMark();
    if (finishing_ || !ctx.flags[Flag::kGameInProgress] || ctx.flags[Flag::kAnimationRunning]) {
        ctx.ui.Dialogs().Beep();
        return;
    }
    const Hint hint = ChooseHint(ctx, verdict_.LineForPosition(), kHintSearchLimits);
    lastHint_ = hint;
    if (hint.source == HintSource::kNone || hint.source == HintSource::kNotAvailable) {
        ctx.ui.Dialogs().ShowMessage(hint.source == HintSource::kNone ? kNoMoveHelps : kNoHints);
        return;
    }
    if (hint.source == HintSource::kGapMove) {
        if (const std::optional<QRect> rect = CardRect(hint.gap.card, false))
            marked_.push_back(*rect);
        marked_.push_back(GapRect(hint.gap.to));
        ShowMarks();
        return;
    }
    if (hint.source == HintSource::kSelection) {
        for (const CardNumber card : hint.cards)
            if (const std::optional<QRect> rect = CardRect(card, false)) marked_.push_back(*rect);
        ShowMarks();
        return;
    }
    Mark(hint.move);
}

std::optional<QRect> AssistCommands::CardRect(CardNumber card, bool run) const {
    const GameContext& ctx = session_.ctx;
    // A selection game's selected cards lie on their own piles as well.
    const CardOrigin origin = IsSelectionGame(ctx.rules) ? SelectedCardOrigin(ctx.piles, card)
                                                         : FindOrigin(ctx.piles, card);
    if (origin.kind == OriginKind::kNone) return std::nullopt;
    const std::string& text = ctx.piles.Pile(origin.pile);
    const Point at =
        CardPositionIn(ctx, origin.pile, text, CardCount(text) - 1 - origin.slot, false);
    QRect rect = window_.Painter().Scene().CardRectOnBitmap(at);
    // A run is marked whole.
    if (run) rect.setHeight(RunBlockHeight(ctx, origin.pile, at.y));
    return rect;
}

QRect AssistCommands::GapRect(CardPlace place) const {
    const GameContext& ctx = session_.ctx;
    const PileRef row{PileList::Fila, place.row};
    const std::string& text = ctx.piles.Pile(row);
    const Point at = CardPositionIn(ctx, row, text, CardCount(text) - 1 - place.slot, false);
    return window_.Painter().Scene().CardRectOnBitmap(at);
}

void AssistCommands::Mark(const Move& move) {
    GameContext& ctx = session_.ctx;
    const PaintScene scene = window_.Painter().Scene();
    if (move.kind == MoveKind::kCards) {
        const std::optional<QRect> card = CardRect(move.card, move.run);
        if (!card) return;
        marked_.push_back(*card);
        if (const auto target = DropCandidateFor(PileKey(move.to))) {
            const Rect place = DropRect(ctx, *target);
            marked_.push_back(scene.CardRectOnBitmap({place.left, place.top}));
        }
    } else {
        // The stock press.
        marked_.push_back(scene.CardRectOnBitmap(
            CardPosition(ctx, PileRef{PileList::Mazzo, kStockIndex}, 0, false)));
    }
    ShowMarks();
}

void AssistCommands::ShowMarks() {
    for (const QRect& rect : marked_) window_.Painter().InvertCard(true, rect);
    window_.Table()->update();
    markTimer_.start(kHintShownMs);
}

void AssistCommands::ClearMark() {
    markTimer_.stop();
    if (marked_.empty()) return;
    for (const QRect& rect : marked_) window_.Painter().InvertCard(false, rect);
    marked_.clear();
    window_.Table()->update();
}

void AssistCommands::StartFinishing() {
    GameContext& ctx = session_.ctx;
    ClearMark();
    if (finishing_ || !ctx.flags[Flag::kGameInProgress] || ctx.flags[Flag::kAnimationRunning]) {
        ctx.ui.Dialogs().Beep();
        return;
    }
    std::vector<Move> line;
    std::vector<PlayCommand> commands;
    if (const std::vector<Move>* known = verdict_.LineForPosition()) {
        line = *known;
    } else if (const std::vector<PlayCommand>* knownCommands = verdict_.CommandsForPosition()) {
        commands = *knownCommands;
    } else {
        BusyPointer busy(ctx.ui.Dialogs());
        PositionCopy copy(ctx);
        SolveResult result = Solve(copy.Ctx(), FinishLimits(ctx));
        if (result.verdict == Verdict::kWinnable) {
            if (!result.line.empty()) StraightenLine(copy.Ctx(), result.line);
            line = std::move(result.line);
            commands = std::move(result.commands);
        }
    }
    if (line.empty() && commands.empty()) {
        ctx.ui.Dialogs().ShowMessage(kNoLine);
        return;
    }
    if (!ctx.game.assisted && !ctx.ui.Dialogs().Confirm(kAskFinish)) return;
    finish_.Begin(ctx, std::move(line), std::move(commands));
    finishing_ = true;
    stopAsked_ = false;
    stopper_.SetActive(true);
    window_.statusBar()->showMessage(QCoreApplication::translate(
        "AssistCommands", "Finishing the game for you: any key or click stops it."));
    stepTimer_.start(kFinishPauseMs);
}

void AssistCommands::InputWhileCardsMove() {
    if (finishing_) stopAsked_ = true;
}

void AssistCommands::Step() {
    if (!finishing_) return;
    GameContext& ctx = session_.ctx;
    if (stopAsked_) {
        StopFinishing(
            QCoreApplication::translate("AssistCommands", "Stopped: the table is yours again."));
        return;
    }
    if (ctx.flags[Flag::kAnimationRunning]) {
        stepTimer_.start(kFinishPauseMs);
        return;
    }
    switch (finish_.PlayNext(ctx, session_.play, FinishLimits(ctx))) {
        case FinishForPlayer::Step::kPlayed:
            verdict_.PositionMayHaveChanged();
            stepTimer_.start(kFinishPauseMs);
            return;
        case FinishForPlayer::Step::kWon:
            StopFinishing(QCoreApplication::translate(
                "AssistCommands", "Finished for you: this game counts as lost."));
            return;
        case FinishForPlayer::Step::kNoLine:
            StopFinishing({});
            ctx.ui.Dialogs().ShowMessage(kNoLine);
            return;
    }
}

void AssistCommands::StopFinishing(const QString& status) {
    finishing_ = false;
    stepTimer_.stop();
    stopper_.SetActive(false);
    window_.statusBar()->clearMessage();
    if (!status.isEmpty()) window_.statusBar()->showMessage(status, kStatusShownMs);
    verdict_.PositionMayHaveChanged();
}

}  // namespace vis
