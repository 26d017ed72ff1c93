// The commands of vistrane-cli. Each returns the process exit code.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cli_context.h"
#include "game/new_game.h"

namespace vis::cli {

using Arguments = std::vector<std::string>;

// One line per catalog game: number, type and name, tab-separated.
int RunGames(CliSession& session, const Arguments& args);
// Prints the rules page of a game, in English, as HTML.
int RunRules(CliSession& session, const Arguments& args);
// Deals a game and prints the position snapshot and the score.
int RunDeal(CliSession& session, const Arguments& args);

// Deals a game, then carries out the player's commands read from standard
// input, one "ok" or "refused" per command, and prints the final position,
// the score and "won", "lost" or "in progress".
int RunPlay(CliSession& session, const Arguments& args);

// Deals a game and searches it to the end: "winnable", "unwinnable" or
// "unknown", the positions searched and the time, and for a winnable deal
// the winning line as commands that `play` carries out.
int RunSolve(CliSession& session, const Arguments& args);
// Solves a run of deal numbers and prints the fraction winnable with its
// 95 % interval and the share left unknown.
int RunSolveStats(CliSession& session, const Arguments& args);

// Plays random lines of the player's commands over a run of deals until one
// wins, and prints "deal N" and that line as commands that `play` carries
// out.
int RunFindWin(CliSession& session, const Arguments& args);

// Options after the positional arguments, from `first` on: "--name value"
// pairs of whole numbers above 0, each stored through its pointer. False,
// with the reason on standard error, for anything else.
bool ReadNumberOptions(const Arguments& args, std::size_t first,
                       std::initializer_list<std::pair<std::string_view, long long*>> options);

// Loads the catalog and deals game `gameText` with deal number `dealText`;
// false, with the reason on standard error, when it cannot.
bool DealGame(CliSession& session, PlayHooks& play, const std::string& gameText,
              const std::string& dealText);
// The 55 snapshot lines of the table and "score N".
void PrintPosition(const GameContext& ctx);

}  // namespace vis::cli
