// What the windows and dialogs of the program work with: the running game,
// the play hooks behind its moves and deals, and the resource library.
#pragma once

namespace vis {

struct GameContext;
class PlayHooks;
class ResourceLibrary;

struct AppServices {
    GameContext& ctx;
    PlayHooks& play;
    const ResourceLibrary& library;
};

}  // namespace vis
