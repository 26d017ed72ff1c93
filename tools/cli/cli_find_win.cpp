// find-win: looks for a deal of a game that the player's own commands win.
//
// It knows no rule of any game: it plays what LegalCommands lists, through
// CarryOutCommand, exactly as `play` carries out a script, so it reaches the
// games the solver does not search (selections, gaps, memory, redeals that
// gather the piles). Random playouts, with a bias towards commands that take
// cards home or off the table, restart from the deal until one wins; the
// winning line is then replayed on a fresh deal before it is printed.
#include <chrono>
#include <iostream>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "cli_commands.h"
#include "cli_history.h"
#include "engine/family_play_hooks.h"
#include "engine/play_commands.h"
#include "model/piles.h"
#include "model/position_snapshot.h"
#include "model/program_paths.h"
#include "model/text.h"

namespace vis::cli {

namespace {

constexpr std::string_view kDefaultPlayer = "Player";
// A playout that has taken no card home for this many commands is going
// round in circles; long enough for a memory game's run of misses.
constexpr int kStallCommands = 1000;
constexpr int kMostCommands = 100000;
constexpr int kProbedWaitSeconds = 10;
// The share of choices that prefer a command taking cards home, cycled
// over the playouts: some deals want the greedy player, some the patient.
constexpr double kHomeBiases[] = {1.0, 0.9, 0.75, 0.5};

struct FindLimits {
    long long first = 1;
    long long deals = 100;
    long long tries = 1000;
    long long seconds = 60;
};

// "--name value" pairs of whole numbers above 0 after the game; false, with
// the reason on standard error, for anything else.
bool ReadLimits(const Arguments& args, FindLimits& limits) {
    const std::map<std::string_view, long long*> named = {{"--first", &limits.first},
                                                          {"--deals", &limits.deals},
                                                          {"--tries", &limits.tries},
                                                          {"--seconds", &limits.seconds}};
    for (std::size_t i = 1; i < args.size(); i += 2) {
        const auto option = named.find(args[i]);
        if (option == named.end()) {
            std::cerr << "unknown option: " << args[i] << '\n';
            return false;
        }
        const auto number = i + 1 < args.size() ? ParseInt(args[i + 1]) : std::nullopt;
        if (!number || *number < 1) {
            std::cerr << args[i] << " wants a whole number above 0\n";
            return false;
        }
        *option->second = *number;
    }
    return true;
}

// What a command changes in a game in progress, kept to take a tried
// command back where the game itself allows no undo. The undo side only
// grows while a line is played forward, so its length is enough.
class SavedPlay {
public:
    explicit SavedPlay(const GameContext& ctx)
        : state_(ctx.state),
          deck_(ctx.deck),
          piles_(ctx.piles),
          game_(ctx.game),
          flags_(ctx.flags),
          redo_(ctx.history.redo),
          previous_(ctx.history.previousPosition),
          undoSteps_(ctx.history.undo.stock.size()),
          undoLog_(ctx.history.undo.log.size()) {}

    void Restore(GameContext& ctx) const {
        ctx.state = state_;
        ctx.deck = deck_;
        ctx.piles = piles_;
        ctx.game = game_;
        ctx.flags = flags_;
        ctx.history.redo = redo_;
        ctx.history.previousPosition = previous_;
        HistorySide& undo = ctx.history.undo;
        const std::size_t steps = undoSteps_ / kStockLinesPerStep;
        undo.stock.resize(undoSteps_);
        undo.foundation.resize(steps * kFoundationLinesPerStep);
        undo.tableau.resize(steps * kTableauLinesPerStep);
        undo.reserve.resize(steps * kReserveLinesPerStep);
        undo.log.resize(undoLog_);
    }

private:
    static constexpr std::size_t kStockLinesPerStep = 3;
    static constexpr std::size_t kFoundationLinesPerStep = 16;
    static constexpr std::size_t kTableauLinesPerStep = 28;
    static constexpr std::size_t kReserveLinesPerStep = 8;

    StateBlock state_;
    DeckTable deck_;
    PileLists piles_;
    MainGame game_;
    StateFlags flags_;
    HistorySide redo_;
    PileLists previous_;
    std::size_t undoSteps_;
    std::size_t undoLog_;
};

// Remembers only how the game ended: a search writes no records.
class OutcomeRecorder : public GameRecorder {
public:
    void RecordFinishedGame(GameContext&, bool won, int, const ClockReading&) override {
        won_ = won;
    }
    bool Won() const { return won_; }
    void Reset() { won_ = false; }

private:
    bool won_ = false;
};

// A game dealt as `play` deals it: the directory's preferences, its player,
// autoplay off so that the line means exactly what it says.
class ScriptedGame {
public:
    explicit ScriptedGame(CliSession& session) : session_(session) {
        GameContext& ctx = session_.ctx;
        LoadPreferences(ctx, ScreenSize{});
        if (ctx.state.Get(field::kPlayer).empty())
            ctx.state.Set(field::kPlayer, std::string(kDefaultPlayer));
        ctx.recorder = &recorder_;
    }

    bool Deal(const std::string& game, const std::string& deal) {
        recorder_.Reset();
        session_.ctx.game.autoplaySwitch = false;
        return DealGame(session_, hooks_, game, deal);
    }

    // `trimHistory` as play does; a command tried and taken back keeps it
    // whole.
    bool Do(const PlayCommand& command, bool trimHistory = true) {
        const bool done = CarryOutCommand(session_.ctx, hooks_, command);
        session_.ui.ClearLog();
        if (trimHistory) KeepRecentHistory(session_.ctx.history.undo, kScriptUndoSteps);
        return done;
    }

    void TakeBack(const SavedPlay& saved) {
        saved.Restore(session_.ctx);
        recorder_.Reset();
    }

    bool InProgress() const { return session_.ctx.flags[Flag::kGameInProgress]; }
    bool Won() const { return !InProgress() && recorder_.Won(); }
    const GameContext& Ctx() const { return session_.ctx; }

private:
    CliSession& session_;
    FamilyPlayHooks hooks_;
    OutcomeRecorder recorder_;
};

// Cards on the foundations and the discard pile: what a playout tries to
// raise.
int CardsHome(const GameContext& ctx) {
    int home = CardCount(ctx.piles.Pile(PileList::Mazzo, kSecondWasteIndex));
    for (const std::string& pile : ctx.piles.dest) home += CardCount(pile);
    return home;
}

// A command a player tries first: it takes cards home or off the table, or
// turns one up.
bool TakesCardsHome(const PlayCommand& command) {
    if (command.verb == PlayVerb::kFlip || command.verb == PlayVerb::kPress) return true;
    if (command.verb != PlayVerb::kMove) return false;
    const std::optional<PileRef> to = PileByKey(command.target);
    return to && (to->list == PileList::Dest || *to == PileRef{PileList::Mazzo, kSecondWasteIndex});
}

// The commands a playout chooses from: going back in the history only
// repeats a position.
std::vector<PlayCommand> PlayerChoices(const GameContext& ctx) {
    std::vector<PlayCommand> legal = LegalCommands(ctx);
    std::erase_if(legal, [](const PlayCommand& command) {
        return command.verb == PlayVerb::kUndo || command.verb == PlayVerb::kRedo;
    });
    return legal;
}

// When nothing is listed, what a player would still try: a press on each
// card of the table (the memory games turn their cards by presses), else
// letting time pass. Only those the game carries out.
std::vector<PlayCommand> ProbedChoices(ScriptedGame& game) {
    std::vector<PlayCommand> probes;
    const PileLists& piles = game.Ctx().piles;
    for (const PileList list : {PileList::Fila, PileList::Appogg})
        for (int i = 0; i < PileCount(list); ++i)
            for (CardNumber card : CardsOf(piles.Pile(list, i)))
                if (card > 0) probes.push_back({PlayVerb::kPress, card, {}});
    std::vector<PlayCommand> carried;
    const SavedPlay before(game.Ctx());
    for (const PlayCommand& probe : probes) {
        if (game.Do(probe, false)) carried.push_back(probe);
        game.TakeBack(before);
    }
    if (carried.empty()) {
        const PlayCommand wait{PlayVerb::kWait, 0, {}, kProbedWaitSeconds};
        if (game.Do(wait, false)) carried.push_back(wait);
        game.TakeBack(before);
    }
    return carried;
}

// How good the position after a command is: a win, then the cards home,
// then the score.
struct Outcome {
    bool won = false;
    int home = 0;
    int score = 0;
    auto operator<=>(const Outcome&) const = default;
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

    // False when nothing is listed.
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
            const Outcome outcome = Try(tried[i], before);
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

    Outcome Try(const PlayCommand& command, const SavedPlay& before) {
        Outcome outcome;
        if (game_.Do(command, false)) {
            const GameContext& ctx = game_.Ctx();
            outcome = {game_.Won(), CardsHome(ctx), ParseIntOr(ctx.state.Get(field::kScore), 0)};
        } else {
            outcome.home = -1;
        }
        game_.TakeBack(before);
        return outcome;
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
        std::vector<PlayCommand> choices = PlayerChoices(game.Ctx());
        if (choices.empty()) choices = ProbedChoices(game);
        const std::optional<PlayCommand> command = chooser.Next(choices);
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

// Whether `line` wins the deal in a game of its own, every command carried
// out.
bool ReplayWins(const std::filesystem::path& programDir, const std::string& gameText,
                const std::string& deal, const std::vector<PlayCommand>& line) {
    CliSession fresh(programDir);
    ScriptedGame game(fresh);
    if (!game.Deal(gameText, deal)) return false;
    for (const PlayCommand& command : line)
        if (!game.Do(command)) return false;
    return game.Won();
}

// The table as the player sees it, with the passes and deals made so far:
// two equal keys are the same position to play on.
std::size_t PositionKey(const GameContext& ctx) {
    std::string text;
    for (const std::string& line : TakeSnapshotWithSelection(ctx)) text += line + '\n';
    text += std::to_string(ctx.game.passNumber) + ' ' + std::to_string(ctx.game.dealCounter);
    return std::hash<std::string>{}(text);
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

}  // namespace

int RunFindWin(CliSession& session, const Arguments& args) {
    FindLimits limits;
    if (args.empty() || !ReadLimits(args, limits)) {
        std::cerr << "usage: vistrane-cli find-win GAME [--first D] [--deals N] [--tries N] "
                     "[--seconds S]\n";
        return 2;
    }
    const std::string& gameText = args[0];
    const auto start = std::chrono::steady_clock::now();
    const auto outOfTime = [&] {
        return std::chrono::steady_clock::now() - start >= std::chrono::seconds(limits.seconds);
    };
    ScriptedGame game(session);
    long long playouts = 0;
    bool refusalTold = false;
    for (long long deal = limits.first; deal < limits.first + limits.deals && !outOfTime();
         ++deal) {
        const std::string dealText = std::to_string(deal);
        std::mt19937 random(static_cast<unsigned>(deal));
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
            if (!played.won) continue;
            if (!ReplayWins(ProgramDir(session.ctx.state), gameText, dealText, played.line)) {
                std::cerr << "# deal " << dealText << ": a winning line did not win again\n";
                continue;
            }
            const std::vector<PlayCommand> line =
                WithoutDetours(ProgramDir(session.ctx.state), gameText, dealText, played.line);
            std::cout << "deal " << dealText << '\n';
            for (const PlayCommand& command : line) std::cout << PlayCommandText(command) << '\n';
            std::cerr << "# won after " << playouts << " playouts, " << played.line.size()
                      << " commands shortened to " << line.size() << '\n';
            return 0;
        }
    }
    std::cout << "# no win found: " << playouts << " playouts from deal " << limits.first << '\n';
    return 0;
}

}  // namespace vis::cli
