// Everything one running game shares: created at start-up and passed by
// reference, so a test can build as many independent games as it needs.
#pragma once

#include "model/cards.h"
#include "model/game_recorder.h"
#include "model/game_rules.h"
#include "model/main_game.h"
#include "model/move_history.h"
#include "model/piles.h"
#include "model/ports/ui_ports.h"
#include "model/state_block.h"
#include "model/state_flags.h"
#include "model/table_layout.h"

namespace vis {

// What the program around a game tells it: where the table is laid out,
// and whether deal numbers are kept for the game selection. The program
// keeps them current; the command-line tools and most tests keep these
// defaults, a game preview lays its table out in its own picture.
struct HostFacts {
    // The part of the main window the table is laid out in, and the display.
    TableWindow tableWindow{.top = 5, .width = 1024, .bottom = 700, .formHeight = 768};
    ScreenSize screen;
    // Each deal's number joins the recently dealt numbers the game
    // selection offers.
    bool keepsRecentDeals = false;
    // A new random deal is drawn again until the search proves it
    // winnable (the player's option).
    bool winnableDealsOnly = false;
};

struct GameContext {
    // Every port from one object (the headless stand-ins), or the ports of
    // another context.
    template <ImplementsEveryUiPort AllPorts>
    explicit GameContext(AllPorts& ports) : ui(ports) {}
    explicit GameContext(const UiPorts& ports) : ui(ports) {}
    GameContext(const GameContext&) = delete;
    GameContext& operator=(const GameContext&) = delete;

    UiPorts ui;
    StateBlock state;
    DeckTable deck;
    PileLists piles;
    GameRules rules;
    MainGame game;
    StateFlags flags;
    MoveHistory history;
    // Receives the result of every finished game; none in most tests.
    GameRecorder* recorder = nullptr;
    HostFacts host;
};

}  // namespace vis
