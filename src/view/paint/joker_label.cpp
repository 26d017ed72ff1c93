#include "view/paint/joker_label.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

#include "media/resource_library.h"
#include "media/resource_names.h"
#include "model/pile_counts.h"
#include "view/paint/label_font.h"
#include "view/paint/pixel_ops.h"

namespace vis {

namespace {

constexpr int kLabelHeight = 14;
constexpr int kAboveCard = 2;
constexpr int kPadding = 3;
constexpr int kWidestLabel = 90;

// The strip above a foundation where its label stands, on the bitmap.
QRect LabelPlace(const PaintScene& scene, int foundation) {
    const QPoint card = scene.OnBitmap(OriginOf(scene.Layout(), {PileList::Dest, foundation}));
    return QRect(card.x(), card.y() - kAboveCard - kLabelHeight, kWidestLabel, kLabelHeight);
}

}  // namespace

void PaintFoundationLabel(PaintScene& scene, const std::optional<FoundationLabel>& label) {
    QImage& back = scene.Back();
    const QImage& background = scene.Background();
    QPainter painter(&back);
    for (int f = 0; f < UsedFoundations(scene.ctx); ++f) {
        if (!IsOnTable(scene.Layout(), {PileList::Dest, f})) continue;
        const QRect place = LabelPlace(scene, f).intersected(paint::TableRect(back));
        if (place.isEmpty()) continue;
        paint::CopySameRect(back, background, place);
        scene.picture.Changed(place);
    }
    if (!label || !IsOnTable(scene.Layout(), {PileList::Dest, label->foundation})) return;
    const QRect place = LabelPlace(scene, label->foundation);
    const QString text = QString::fromStdString(label->text);
    const QFontMetrics metrics(TableLabelFont());
    const QImage suit =
        label->suit >= 0 ? scene.library.Bitmap(SuitSymbolName(label->suit)) : QImage();
    const int width = kPadding + metrics.horizontalAdvance(text) + kPadding +
                      (suit.isNull() ? 0 : suit.width() + kPadding);
    const QRect box(place.topLeft(), QSize(std::min(width, kWidestLabel), kLabelHeight));
    painter.fillRect(box, Qt::white);
    painter.setPen(Qt::black);
    painter.setFont(TableLabelFont());
    const QRect textRect = box.adjusted(kPadding, 0, 0, 0);
    painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, text);
    if (!suit.isNull())
        painter.drawImage(QPoint(box.right() - kPadding - suit.width() + 1,
                                 box.top() + (kLabelHeight - suit.height()) / 2),
                          suit);
    scene.picture.Changed(box);
}

}  // namespace vis
