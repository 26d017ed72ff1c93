#include "app/game_session.h"

#include "records/hi_scores.h"

namespace vis {

GameSession::GameSession(const UiPorts& ports) : ctx(ports), recorder(DefaultHiScoreServices()) {
    ctx.recorder = &recorder;
    // The game selection offers the numbers dealt last.
    ctx.host.keepsRecentDeals = true;
}

}  // namespace vis
