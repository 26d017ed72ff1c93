// A game played by find-win: dealt and driven exactly as `play` does, with
// a command tried and taken back, and what the search judges a position by.
#pragma once

#include <compare>
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "cli_context.h"
#include "engine/family_play_hooks.h"
#include "engine/play_commands.h"
#include "engine/saved_play.h"

namespace vis::cli {

// A game dealt as `play` deals it: the directory's preferences, its player,
// autoplay off so that a line means exactly what it says.
class ScriptedGame {
public:
    explicit ScriptedGame(CliSession& session);

    bool Deal(const std::string& game, const std::string& deal);
    // `trimHistory` as play does; a command tried and taken back keeps the
    // history whole.
    bool Do(const PlayCommand& command, bool trimHistory = true);
    void TakeBack(const SavedPlay& saved);

    bool InProgress() const { return session_.ctx.flags[Flag::kGameInProgress]; }
    bool Won() const { return !InProgress() && recorder_.Won(); }
    const GameContext& Ctx() const { return session_.ctx; }

private:
    CliSession& session_;
    FamilyPlayHooks hooks_;
    GameEndNoted recorder_;
};

// The commands a player may give, without going back in the history (that
// only repeats a position). When nothing is listed, what a player would
// still try: a press on each card of the table (the memory games turn their
// cards by presses), else letting time pass; only those the game carries
// out.
std::vector<PlayCommand> PlayerChoices(ScriptedGame& game);

// A command a player tries first: it takes cards home or off the table, or
// turns one up.
bool TakesCardsHome(const PlayCommand& command);

// Cards on the foundations and the discard pile.
int CardsHome(const GameContext& ctx);

// How good the position after a command is: a win, then the cards home,
// then the score. A refused command is worse than any.
struct Outcome {
    bool won = false;
    int home = 0;
    int score = 0;
    auto operator<=>(const Outcome&) const = default;
};

// Carries out `command`, judges the outcome and takes it back to `before`.
Outcome TryCommand(ScriptedGame& game, const PlayCommand& command, const SavedPlay& before);

// The table as the player sees it, with the passes and deals made so far:
// two equal keys are the same position to play on.
std::size_t PositionKey(const GameContext& ctx);

// Whether `line` wins the deal in a game of its own, every command carried
// out.
bool ReplayWins(const std::filesystem::path& programDir, const std::string& gameText,
                const std::string& deal, const std::vector<PlayCommand>& line);

}  // namespace vis::cli
