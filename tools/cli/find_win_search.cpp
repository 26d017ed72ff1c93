#include "find_win_search.h"

#include <algorithm>
#include <memory>
#include <unordered_set>

namespace vis::cli {

namespace {

// Deeper lines than this are cut: a search that long has lost its way.
constexpr std::size_t kDeepest = 1500;

class DepthFirstSearch {
public:
    DepthFirstSearch(ScriptedGame& game, const SearchLimits& limits, std::mt19937& random)
        : game_(game), limits_(limits), random_(random) {}

    std::optional<std::vector<PlayCommand>> Run() {
        if (Search()) return line_;
        return std::nullopt;
    }

private:
    bool Search() {
        if (game_.Won()) return true;
        if (!game_.InProgress() || line_.size() >= kDeepest || OutOfLimits()) return false;
        if (!seen_.insert(PositionKey(game_.Ctx())).second) return false;
        Count();
        // The saved position is large: on the heap, not on a deep stack.
        const auto before = std::make_unique<SavedPlay>(game_.Ctx());
        for (const PlayCommand& command : Ordered(*before)) {
            if (!game_.Do(command, false)) continue;
            line_.push_back(command);
            if (Search()) return true;
            line_.pop_back();
            game_.TakeBack(*before);
            if (OutOfLimits()) return false;
        }
        return false;
    }

    void Count() {
        // The clock is read now and then: it costs more than a position.
        constexpr long long kClockEvery = 64;
        if (++positions_ % kClockEvery == 0 && std::chrono::steady_clock::now() >= limits_.deadline)
            timedOut_ = true;
    }

    bool OutOfLimits() const { return timedOut_ || positions_ >= limits_.positions; }

    // The commands best outcome first; among equals those that take cards
    // home, the rest in a random order. Refused ones are left out.
    std::vector<PlayCommand> Ordered(const SavedPlay& before) {
        std::vector<PlayCommand> choices = PlayerChoices(game_);
        std::shuffle(choices.begin(), choices.end(), random_);
        struct Judged {
            Outcome outcome;
            bool home;
            PlayCommand command;
        };
        std::vector<Judged> judged;
        for (const PlayCommand& command : choices) {
            const Outcome outcome = TryCommand(game_, command, before);
            if (outcome.home >= 0) judged.push_back({outcome, TakesCardsHome(command), command});
        }
        std::stable_sort(judged.begin(), judged.end(), [](const Judged& a, const Judged& b) {
            return a.outcome != b.outcome ? a.outcome > b.outcome : a.home > b.home;
        });
        std::vector<PlayCommand> ordered;
        for (const Judged& one : judged) ordered.push_back(one.command);
        return ordered;
    }

    ScriptedGame& game_;
    const SearchLimits& limits_;
    std::mt19937& random_;
    std::unordered_set<std::size_t> seen_;
    std::vector<PlayCommand> line_;
    long long positions_ = 0;
    bool timedOut_ = false;
};

}  // namespace

std::optional<std::vector<PlayCommand>> SearchWin(ScriptedGame& game, const SearchLimits& limits,
                                                  std::mt19937& random) {
    return DepthFirstSearch(game, limits, random).Run();
}

}  // namespace vis::cli
