#include "view/paint/table_picture.h"

#include <QPainter>
#include <algorithm>
#include <utility>

#include "view/paint/pixel_ops.h"

namespace vis {

namespace {

// Cards this narrow round only their very corner pixel.
constexpr int kNarrowCardWidth = 25;
// Table pixels drawn around a repainted rectangle.
constexpr int kEdgeMargin = 2;

}  // namespace

TablePicture::TablePicture() {
    Resize(QSize(1, 1));
}

void TablePicture::Resize(QSize size, int pixelRatio) {
    const QSize bounded(std::max(1, size.width()), std::max(1, size.height()));
    if (Size() == bounded && PixelRatio() == pixelRatio) return;
    back_ = paint::MakePicture(bounded, pixelRatio, QImage::Format_RGB32);
    background_ = paint::MakePicture(bounded, pixelRatio, QImage::Format_RGB32);
    back_.fill(Qt::black);
    background_.fill(Qt::black);
}

QSize TablePicture::Size() const {
    return paint::TableSize(back_);
}

int TablePicture::PixelRatio() const {
    return paint::PixelRatio(back_);
}

void TablePicture::Changed(const QRect& tableRect) const {
    if (listener_ && !tableRect.isEmpty()) listener_(tableRect);
}

void TablePicture::SetInverted(const QRect& tableRect, bool inverted) {
    const auto found = std::find(inverted_.begin(), inverted_.end(), tableRect);
    if (inverted && found == inverted_.end()) inverted_.push_back(tableRect);
    if (!inverted && found != inverted_.end()) inverted_.erase(found);
    Changed(tableRect);
}

void TablePicture::ClearInverted() {
    for (const QRect& rect : std::exchange(inverted_, {})) Changed(rect);
}

void TablePicture::SetFloating(const QImage& picture, QPoint tableAt) {
    // Blit composes 32-bit pixels with straight alpha only.
    floating_ = picture.format() == QImage::Format_ARGB32
                    ? picture
                    : picture.convertToFormat(QImage::Format_ARGB32);
    floatingAt_ = tableAt;
}

QRect TablePicture::FloatingRect() const {
    return floating_.isNull() ? QRect() : QRect(floatingAt_, paint::TableSize(floating_));
}

QImage TablePicture::WindowImage(const QRect& windowRect, int scrollOffset) const {
    const int ratio = PixelRatio();
    QImage image = paint::MakePicture(windowRect.size(), ratio, QImage::Format_RGB32);
    image.fill(Qt::black);
    const QRect tableRect = windowRect.translated(0, scrollOffset);
    paint::Blit(image, QPoint(0, 0), back_, tableRect);
    for (const QRect& card : inverted_) {
        const QRect overlap = card.intersected(tableRect);
        if (overlap.isEmpty()) continue;
        const QRect pixels((overlap.topLeft() - tableRect.topLeft()) * ratio,
                           overlap.size() * ratio);
        for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = pixels.left(); x <= pixels.right(); ++x)
                line[x] = (~line[x] & 0x00ffffffu) | 0xff000000u;
        }
        for (const QPoint& corner : CornerPixels(card)) {
            if (!tableRect.contains(corner)) continue;
            paint::SetPixel(image, corner - tableRect.topLeft(),
                            paint::PixelOr(background_, corner.x(), corner.y(), 0xff000000u));
        }
    }
    if (FloatingRect().intersects(tableRect))
        paint::Blit(image, floatingAt_ - tableRect.topLeft(), floating_);
    return image;
}

void TablePicture::PaintWindow(QPainter& painter, const QRect& windowRect, int scrollOffset) const {
    // A screen whose ratio lies between the pictures' whole ratios shows
    // them scaled down, smoothly. The band drawn reaches a little beyond the
    // rectangle asked for (the painter clips it), so a pixel on its edge is
    // blended from the same neighbours whichever repaint draws it.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRect band = windowRect.adjusted(-kEdgeMargin, -kEdgeMargin, kEdgeMargin, kEdgeMargin)
                           .intersected(QRect(QPoint(0, -scrollOffset), Size()));
    if (band.isEmpty()) return;
    const QRect tableRect = band.translated(0, scrollOffset);
    if (inverted_.empty() && !FloatingRect().intersects(tableRect)) {
        const int ratio = PixelRatio();
        painter.drawImage(QRectF(band), back_,
                          QRectF(tableRect.topLeft() * ratio, tableRect.size() * ratio));
        return;
    }
    painter.drawImage(QRectF(band), WindowImage(band, scrollOffset));
}

std::vector<QPoint> CornerPixels(const QRect& card) {
    std::vector<QPoint> pixels;
    const bool narrow = card.width() <= kNarrowCardWidth;
    const int left = card.left();
    const int right = card.right();
    const int top = card.top();
    const int bottom = card.bottom();
    const auto corner = [&](int x, int y, int dx, int dy) {
        pixels.emplace_back(x, y);
        if (narrow) return;
        pixels.emplace_back(x + dx, y);
        pixels.emplace_back(x, y + dy);
    };
    corner(left, top, 1, 1);
    corner(right, top, -1, 1);
    corner(left, bottom, 1, -1);
    corner(right, bottom, -1, -1);
    return pixels;
}

}  // namespace vis
