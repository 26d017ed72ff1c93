// The table layout as the program asks for it: before a deal is shown and
// before every full repaint, mostly for the same game in the same window.
#pragma once

#include "model/game_context.h"
#include "view/geometry/table_window.h"

namespace vis {

// ComputeLayout for the window, unless nothing it reads (the rules column,
// the card size, the shadow margin, the window, the screen) has changed
// since the last layout of ctx: then the origins that layout produced are
// put back, with the screen and the scroll offset it would have set. True
// when the layout was computed.
bool UpdateLayout(GameContext& ctx, const TableWindow& window, ScreenSize screen);

}  // namespace vis
