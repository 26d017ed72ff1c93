#include "engine/end_of_game.h"

#include "engine/game_clock.h"
#include "engine/memory_summary.h"
#include "engine/table_queries.h"
#include "model/families.h"
#include "model/game_files.h"
#include "model/rule_index.h"
#include "model/sound_events.h"

namespace vis {

namespace {

constexpr int kPauseBeforeWinMs = 200;

}  // namespace

bool EndGame(GameContext& ctx) {
    if (!ctx.flags[Flag::kGameInProgress]) return false;
    ctx.ui.Dialogs().ShowBusyPointer();
    ctx.ui.Table().HidePileSizeTip();

    const int target = ctx.rules[rule::kWinningScore];
    if (target != 0) ctx.flags[Flag::kGameWon] = ctx.state.GetInt(field::kScore) >= target;
    // A game the program finished for the player ends as a loss: the
    // player's records count only the player's wins.
    const bool won = ctx.flags[Flag::kGameWon] && !ctx.game.assisted;

    StopClock(ctx);
    const int seconds = ElapsedSeconds(ctx);
    const ClockReading end = ctx.ui.Clock().Now();

    ctx.ui.Commands().SetCommandEnabled(UiCommand::kPause, false);
    ctx.ui.Commands().SetCommandEnabled(UiCommand::kQuitGame, false);
    DiscardBookmark(ctx);

    if (TraitsOf(ctx.rules[rule::kFamily]).memoryGame)
        ctx.ui.Dialogs().ShowMemoryEnd(SummarizeMemoryGame(ctx, won));
    if (ctx.recorder) ctx.recorder->RecordFinishedGame(ctx, won, seconds, end);
    // Recorded: a held file it was resumed from must not bring it back.
    ReleaseResumedHeldGame(ctx);

    ctx.game.draggedCard = 0;
    ctx.flags[Flag::kGameWon] = false;
    ctx.flags[Flag::kGameInProgress] = false;
    ctx.game.autoplayStop = true;

    ctx.ui.Dialogs().RestorePointer();
    if (won) {
        WaitTicks(ctx.ui.Clock(), kPauseBeforeWinMs);
        ctx.ui.Commands().SetInputBlocked(true);
        PlaySoundEvent(ctx.ui.Sounds(), ctx.state, "Won", field::kSoundsGameWon);
        ctx.ui.Table().RunWinningAnimation();
    }
    if (ctx.game.closeAfterAnimation) {
        ctx.ui.Commands().SetInputBlocked(false);
        ctx.ui.Commands().CloseMainWindow();
        return won;
    }
    ctx.ui.Commands().SetInputBlocked(false);
    if (won) ctx.ui.Dialogs().ShowGameWonDialog();
    return won;
}

}  // namespace vis
