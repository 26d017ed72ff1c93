/*
 * Starts a customized game. When an unwon game is in progress, the player is asked first. The
 * current game is then ended, the run counters are reset, the number and name are stored, the game
 * is prepared, the game commands are enabled and a new deal is made. Deleting asks, clears the
 * table when that game is in play, then removes the game's records.
 */
#include "game/custom_game_commands.h"

#include "engine/end_of_game.h"
#include "model/rule_index.h"
#include "records/custom_games.h"
#include "records/player_choice.h"

namespace vis {

bool StartCustomGame(GameContext& ctx, PlayHooks& play, int number, const std::string& name) {
    if (ctx.flags[Flag::kGameInProgress] && !ctx.flags[Flag::kGameWon] &&
        !ctx.ui.Dialogs().AskYesNo("Do you want to start the new game\r" + name + "\r" +
                                   "now and quit the current game?"))
        return false;
    // A true result from `EndGame` stops the start.
    if (EndGame(ctx)) return false;
    ResetRunCounters(ctx.state);
    ctx.game.smallScreenState = 0;
    ctx.state.SetZeroPadded(field::kGameNumber, number);
    ctx.state.Set(field::kGameName, name);
    // A failed preparation clears the current game and reports false.
    if (!PrepareGame(ctx)) {
        ClearCurrentGame(ctx);
        return false;
    }
    if (!ctx.ui.Commands().IsCommandGroupEnabled(CommandGroup::kGame))
        ctx.ui.Commands().SetCommandGroupEnabled(CommandGroup::kGame, true);
    return NewDeal(ctx, play, {.deal = true, .animate = true, .noRepaint = false});
}

bool DeleteCustomGame(GameContext& ctx, int game, bool fromSelection, const std::string& name) {
    // The game counts as in play when its number matches the stored game number.
    const bool inPlay = game == ctx.state.GetInt(field::kGameNumber, -1);
    if (!ctx.ui.Dialogs().AskYesNo(CustomGameDeleteQuestion(inPlay && fromSelection, name))) return false;
    if (inPlay) ClearCurrentGame(ctx);
    return RemoveCustomGameRecords(ctx, game, name);
}

}  // namespace vis
