// A private copy of the game in play: its table, rules and working values in
// a context of its own with quiet ports, so that a search may change it
// freely, on another thread too, while the player goes on playing.
#pragma once

#include <memory>
#include <optional>

#include "model/game_context.h"
#include "model/headless_ui.h"

namespace vis {

class PositionCopy {
public:
    // Copies everything the rules read; the move history, the recorder and
    // the ports stay behind.
    explicit PositionCopy(const GameContext& source);
    PositionCopy(const PositionCopy&) = delete;
    PositionCopy& operator=(const PositionCopy&) = delete;

    GameContext& Ctx() { return ctx_; }
    const GameContext& Ctx() const { return ctx_; }

private:
    HeadlessUi quiet_;
    GameContext ctx_;
};

// The position the deal in play started from, rebuilt from the oldest step
// of its undo side; none when no move has been recorded.
std::unique_ptr<PositionCopy> CopyStartOfDeal(const GameContext& source);

// What tells one deal from another: the game and the deal number.
// A restarted deal is the same deal.
std::uint64_t DealIdentity(const GameContext& ctx);

// What tells one position of a deal from another: the deal and every pile
// with its faces, the stock's pass and the fill phase.
std::uint64_t PositionIdentity(const GameContext& ctx);

}  // namespace vis
