// The game a program runs: the shared context with the real play engine,
// the program's deal bookkeeping and the records every finished game goes to.
#pragma once

#include "engine/family_play_hooks.h"
#include "model/game_context.h"
#include "records/end_of_game_records.h"

namespace vis {

struct GameSession {
    explicit GameSession(const UiPorts& ports);
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    GameContext ctx;
    FamilyPlayHooks play;
    RecordKeeper recorder;
};

}  // namespace vis
