// The verdict in the status bar: whether the deal in play can still be won,
// searched on another thread on a private copy of the table, afresh at each
// new position (a deal, a move, an undo or redo). A search whose position
// has gone is cancelled and its answer ignored; the window never waits for
// one.
#pragma once

#include <QObject>
#include <QTimer>
#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "engine/move.h"
#include "solver/verdict.h"

class QLabel;

namespace vis {

struct GameContext;

class VerdictWatch : public QObject {
    Q_OBJECT
public:
    // `label` shows the words; it belongs to the status bar.
    VerdictWatch(GameContext& ctx, QLabel& label, QObject* parent = nullptr);
    // Cancels every search and waits for it to stop, which it does at once.
    ~VerdictWatch() override;

    // Off: no search runs and the label is empty.
    void SetEnabled(bool on);
    bool Enabled() const { return enabled_; }

    // The table may have changed; it is looked at once cards stop moving.
    void PositionMayHaveChanged();

    // The winning line the last search found, when it was for the position
    // in play.
    const std::vector<Move>* LineForPosition() const;
    // The same, in the games searched through the player's commands.
    const std::vector<PlayCommand>* CommandsForPosition() const;

    // The search bound.
    void SetLimits(SolveLimits limits) { limits_ = limits; }

    // Searches still running, cancelled ones among them (for tests).
    int RunningSearches() const;
    // Searches started so far (for tests).
    std::uint64_t SearchesStarted() const { return serial_; }

signals:
    // Every text the label is given, "Calculating..." among them.
    void TextShown(const QString& text);

private:
    // Clears the verdict shown when the deal in play is not the one it was for.
    void ForgetAnotherDeal();
    struct Search {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> cancel;
        std::shared_ptr<std::atomic<bool>> done;
    };

    void Look();
    void Start(std::uint64_t position);
    void Finished(std::uint64_t serial, std::uint64_t deal, const VerdictOutcome& outcome);
    void CancelRunning();
    void ReapFinished();
    void Show(VerdictMessage message);

    GameContext& ctx_;
    QLabel& label_;
    QTimer lookTimer_;
    // Not every change of the table paints it at once (a move carried out
    // by a command while the window is covered): the table is looked at a
    // few times a second as well, which costs a digest of the piles.
    QTimer pollTimer_;
    bool enabled_ = false;
    SolveLimits limits_{.maxPositions = 1'000'000};

    // The search under way, and those cancelled but not yet stopped.
    std::optional<Search> current_;
    std::vector<Search> retiring_;
    std::uint64_t serial_ = 0;

    // The position searched last, and what is known of its deal's start.
    std::uint64_t position_ = 0;
    std::uint64_t deal_ = 0;
    std::optional<Verdict> atStart_;
    // The line found for `linePosition_`.
    std::vector<Move> line_;
    std::vector<PlayCommand> commands_;
    std::uint64_t linePosition_ = 0;
};

}  // namespace vis
