// One game of the built catalog played headless, as the benchmarks of play
// set it up: the program directory's GAMES.DAT, the standard scoring, no
// confirmation on quitting, autoplay and gap filling as the program has them.
#pragma once

#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "engine/autoplay.h"
#include "engine/autoplay_hooks.h"
#include "engine/play_commands.h"
#include "game/new_game.h"
#include "model/catalog.h"
#include "model/headless_ui.h"
#include "model/program_paths.h"

namespace vis::bench {

inline constexpr int kFreeCell = 1;
inline constexpr int kKlondike = 2;
inline constexpr int kSpider = 11;

class HeadlessGame {
public:
    // False, with the benchmark marked skipped, when GAMES.DAT is missing.
    bool Load(benchmark::State& state) {
        SetProgramDir(ctx.state, VIS_PROGRAM_DIR);
        ctx.state.Set(field::kScoringScheme, "01");
        ctx.state.Set(field::kConfirmQuitGame, "N");
        if (LoadCatalog(ctx)) return true;
        state.SkipWithError("GAMES.DAT not found beside the benchmarks");
        return false;
    }

    void Deal(int game, const std::string& dealNumber) {
        StartGame(ctx, play,
                  {.number = game,
                   .name = GameName(ctx, game),
                   .player = "",
                   .persist = false,
                   .dealNumber = dealNumber});
        ui.ClearLog();
    }

    // Plays up to `count` random legal commands of the player (no undo or
    // redo); returns how many were carried out.
    int PlayRandomCommands(int count, std::mt19937& random) {
        int steps = 0;
        for (; steps < count && ctx.flags[Flag::kGameInProgress]; ++steps) {
            std::vector<PlayCommand> legal = LegalCommands(ctx);
            std::erase_if(legal, [](const PlayCommand& c) {
                return c.verb == PlayVerb::kUndo || c.verb == PlayVerb::kRedo;
            });
            if (legal.empty()) break;
            std::uniform_int_distribution<std::size_t> pick(0, legal.size() - 1);
            CarryOutCommand(ctx, play, legal[pick(random)]);
            ui.ClearLog();
        }
        return steps;
    }

    HeadlessUi ui;
    GameContext ctx{ui};
    AutoplayPlayHooks play;
};

}  // namespace vis::bench
