// "Finish it for me": a winning line played on the table for the player, one
// move at a time, through the same road as the player's automatic moves (the
// card lifted and slid, the move executed with its sound, undo step and
// score, then the follow-ups of a release). The game is marked as assisted
// from the first move on, so that its end is never the player's win.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/move.h"
#include "engine/play_commands.h"
#include "engine/play_hooks.h"
#include "model/game_context.h"
#include "solver/solver.h"

namespace vis {

// Plays one move of the legal-move list as a player's double click or stock
// press plays it, with the follow-ups of the release (gaps filled, autoplay
// when on) and the end of the game when the move completed it. False when
// the move could not be made.
bool PlayMoveAsPlayer(GameContext& ctx, PlayHooks& hooks, const Move& move);

class FinishForPlayer {
public:
    enum class Step {
        kPlayed,  // one move made; call again for the next
        kWon,     // the game is complete
        kNoLine,  // no winning line is known from the position in play
    };

    // Starts from the position in play with `line`, a winning line found for
    // it, or `commands`, the line as the player's commands (both may be
    // empty: the first step then searches).
    void Begin(const GameContext& ctx, std::vector<Move> line,
               std::vector<PlayCommand> commands = {});

    // Makes the next move. Where the table is not where the line expects it
    // (autoplay moved a card, a face-down card stayed down), a new line is
    // searched from the table within `limits`.
    Step PlayNext(GameContext& ctx, PlayHooks& hooks, const SolveLimits& limits);

    // New searches made since Begin.
    int Searches() const { return searches_; }

private:
    // Whether the line's next step can be made now.
    bool NextStepLegal(const GameContext& ctx) const;

    std::vector<Move> line_;
    // In the games searched through the player's commands, the line as
    // those commands (`line_` is then empty).
    std::vector<PlayCommand> commands_;
    std::size_t next_ = 0;
    std::uint64_t expected_ = 0;
    int searches_ = 0;
};

}  // namespace vis
