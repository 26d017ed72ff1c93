#include "app/verdict_watch.h"

#include <QLabel>

#include "dialogs/core_texts.h"
#include "model/game_context.h"
#include "solver/position_copy.h"

namespace vis {

namespace {

// How soon a busy table (cards moving or held) is looked at again.
constexpr int kBusyRetryMs = 100;
constexpr int kPollMs = 250;

}  // namespace

VerdictWatch::VerdictWatch(GameContext& ctx, QLabel& label, QObject* parent)
    : QObject(parent), ctx_(ctx), label_(label) {
    lookTimer_.setSingleShot(true);
    lookTimer_.setInterval(0);
    connect(&lookTimer_, &QTimer::timeout, this, [this] { Look(); });
    pollTimer_.setInterval(kPollMs);
    connect(&pollTimer_, &QTimer::timeout, this, [this] { PositionMayHaveChanged(); });
}

VerdictWatch::~VerdictWatch() {
    CancelRunning();
    for (Search& search : retiring_) search.thread.join();
}

void VerdictWatch::SetEnabled(bool on) {
    if (on == enabled_) return;
    enabled_ = on;
    position_ = 0;
    if (on) {
        pollTimer_.start();
        PositionMayHaveChanged();
        return;
    }
    CancelRunning();
    pollTimer_.stop();
    lookTimer_.stop();
    line_.clear();
    commands_.clear();
    linePosition_ = 0;
    Show(VerdictMessage::kNone);
}

void VerdictWatch::PositionMayHaveChanged() {
    if (!enabled_) return;
    ForgetAnotherDeal();
    if (!lookTimer_.isActive()) lookTimer_.start(0);
}

void VerdictWatch::ForgetAnotherDeal() {
    // A new deal, about to be dealt: the last deal's verdict says nothing of it.
    if (ctx_.flags[Flag::kGameInProgress] && position_ != 0 && DealIdentity(ctx_) != deal_) {
        CancelRunning();
        position_ = 0;
        Show(VerdictMessage::kNone);
    }
}

const std::vector<Move>* VerdictWatch::LineForPosition() const {
    if (!enabled_ || line_.empty() || !ctx_.flags[Flag::kGameInProgress] ||
        linePosition_ != PositionIdentity(ctx_))
        return nullptr;
    return &line_;
}

const std::vector<PlayCommand>* VerdictWatch::CommandsForPosition() const {
    if (!enabled_ || commands_.empty() || !ctx_.flags[Flag::kGameInProgress] ||
        linePosition_ != PositionIdentity(ctx_))
        return nullptr;
    return &commands_;
}

int VerdictWatch::RunningSearches() const {
    int running = 0;
    if (current_ && !current_->done->load()) ++running;
    for (const Search& search : retiring_)
        if (!search.done->load()) ++running;
    return running;
}

void VerdictWatch::Look() {
    ReapFinished();
    if (!enabled_) return;
    // A table in motion is not a position yet.
    if (ctx_.flags[Flag::kAnimationRunning] || ctx_.game.draggedCard != 0) {
        ForgetAnotherDeal();
        lookTimer_.start(kBusyRetryMs);
        return;
    }
    if (!ctx_.flags[Flag::kGameInProgress] || !SolverSearches(ctx_)) {
        // No game, or one the search cannot play: nothing to tell.
        CancelRunning();
        position_ = 0;
        Show(VerdictMessage::kNone);
        return;
    }
    const std::uint64_t position = PositionIdentity(ctx_);
    if (position == position_) return;
    Start(position);
}

void VerdictWatch::Start(std::uint64_t position) {
    CancelRunning();
    position_ = position;
    const std::uint64_t deal = DealIdentity(ctx_);
    if (deal != deal_) {
        deal_ = deal;
        atStart_.reset();
    }
    auto job = std::make_shared<VerdictJob>();
    job->here = std::make_unique<PositionCopy>(ctx_);
    job->hereIsStart = ctx_.history.undo.IsEmpty();
    job->atStart = atStart_;
    if (!atStart_ && !job->hereIsStart) job->start = CopyStartOfDeal(ctx_);

    Search search{.thread = {},
                  .cancel = std::make_shared<std::atomic<bool>>(false),
                  .done = std::make_shared<std::atomic<bool>>(false)};
    job->limits = limits_;
    job->limits.cancel = search.cancel.get();
    const std::uint64_t serial = ++serial_;
    // The thread owns the job and its flags. This object outlives the
    // thread (the destructor waits for it), and a result posted to it is
    // dropped with it; only a result still wanted is shown.
    search.thread =
        std::thread([this, job, serial, deal, cancel = search.cancel, done = search.done] {
            const VerdictOutcome outcome = SearchVerdict(*job);
            if (!cancel->load())
                QMetaObject::invokeMethod(
                    this, [this, serial, deal, outcome] { Finished(serial, deal, outcome); },
                    Qt::QueuedConnection);
            done->store(true);
        });
    current_ = std::move(search);
    Show(VerdictMessage::kCalculating);
}

void VerdictWatch::Finished(std::uint64_t serial, std::uint64_t deal,
                            const VerdictOutcome& outcome) {
    ReapFinished();
    if (serial != serial_ || !enabled_ || outcome.cancelled) return;
    if (deal == deal_ && outcome.atStart) atStart_ = outcome.atStart;
    if (outcome.here.verdict == Verdict::kWinnable) {
        line_ = outcome.here.line;
        commands_ = outcome.here.commands;
        linePosition_ = position_;
    }
    Show(outcome.message);
}

void VerdictWatch::CancelRunning() {
    if (!current_) return;
    current_->cancel->store(true);
    retiring_.push_back(std::move(*current_));
    current_.reset();
    ReapFinished();
}

void VerdictWatch::ReapFinished() {
    // Only threads that are done are joined: joining them costs nothing.
    for (auto it = retiring_.begin(); it != retiring_.end();) {
        if (it->done->load()) {
            it->thread.join();
            it = retiring_.erase(it);
        } else {
            ++it;
        }
    }
}

void VerdictWatch::Show(VerdictMessage message) {
    const std::string_view text = VerdictText(message);
    const QString shown = CoreText(std::string(text));
    if (shown == label_.text()) return;
    label_.setText(shown);
    emit TextShown(shown);
}

}  // namespace vis
