// Cards in motion on the table: a card lifted, slid or turned up, the block
// the pointer drags, a covered card peeked at, and the deal.
#pragma once

#include "model/cards.h"
#include "model/piles.h"
#include "model/table_layout.h"

namespace vis {

class CardMotionPort {
public:
    virtual ~CardMotionPort() = default;

    // Shows a card raised off its place by the shadow margin, its pile redrawn without it.
    virtual void LiftCard(CardNumber card, PileRef pile, int slot) = 0;
    // Slides a card (a face-down one as its back) from one card place to another.
    virtual void SlideCard(CardNumber card, PileRef from, int fromSlot, PileRef to, int toSlot) = 0;
    // Draws a card just turned face up in its place; `lifted` raises it first, then lets it settle.
    virtual void ShowCardTurnedUp(CardNumber card, PileRef pile, int slot, bool lifted) = 0;

    // The lifted block of the pointer: the image of `cardCount` cards of
    // `pile` from `slot` up, the pile redrawn without them (its text is
    // unchanged until the drop).
    virtual void BeginDrag(PileRef pile, int slot, int cardCount) = 0;
    // Draws the block with its top-left corner at `topLeft`.
    virtual void MoveDragBlock(Point topLeft) = 0;
    // Slides the block from one place to another.
    virtual void SlideDragBlock(Point from, Point to) = 0;
    // The block is gone: dropped or sent back.
    virtual void EndDrag() = 0;

    // Shows a covered card whole at its place while the button is down, and
    // covers it again with the saved table picture.
    virtual void ShowCardWhole(CardNumber card, Point topLeft) = 0;
    virtual void CoverPeekedCard() = 0;

    // Shows the freshly dealt table card by card from the stock.
    virtual void AnimateDeal() = 0;
};

}  // namespace vis
