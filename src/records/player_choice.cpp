/*
 * Handles choosing, deleting and saving players. Deleting refuses the selected player, asks for
 * confirmation, then clears that player's statistics. Saving rewrites the [Users] list only when
 * it changed, but always stores the chosen name in the state and the user-default preference
 * before refreshing the caption.
 */
#include "records/player_choice.h"

#include "model/config_file.h"
#include "model/preference_keys.h"
#include "model/program_paths.h"
#include "model/text.h"
#include "records/game_statistics.h"
#include "records/players.h"

namespace vis {

void ResetRunCounters(StateBlock& state) {
    state.SetZeroPadded(field::kRunWon, 0);
    state.SetZeroPadded(field::kRunLost, 0);
}

bool DeletePlayer(GameContext& ctx, const std::string& name) {
    // Both sides are compared without trailing blanks, so a padded state value still matches the
    // listed name.
    if (TrimRight(name) == TrimRight(ctx.state.Get(field::kPlayer))) {
        ctx.ui.Dialogs().ShowMessage("It is impossible to delete the selected player.");
        return false;
    }
    if (!ctx.ui.Dialogs().Confirm("Are you sure you want to delete the selected player?\r"
                                  "Note: the statistics for this player will also be deleted."))
        return false;
    ClearStatistics(ctx, -1, TrimRight(name), false, true);
    return true;
}

void SavePlayers(GameContext& ctx, const std::vector<std::string>& players, bool listChanged,
                 const std::string& chosen) {
    const auto config = ConfigFilePath(ctx.state);
    if (listChanged) WritePlayers(config, players);
    ctx.state.Set(field::kPlayer, chosen);
    WritePref(config, kPreferenceSection, pref_key::kUserDefault, chosen);
    // This runs after the state is set, so the caption reads the new player's name.
    ctx.ui.Commands().UpdateCaption();
}

}  // namespace vis
