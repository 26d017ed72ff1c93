#include "view/paint/selection_marks.h"

#include <QCoreApplication>
#include <QPainter>
#include <array>
#include <string>

#include "engine/selection_rules.h"
#include "media/resource_library.h"
#include "media/resource_names.h"
#include "model/families.h"
#include "model/rule_index.h"
#include "model/table_layout.h"
#include "view/geometry/card_position.h"
#include "view/paint/label_font.h"

namespace vis {

namespace {

constexpr int kTextLeft = 7;
constexpr int kRightMargin = 10;
constexpr int kLineHeight = 15;
constexpr std::array<int, 3> kLineTops = {5, 21, 41};
constexpr PileRef kMiddleOfGrid{PileList::Fila, 10};
constexpr PileRef kWaste{PileList::Mazzo, kWasteIndex};

// One line of the panel: its text, and white up to the margin after it.
void WriteLine(QPainter& painter, const QRect& panel, int line, const QString& bold,
               const QString& regular) {
    const int top = panel.top() + kLineTops[static_cast<std::size_t>(line)];
    const int right = panel.right() + 1 - kRightMargin;
    painter.fillRect(
        QRect(panel.left() + kTextLeft, top, right - panel.left() - kTextLeft, kLineHeight),
        Qt::white);
    painter.setPen(Qt::black);
    int x = panel.left() + kTextLeft;
    const int baseline = top + kLineHeight - 3;
    if (!bold.isEmpty()) {
        painter.setFont(TableLabelFont(true));
        painter.drawText(x, baseline, bold);
        x += painter.fontMetrics().horizontalAdvance(bold);
    }
    painter.setFont(TableLabelFont(false));
    painter.drawText(x, baseline, regular);
}

// The names of the hands come from the rules in English.
[[maybe_unused]] constexpr const char* kHandNames[] = {
    QT_TRANSLATE_NOOP("PokerHands", "Royal Flush"),
    QT_TRANSLATE_NOOP("PokerHands", "Straight Flush"),
    QT_TRANSLATE_NOOP("PokerHands", "Flush"),
    QT_TRANSLATE_NOOP("PokerHands", "Straight"),
    QT_TRANSLATE_NOOP("PokerHands", "Four of a Kind"),
    QT_TRANSLATE_NOOP("PokerHands", "Full House"),
    QT_TRANSLATE_NOOP("PokerHands", "Three of a Kind"),
    QT_TRANSLATE_NOOP("PokerHands", "Two Pair"),
    QT_TRANSLATE_NOOP("PokerHands", "One Pair"),
};

QString Points(int points) {
    return QCoreApplication::translate("SelectionMarks", "%1 points").arg(points);
}

}  // namespace

QRect CardRectAt(const PaintScene& scene, PileRef pile, int slot) {
    const std::string& text = scene.ctx.piles.Pile(pile);
    const Point at = CardPositionIn(scene.ctx, pile, text, CardCount(text) - 1 - slot, false);
    return scene.CardRectOnBitmap(at);
}

std::vector<QRect> SelectionMarkRects(const PaintScene& scene) {
    std::vector<QRect> rects;
    if (!IsSelectionGame(scene.ctx.rules)) return rects;
    for (CardNumber card : SelectedCards(scene.ctx.piles)) {
        const CardOrigin origin = SelectedCardOrigin(scene.ctx.piles, card);
        if (origin.kind == OriginKind::kNone || !IsOnTable(scene.Layout(), origin.pile)) continue;
        rects.push_back(CardRectAt(scene, origin.pile, origin.slot));
    }
    return rects;
}

bool ShowsPokerPanel(const GameContext& ctx) {
    return TraitsOf(ctx.rules[rule::kFamily]).scoring == ScoringKind::kPokerHands;
}

void PaintPokerPanel(PaintScene& scene, const PokerPanelLines& lines) {
    if (!ShowsPokerPanel(scene.ctx)) return;
    const QImage panel = scene.library.Bitmap(kPokerPanelName);
    if (panel.isNull()) return;
    const QRect waste = scene.CardRectOnBitmap(OriginOf(scene.Layout(), kWaste));
    const QRect middle = scene.CardRectOnBitmap(OriginOf(scene.Layout(), kMiddleOfGrid));
    const QRect place(
        QPoint(waste.center().x() - panel.width() / 2, middle.center().y() - panel.height() / 2),
        panel.size());
    QPainter painter(&scene.Back());
    painter.drawImage(place.topLeft(), panel);
    WriteLine(painter, place, 0, QCoreApplication::translate("PokerHands", lines.hand.c_str()), {});
    WriteLine(painter, place, 1, {}, lines.hand.empty() ? QString() : Points(lines.points));
    WriteLine(painter, place, 2, QCoreApplication::translate("SelectionMarks", "Total"),
              QStringLiteral(": ") + Points(lines.total));
    painter.end();
    scene.picture.Changed(place);
}

}  // namespace vis
