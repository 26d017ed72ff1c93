#include "game/player_change.h"

#include "engine/end_of_game.h"
#include "model/rule_index.h"
#include "records/player_choice.h"

namespace vis {

PlayerSelection SelectPlayer(GameContext& ctx, const std::string& selected,
                             const std::string& playerAtOpening) {
    if (selected.empty()) {
        ctx.ui.Dialogs().ShowMessage("Select a player.");
        return PlayerSelection::kDeclined;
    }
    if (selected == playerAtOpening) return PlayerSelection::kUnchanged;
    if (!ConfirmAbandonGame(ctx, "Start a new game for player " + selected + "?"))
        return PlayerSelection::kDeclined;
    EndGame(ctx);
    ResetRunCounters(ctx.state);
    ctx.state.Set(field::kPlayer, selected);
    ClearCurrentGame(ctx);
    return PlayerSelection::kChanged;
}

}  // namespace vis
