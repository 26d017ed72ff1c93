// The names Italian players know some games by ("Piramide" for Pyramid),
// kept in the games file beside the catalog, so that the game selection
// finds a game by either name.
#pragma once

#include <map>
#include <string>

#include "model/game_context.h"

namespace vis {

// Game number to Italian name; empty when the games file has none.
std::map<int, std::string> ItalianGameNames(const GameContext& ctx);

}  // namespace vis
