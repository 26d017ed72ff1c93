#include "view/paint/card_inversion.h"

#include "view/paint/pixel_ops.h"

namespace vis {

void InvertCard(PaintScene& scene, bool invert, const QRect& card) {
    scene.picture.SetInverted(card, invert);
    RestoreCorners(scene, card);
}

void RestoreCorners(PaintScene& scene, const QRect& card) {
    QImage& back = scene.Back();
    for (const QPoint& corner : CornerPixels(card)) {
        if (!paint::TableRect(back).contains(corner)) continue;
        paint::SetPixel(back, corner,
                        paint::PixelOr(scene.Background(), corner.x(), corner.y(),
                                       paint::PixelOr(back, corner.x(), corner.y(), 0)));
    }
    scene.picture.Changed(card);
}

}  // namespace vis
