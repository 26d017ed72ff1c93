#include "find_win_game.h"

#include <algorithm>

#include "cli_commands.h"
#include "cli_history.h"
#include "model/piles.h"
#include "model/position_snapshot.h"
#include "model/text.h"

namespace vis::cli {

namespace {

constexpr std::string_view kDefaultPlayer = "Player";
constexpr int kProbedWaitSeconds = 10;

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

}  // namespace

ScriptedGame::ScriptedGame(CliSession& session) : session_(session) {
    GameContext& ctx = session_.ctx;
    LoadPreferences(ctx, ScreenSize{});
    if (ctx.state.Get(field::kPlayer).empty())
        ctx.state.Set(field::kPlayer, std::string(kDefaultPlayer));
    ctx.recorder = &recorder_;
}

bool ScriptedGame::Deal(const std::string& game, const std::string& deal) {
    recorder_.Forget();
    session_.ctx.game.autoplaySwitch = false;
    return DealGame(session_, hooks_, game, deal);
}

bool ScriptedGame::Do(const PlayCommand& command, bool trimHistory) {
    const bool done = CarryOutCommand(session_.ctx, hooks_, command);
    session_.ui.ClearLog();
    if (trimHistory) KeepRecentHistory(session_.ctx.history.undo, kScriptUndoSteps);
    return done;
}

void ScriptedGame::TakeBack(const SavedPlay& saved) {
    saved.PutBack(session_.ctx);
    recorder_.Forget();
}

std::vector<PlayCommand> PlayerChoices(ScriptedGame& game) {
    std::vector<PlayCommand> legal = LegalCommands(game.Ctx());
    std::erase_if(legal, [](const PlayCommand& command) {
        return command.verb == PlayVerb::kUndo || command.verb == PlayVerb::kRedo;
    });
    return legal.empty() && game.InProgress() ? ProbedChoices(game) : legal;
}

bool TakesCardsHome(const PlayCommand& command) {
    if (command.verb == PlayVerb::kFlip || command.verb == PlayVerb::kPress) return true;
    if (command.verb != PlayVerb::kMove) return false;
    const std::optional<PileRef> to = PileByKey(command.target);
    return to && (to->list == PileList::Dest || *to == PileRef{PileList::Mazzo, kSecondWasteIndex});
}

int CardsHome(const GameContext& ctx) {
    int home = CardCount(ctx.piles.Pile(PileList::Mazzo, kSecondWasteIndex));
    for (const std::string& pile : ctx.piles.dest) home += CardCount(pile);
    return home;
}

Outcome TryCommand(ScriptedGame& game, const PlayCommand& command, const SavedPlay& before) {
    Outcome outcome{.won = false, .home = -1, .score = 0};
    if (game.Do(command, false)) {
        const GameContext& ctx = game.Ctx();
        outcome = {game.Won(), CardsHome(ctx), ParseIntOr(ctx.state.Get(field::kScore), 0)};
    }
    game.TakeBack(before);
    return outcome;
}

std::size_t PositionKey(const GameContext& ctx) {
    std::string text;
    for (const std::string& line : TakeSnapshotWithSelection(ctx)) text += line + '\n';
    text += std::to_string(ctx.game.passNumber) + ' ' + std::to_string(ctx.game.dealCounter);
    return std::hash<std::string>{}(text);
}

bool ReplayWins(const std::filesystem::path& programDir, const std::string& gameText,
                const std::string& deal, const std::vector<PlayCommand>& line) {
    CliSession fresh(programDir);
    ScriptedGame game(fresh);
    if (!game.Deal(gameText, deal)) return false;
    for (const PlayCommand& command : line)
        if (!game.Do(command)) return false;
    return game.Won();
}

}  // namespace vis::cli
