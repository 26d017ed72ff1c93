/*
 * Implements the games, rules and deal commands of the command-line tool, plus the helpers the
 * other commands share. Each command checks its argument count first and returns 2 with a usage
 * line when it is wrong. It then loads the catalog, returning 1 on failure, and turns the typed
 * game into a catalog number through CatalogGame. DealGame is the shared path to a dealt table:
 * games file check, catalog, game number, deal number, then StartGame. RunDeal then prints that
 * table through PrintPosition.
 */
#include "cli_commands.h"

#include <algorithm>
#include <cctype>
#include <iostream>
#include <optional>

#include "engine/play_hooks.h"
#include "game/new_game.h"
#include "model/catalog.h"
#include "model/games_file.h"
#include "model/position_snapshot.h"
#include "model/rules_page.h"
#include "model/text.h"

namespace vis::cli {

namespace {

// A deal number as the player types it: digits only, as many as the state
// block keeps.
constexpr std::size_t kMaxDealNumberLength = 15;

// Accepts "0042" but rejects "", "-1", "1e3" and any 16-digit text. The unsigned char parameter
// keeps std::isdigit away from negative char values.
bool IsDealNumber(std::string_view text) {
    return !text.empty() && text.size() <= kMaxDealNumberLength &&
           std::all_of(text.begin(), text.end(),
                       [](unsigned char c) { return std::isdigit(c) != 0; });
}

// Needs the catalog already loaded, since a number counts only when GameName finds a name for it.
// Negative numbers are rejected before GameName is asked.
std::optional<int> CatalogGame(CliSession& session, std::string_view text) {
    const auto number = ParseInt(text);
    if (!number || *number < 0 || GameName(session.ctx, *number).empty()) return std::nullopt;
    return number;
}

}  // namespace

int RunGames(CliSession& session, const Arguments& args) {
    if (!args.empty()) {
        std::cerr << "usage: vistrane-cli games\n";
        return 2;
    }
    if (!LoadCatalog(session.ctx)) return 1;
    for (const std::string& line : session.ctx.game.catalog) {
        const auto number = CatalogNumber(line);
        // Catalog lines that carry no game number are skipped.
        if (!number) continue;
        std::cout << *number << '\t' << GameType(session.ctx, *number) << '\t'
                  << TrimRight(CatalogName(line)) << '\n';
    }
    return 0;
}

int RunRules(CliSession& session, const Arguments& args) {
    if (args.size() != 1) {
        std::cerr << "usage: vistrane-cli rules GAME\n";
        return 2;
    }
    if (!LoadCatalog(session.ctx)) return 1;
    const auto game = CatalogGame(session, args[0]);
    if (!game) {
        std::cerr << "unknown game: " << args[0] << '\n';
        return 1;
    }
    // The written part too; its translation needs the program.
    std::cout << RulesPageHtml(session.ctx, *game, {"en", {}});
    return 0;
}

// Steps two at a time, so from `first` on the arguments must alternate name and value. A name
// given twice keeps its last value. A trailing name with no value, as in "--deals 5 --tries",
// fails the number check. So does a value that is another option name.
bool ReadNumberOptions(const Arguments& args, std::size_t first,
                       std::initializer_list<std::pair<std::string_view, long long*>> options) {
    for (std::size_t i = first; i < args.size(); i += 2) {
        bool known = false;
        for (const auto& [name, value] : options) {
            if (args[i] != name) continue;
            known = true;
            const std::optional<std::int32_t> number =
                i + 1 < args.size() ? ParseInt(args[i + 1]) : std::nullopt;
            // Zero, negative and unparsable values are all refused with the same message.
            if (!number || *number < 1) {
                std::cerr << args[i] << " wants a whole number above 0\n";
                return false;
            }
            *value = *number;
        }
        if (!known) {
            std::cerr << "unknown option: " << args[i] << '\n';
            return false;
        }
    }
    return true;
}

bool DealGame(CliSession& session, PlayHooks& play, const std::string& gameText,
              const std::string& dealText) {
    // As the program does at its start: a file cut short is refused whole.
    if (const auto problem = GamesFileProblem(GamesFilePath(session.ctx.state))) {
        session.ui.ShowError(*problem);
        return false;
    }
    if (!LoadCatalog(session.ctx)) return false;
    const auto game = CatalogGame(session, gameText);
    if (!game) {
        std::cerr << "unknown game: " << gameText << '\n';
        return false;
    }
    // The game is checked before the deal number, so an unknown game is reported even when the
    // deal number is bad as well.
    if (!IsDealNumber(dealText)) {
        std::cerr << "bad deal number: " << dealText << " (digits only, at most "
                  << kMaxDealNumberLength << ")\n";
        return false;
    }
    return StartGame(session.ctx, play,
                     {.number = *game,
                      .name = GameName(session.ctx, *game),
                      .player = session.ctx.state.Get(field::kPlayer),
                      .persist = false,
                      .dealNumber = dealText});
}

void PrintPosition(const GameContext& ctx) {
    for (const std::string& line : TakeSnapshotWithSelection(ctx)) std::cout << line << '\n';
    // A missing or unparsable score field prints as 0.
    std::cout << "score " << ParseIntOr(ctx.state.Get(field::kScore), 0) << '\n';
}

int RunDeal(CliSession& session, const Arguments& args) {
    if (args.size() != 2) {
        std::cerr << "usage: vistrane-cli deal GAME DEAL\n";
        return 2;
    }
    DefaultPlayHooks play;
    // DealGame has already written its reason, so only the exit code is set here.
    if (!DealGame(session, play, args[0], args[1])) return 1;
    PrintPosition(session.ctx);
    return 0;
}

}  // namespace vis::cli
