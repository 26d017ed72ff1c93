// The written part of a game's rules page: an HTML fragment per game and
// language shipped beside the program, "help/rules/<language>/NNN.html",
// that tells what kind of game it is and gives hints.
#pragma once

#include <filesystem>
#include <string>

namespace vis {

// Where the written part of `game` in `language` ("en", "it") lies.
std::filesystem::path WrittenRulesFile(const std::filesystem::path& programDir,
                                       const std::string& language, int game);

// The fragment, or empty when the game has none (or it cannot be read): the
// page then has only its generated part.
std::string ReadWrittenRules(const std::filesystem::path& programDir, const std::string& language,
                             int game);

}  // namespace vis
