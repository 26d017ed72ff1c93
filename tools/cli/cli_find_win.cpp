// find-win: looks for a deal of a game that the player's own commands win.
//
// It knows no rule of any game: it plays what LegalCommands lists, through
// CarryOutCommand, exactly as `play` carries out a script, so it reaches the
// games the solver does not search (selections, gaps, memory, redeals that
// gather the piles). Random playouts, with a bias towards commands that take
// cards home or off the table, restart from the deal until one wins; a
// depth-first search over the same commands can go first. The winning line
// is replayed on a fresh deal before it is printed.
#include <chrono>
#include <iostream>
#include <optional>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "cli_commands.h"
#include "find_win_game.h"
#include "find_win_search.h"
#include "model/program_paths.h"
#include "model/text.h"

namespace vis::cli {

namespace {

// A playout that has taken no card home for this many commands is going
// round in circles; long enough for a memory game's run of misses.
constexpr int kStallCommands = 1000;
constexpr int kMostCommands = 100000;
// The share of choices that prefer a command taking cards home, cycled
// over the playouts: some deals want the greedy player, some the patient.
constexpr double kHomeBiases[] = {1.0, 0.9, 0.75, 0.5};

struct FindLimits {
    long long first = 1;
    long long deals = 100;
    long long tries = 1000;
    long long seconds = 60;
    // Positions a deal's depth-first search may visit before its playouts;
    // none unless asked for.
    long long search = 0;
};

struct Playout {
    std::vector<PlayCommand> line;
    bool won = false;
    // A listed command that was refused: a fault of the engine, told once.
    std::optional<std::string> refused;
};

// A playout's player: commands at random, preferring those that take cards
// home; or, looking ahead, each command tried and taken back and the one
// with the best outcome played (which finds a memory game's twin by
// turning it).
class Chooser {
public:
    Chooser(ScriptedGame& game, std::mt19937& random, double homeBias, bool lookAhead)
        : game_(game), random_(random), homeBias_(homeBias), lookAhead_(lookAhead) {}

    // Nothing when nothing is listed.
    std::optional<PlayCommand> Next(const std::vector<PlayCommand>& legal) {
        if (legal.empty()) return std::nullopt;
        std::vector<PlayCommand> home;
        std::vector<PlayCommand> other;
        for (const PlayCommand& command : legal) {
            if (TakesCardsHome(command)) home.push_back(command);
            // Moving the card just moved again mostly undoes its move.
            else if (command.verb != PlayVerb::kMove || command.card != lastMoved_)
                other.push_back(command);
        }
        const bool greedy = chance_(random_) < homeBias_;
        if (greedy && lookAhead_ && home.size() + other.size() > 0)
            return Remember(Best(home, other));
        const std::vector<PlayCommand>& from = !home.empty() && (other.empty() || greedy) ? home
                                               : !other.empty()                           ? other
                                                                                          : legal;
        return Remember(Any(from));
    }

private:
    PlayCommand Any(const std::vector<PlayCommand>& from) {
        std::uniform_int_distribution<std::size_t> pick(0, from.size() - 1);
        return from[pick(random_)];
    }

    // The command with the best outcome; among equals one at random, those
    // that take cards home first.
    PlayCommand Best(const std::vector<PlayCommand>& home, const std::vector<PlayCommand>& other) {
        std::vector<PlayCommand> tried = home;
        tried.insert(tried.end(), other.begin(), other.end());
        std::vector<std::size_t> best;
        Outcome bestOutcome;
        const SavedPlay before(game_.Ctx());
        for (std::size_t i = 0; i < tried.size(); ++i) {
            const Outcome outcome = TryCommand(game_, tried[i], before);
            if (best.empty() || bestOutcome < outcome) {
                best = {i};
                bestOutcome = outcome;
            } else if (outcome == bestOutcome) {
                best.push_back(i);
            }
        }
        const std::size_t firstOther = home.size();
        if (best.front() < firstOther)
            std::erase_if(best, [&](std::size_t i) { return i >= firstOther; });
        std::uniform_int_distribution<std::size_t> pick(0, best.size() - 1);
        return tried[best[pick(random_)]];
    }

    PlayCommand Remember(const PlayCommand& command) {
        lastMoved_ = command.verb == PlayVerb::kMove ? command.card : 0;
        return command;
    }

    ScriptedGame& game_;
    std::mt19937& random_;
    std::uniform_real_distribution<double> chance_{0.0, 1.0};
    double homeBias_;
    bool lookAhead_;
    CardNumber lastMoved_ = 0;
};

Playout PlayOut(ScriptedGame& game, std::mt19937& random, double homeBias, bool lookAhead) {
    Playout played;
    Chooser chooser(game, random, homeBias, lookAhead);
    int best = CardsHome(game.Ctx());
    int sinceBest = 0;
    while (game.InProgress() && played.line.size() < kMostCommands && sinceBest < kStallCommands) {
        const std::optional<PlayCommand> command = chooser.Next(PlayerChoices(game));
        if (!command) break;
        if (!game.Do(*command)) {
            played.refused = PlayCommandText(*command);
            break;
        }
        played.line.push_back(*command);
        const int nowHome = CardsHome(game.Ctx());
        if (nowHome > best) {
            best = nowHome;
            sinceBest = 0;
        } else {
            ++sinceBest;
        }
    }
    played.won = game.Won();
    return played;
}

// `line` without the stretches that come back to a position met before:
// random play wanders in circles. The line as it was when the shorter one
// does not win again (the engine keeps more than the table: a log, a score).
std::vector<PlayCommand> WithoutDetours(const std::filesystem::path& programDir,
                                        const std::string& gameText, const std::string& deal,
                                        const std::vector<PlayCommand>& line) {
    CliSession fresh(programDir);
    ScriptedGame game(fresh);
    if (!game.Deal(gameText, deal)) return line;
    // The positions along the shortened line; positions[i] comes after i
    // of its commands.
    std::vector<std::size_t> positions = {PositionKey(game.Ctx())};
    std::unordered_map<std::size_t, std::size_t> stepOf = {{positions.front(), 0}};
    std::vector<PlayCommand> shorter;
    for (const PlayCommand& command : line) {
        if (!game.Do(command)) return line;
        shorter.push_back(command);
        const std::size_t key = PositionKey(game.Ctx());
        const auto seen = stepOf.find(key);
        if (seen == stepOf.end()) {
            stepOf.emplace(key, shorter.size());
            positions.push_back(key);
            continue;
        }
        const std::size_t back = seen->second;
        for (std::size_t i = back + 1; i < positions.size(); ++i) stepOf.erase(positions[i]);
        positions.resize(back + 1);
        shorter.resize(back);
    }
    return ReplayWins(programDir, gameText, deal, shorter) ? shorter : line;
}

// Prints the deal and its winning line, shortened, when the line wins again
// in a game of its own.
bool Publish(const std::filesystem::path& programDir, const std::string& gameText,
             const std::string& deal, const std::vector<PlayCommand>& found) {
    if (!ReplayWins(programDir, gameText, deal, found)) {
        std::cerr << "# deal " << deal << ": a winning line did not win again\n";
        return false;
    }
    const std::vector<PlayCommand> line = WithoutDetours(programDir, gameText, deal, found);
    std::cout << "deal " << deal << '\n';
    for (const PlayCommand& command : line) std::cout << PlayCommandText(command) << '\n';
    std::cerr << "# " << found.size() << " commands shortened to " << line.size() << '\n';
    return true;
}

}  // namespace

int RunFindWin(CliSession& session, const Arguments& args) {
    FindLimits limits;
    if (args.empty() || !ReadNumberOptions(args, 1,
                                           {{"--first", &limits.first},
                                            {"--deals", &limits.deals},
                                            {"--tries", &limits.tries},
                                            {"--seconds", &limits.seconds},
                                            {"--search", &limits.search}})) {
        std::cerr << "usage: vistrane-cli find-win GAME [--first D] [--deals N] [--tries N] "
                     "[--seconds S] [--search POSITIONS]\n";
        return 2;
    }
    const std::string& gameText = args[0];
    const std::filesystem::path programDir = ProgramDir(session.ctx.state);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(limits.seconds);
    const auto outOfTime = [&] { return std::chrono::steady_clock::now() >= deadline; };
    ScriptedGame game(session);
    long long playouts = 0;
    long long searches = 0;
    bool refusalTold = false;
    for (long long deal = limits.first; deal < limits.first + limits.deals && !outOfTime();
         ++deal) {
        const std::string dealText = std::to_string(deal);
        std::mt19937 random(static_cast<unsigned>(deal));
        if (limits.search > 0) {
            if (!game.Deal(gameText, dealText)) return 1;
            ++searches;
            const auto found = SearchWin(game, {limits.search, deadline}, random);
            if (found && Publish(programDir, gameText, dealText, *found)) return 0;
        }
        for (long long attempt = 0; attempt < limits.tries && !outOfTime(); ++attempt) {
            if (!game.Deal(gameText, dealText)) return 1;
            ++playouts;
            const double bias = kHomeBiases[attempt % std::size(kHomeBiases)];
            // Every other playout looks ahead: slower, but it sees what a
            // command does before playing it.
            const Playout played = PlayOut(game, random, bias, attempt % 2 == 1);
            if (played.refused && !refusalTold) {
                refusalTold = true;
                std::cerr << "# deal " << dealText << ": listed but refused: " << *played.refused
                          << '\n';
            }
            if (played.won && Publish(programDir, gameText, dealText, played.line)) return 0;
        }
    }
    std::cout << "# no win found: " << searches << " searches and " << playouts
              << " playouts from deal " << limits.first << '\n';
    return 0;
}

}  // namespace vis::cli
