// Plain pixel copies between the table pictures, with clipping: the few
// operations every painting step is made of. A picture may hold several
// device pixels to each table pixel (its device pixel ratio, a whole number
// here, so that it is sharp on a high-density screen): every operation
// takes table pixels and covers the device pixels beneath them, and a
// picture of another ratio is scaled to the target's as it is copied.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRgb>

namespace vis::paint {

// Device pixels to each table pixel of `image`: 1, 2 or 3.
int PixelRatio(const QImage& image);
// An empty picture of `size` table pixels at `ratio`.
QImage MakePicture(QSize size, int ratio, QImage::Format format);
// The size and the rectangle of `image` in table pixels.
QSize TableSize(const QImage& image);
inline QRect TableRect(const QImage& image) {
    return QRect(QPoint(0, 0), TableSize(image));
}

// Copies `sourceRect` of `source` to `at` in `target`: opaque pixels are
// copied, transparent ones (alpha 0) left alone, the rest blended.
void Blit(QImage& target, QPoint at, const QImage& source, QRect sourceRect);
inline void Blit(QImage& target, QPoint at, const QImage& source) {
    Blit(target, at, source, TableRect(source));
}

// As Blit, but pixels of the key colour are transparent too.
void BlitKeyed(QImage& target, QPoint at, const QImage& source, QRect sourceRect, QRgb key);

// Copies the same rectangle from `source` into `target` (both the same
// kind of table picture), clipped to both.
void CopySameRect(QImage& target, const QImage& source, QRect rect);

// The pixel at (x, y), or `outside` when the point is off the image.
QRgb PixelOr(const QImage& image, int x, int y, QRgb outside);

// Sets the pixel at `at` to `pixel` as it is (alpha too); nothing when the
// point is off the image.
void SetPixel(QImage& target, QPoint at, QRgb pixel);

// Fills a rectangle, clipped, with one colour.
void FillRect(QImage& target, QRect rect, QRgb colour);

}  // namespace vis::paint
