/*
 * Runs the play command: deals a game, reads commands from standard input one line at a time and
 * answers each with ok or refused. At the end it prints the table, the score and the outcome.
 * ResultRecorder is installed as the context's recorder. Whenever RecordFinishedGame is called, it
 * passes the result to a RecordKeeper and remembers whether the game was won and whether any UI
 * complaint arose while recording. Exit codes are 2 for bad usage, 1 when the deal fails, 3 when
 * the records could not be written and 0 otherwise.
 */
#include <iostream>
#include <optional>
#include <string>

#include "cli_commands.h"
#include "cli_history.h"
#include "engine/autoplay.h"
#include "engine/family_play_hooks.h"
#include "engine/play_commands.h"
#include "model/position_snapshot.h"
#include "model/program_paths.h"
#include "records/end_of_game_records.h"
#include "records/hi_scores.h"

namespace vis::cli {

namespace {

constexpr std::string_view kAutoplayOption = "--autoplay";
constexpr std::string_view kDefaultPlayer = "Player";
// Kept apart from 1 and 2 so a script can tell a played game with unwritten records from a usage
// or deal failure.
constexpr int kRecordsFailedExit = 3;

// Keeps the records as the program does, and remembers how the game ended
// and whether its records could be written (the record files tell of any
// failure through a message).
class ResultRecorder : public GameRecorder {
public:
    explicit ResultRecorder(const CliUi& ui) : ui_(ui), keeper_(DefaultHiScoreServices()) {}
    void RecordFinishedGame(GameContext& ctx, bool won, int elapsedSeconds,
                            const ClockReading& end) override {
        won_ = won;
        // Only complaints made while this game is being recorded count; those raised earlier in
        // play do not mark the records as failed.
        const int complaintsBefore = ui_.Complaints();
        keeper_.RecordFinishedGame(ctx, won, elapsedSeconds, end);
        if (ui_.Complaints() != complaintsBefore) recordsFailed_ = true;
    }
    std::optional<bool> Won() const { return won_; }
    bool RecordsFailed() const { return recordsFailed_; }

private:
    const CliUi& ui_;
    RecordKeeper keeper_;
    std::optional<bool> won_;
    bool recordsFailed_ = false;
};

// The in-progress flag is checked first. A finished game that was never recorded reports "lost".
std::string_view Outcome(const GameContext& ctx, const ResultRecorder& recorder) {
    if (ctx.flags[Flag::kGameInProgress]) return "in progress";
    return recorder.Won().value_or(false) ? "won" : "lost";
}

}  // namespace

int RunPlay(CliSession& session, const Arguments& args) {
    Arguments positional;
    bool autoplay = false;
    // "--autoplay" may appear anywhere among the arguments; every other argument is positional.
    for (const std::string& arg : args) {
        if (arg == kAutoplayOption)
            autoplay = true;
        else
            positional.push_back(arg);
    }
    if (positional.size() != 2) {
        std::cerr << "usage: vistrane-cli play GAME DEAL [--autoplay] < COMMANDS\n";
        return 2;
    }
    GameContext& ctx = session.ctx;
    LoadPreferences(ctx, ScreenSize{});
    // An empty player name is replaced, so the deal and the records always have a player to go
    // under.
    if (ctx.state.Get(field::kPlayer).empty())
        ctx.state.Set(field::kPlayer, std::string(kDefaultPlayer));
    ResultRecorder recorder(session.ui);
    // The context holds only a pointer to this local recorder, which stays valid for as long as
    // RunPlay runs.
    ctx.recorder = &recorder;
    // A script means exactly what it says unless autoplay is asked for.
    ctx.game.autoplaySwitch = autoplay;

    FamilyPlayHooks play;
    if (!DealGame(session, play, positional[0], positional[1])) return 1;

    std::string line;
    while (std::getline(std::cin, line)) {
        const ParsedLine parsed = ParsePlayLine(line);
        // Blank lines get no answer at all. Lines that are neither blank nor a command are
        // answered "refused".
        if (parsed.kind == LineKind::kNoCommand) continue;
        bool ok = false;
        if (parsed.kind == LineKind::kCommand) {
            // The snapshot is printed before CarryOutCommand runs, and that call still decides
            // whether the line is answered ok.
            if (parsed.command.verb == PlayVerb::kSnapshot)
                for (const std::string& snapshotLine : TakeSnapshotWithSelection(ctx))
                    std::cout << snapshotLine << '\n';
            ok = CarryOutCommand(ctx, play, parsed.command);
        }
        std::cout << (ok ? "ok" : "refused") << '\n';
        // Nobody reads what a headless window was asked to do.
        session.ui.ClearLog();
        // Trimmed after every line, so a long script keeps at most kScriptUndoSteps of undo
        // history.
        KeepRecentHistory(ctx.history.undo, kScriptUndoSteps);
    }
    PrintPosition(ctx);
    std::cout << Outcome(ctx, recorder) << '\n';
    if (recorder.RecordsFailed()) {
        std::cerr << "vistrane-cli: the result of the game could not be recorded in "
                  << ProgramFile(ctx.state, "DATA\\").string() << '\n';
        return kRecordsFailedExit;
    }
    return 0;
}

}  // namespace vis::cli
