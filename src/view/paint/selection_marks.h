// The marks of the pairing and poker games on the table: the selected cards
// shown inverted, and the poker-squares panel with the hand and the total.
#pragma once

#include <QRect>
#include <vector>

#include "model/ports/panel_port.h"
#include "view/paint/paint_scene.h"

namespace vis {

// The off-screen rectangle of the card at `slot` of `pile`.
QRect CardRectAt(const PaintScene& scene, PileRef pile, int slot);

// The rectangles of the selected cards of a selection game, in the order
// selected; none in any other game.
std::vector<QRect> SelectionMarkRects(const PaintScene& scene);

// Whether the game on the table shows the poker panel.
bool ShowsPokerPanel(const GameContext& ctx);

// Draws the poker panel ("Panel_pk") with its three lines, centred under the
// waste's column on the grid's middle row.
void PaintPokerPanel(PaintScene& scene, const PokerPanelLines& lines);

}  // namespace vis
