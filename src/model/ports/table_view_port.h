// The table as the player sees it: the piles drawn, the stock spot, the
// foundations' marks, the background, the pointer shape and the pile-size
// tip, the vertical scroll bar, the pause screen and the winning animation.
// Cards in motion have a port of their own (card_motion_port.h).
#pragma once

#include <optional>
#include <string>

#include "model/piles.h"
#include "model/table_layout.h"

namespace vis {

// The vertical scroll bar of the table and the band of the window the
// table shows in.
struct TableScrollView {
    bool shown = false;
    int position = 0;
    int maximum = 0;
    int tableTop = 0;      // top edge of the play area
    int clientBottom = 0;  // bottom edge of the client area
};

// A label written above a foundation: its text and a suit picture after it
// (suit 0-3, -1 for none).
struct FoundationLabel {
    int foundation = 0;
    std::string text;
    int suit = -1;
    bool operator==(const FoundationLabel&) const = default;
};

class TableViewPort {
public:
    virtual ~TableViewPort() = default;

    // Redraws the whole table from the piles.
    virtual void RepaintTable() = 0;
    // Redraws a pile whose text changed from `oldText` to `newText`.
    virtual void RepaintPile(PileRef pile, const std::string& oldText,
                             const std::string& newText) = 0;
    // Draws the stock spot as it stands: its back, its top card or its empty mark.
    virtual void RepaintStockSpot() = 0;
    // Draws the stock spot pressed down while the pointer holds it.
    virtual void ShowStockPressed() = 0;
    // Draws the redeal symbol on the stock spot once the waste has gone back.
    virtual void ShowStockRedealMark() = 0;
    // Shows the card at `slot` of `pile` inverted (the selection mark of the
    // pairing games, the highlight of a poker hand), or plain again.
    virtual void ShowSelectionMark(PileRef pile, int slot, bool shown) = 0;
    // Redraws the completion mark of a foundation.
    virtual void HighlightFoundation(int foundation) = 0;
    // The label above a tableau pile; empty text clears it.
    virtual void ShowPileLabel(int tableauPile, const std::string& text, bool bold) = 0;
    // Writes `label` above its foundation and clears the labels above every
    // other foundation; none clears them all. A full repaint of the table
    // writes the label that play last showed.
    virtual void ShowFoundationLabel(const std::optional<FoundationLabel>& label) { (void)label; }

    // Reloads the card, mark and effect pictures and the card back for the card size in force.
    virtual void ReloadCardImages() = 0;
    // New random background, card faces and back, as the options ask, for this deal only.
    virtual void PickRandomPresentation() = 0;
    // Paints the table background into the off-screen table picture.
    virtual void PaintBackground() = 0;
    // Paints the empty table background on the window and off screen.
    virtual void PaintEmptyTable() = 0;

    // The table's pointer shape by number (the chosen shape, + 10 while a
    // card is lifted).
    virtual void SetTablePointer(int shape) = 0;
    // The pile-size tip near the pointer (see PileSizeTipPosition).
    virtual void ShowPileSizeTip(const std::string& text, Point pointer) = 0;
    virtual void HidePileSizeTip() = 0;

    // Brings the vertical scroll bar in line with the table extent after a card
    // landed lower than anything painted before.
    virtual void UpdateScrollBar() = 0;
    // The vertical scroll bar as a drag sees it, and one large step of it;
    // the step returns the new position.
    virtual TableScrollView ScrollView() = 0;
    virtual int ScrollByLargeStep(bool down) = 0;

    // The pause screen over the table, until EndPauseScreen.
    virtual void BeginPauseScreen() = 0;
    virtual void EndPauseScreen() = 0;
    // The winning animation at the end of a won game.
    virtual void RunWinningAnimation() = 0;
};

}  // namespace vis
