#include "view/paint/table_labels.h"

#include <QPainter>
#include <algorithm>

#include "engine/move_log.h"
#include "model/cards.h"
#include "model/families.h"
#include "model/pile_counts.h"
#include "model/rule_index.h"
#include "view/geometry/card_position.h"
#include "view/paint/label_font.h"

namespace vis {

namespace {

constexpr int kRanksInSuit = 13;
constexpr int kStepFoundations = 4;
constexpr int kDropsPerOpening = 20;
constexpr int kLabelHeight = 14;
constexpr int kRankLabelWidth = 24;
constexpr int kRankLabelGap = 3;
constexpr int kCounterWidth = 40;
constexpr int kCounterGap = 10;
constexpr PileRef kWaste{PileList::Mazzo, kWasteIndex};

// The background put back where the label stands, then the label drawn.
void WriteLabel(PaintScene& scene, const QRect& box, const std::string& text, bool framed) {
    QPainter painter(&scene.Back());
    painter.drawImage(box.topLeft(), scene.Background(), box);
    if (!text.empty() || framed) {
        painter.fillRect(box, Qt::white);
        if (framed) {
            painter.setPen(Qt::black);
            painter.drawLine(box.bottomLeft(), box.bottomRight());
            painter.drawLine(box.topRight(), box.bottomRight());
        }
        painter.setPen(Qt::black);
        painter.setFont(TableLabelFont());
        painter.drawText(box, Qt::AlignCenter, QString::fromStdString(text));
    }
    painter.end();
    scene.picture.Changed(box);
}

void PaintNextRanks(PaintScene& scene) {
    const int count = std::min(UsedFoundations(scene.ctx), kStepFoundations);
    for (int f = 0; f < count; ++f) {
        const PileRef pile{PileList::Dest, f};
        const Point origin = OriginOf(scene.Layout(), pile);
        if (IsUnsetPosition(origin)) continue;
        const QRect card = scene.CardRectOnBitmap(origin);
        const QRect box(card.center().x() - kRankLabelWidth / 2,
                        card.top() - kRankLabelGap - kLabelHeight, kRankLabelWidth, kLabelHeight);
        WriteLabel(scene, box, NextRankLabel(scene.ctx, f), false);
    }
}

void PaintDropCounter(PaintScene& scene) {
    const Point origin = OriginOf(scene.Layout(), kWaste);
    if (IsUnsetPosition(origin)) return;
    const QRect waste = scene.CardRectOnBitmap(origin);
    const QRect box(waste.center().x() - kCounterWidth / 2, waste.bottom() + 1 + kCounterGap,
                    kCounterWidth, kLabelHeight);
    WriteLabel(scene, box, DropCounterText(scene.ctx), true);
}

}  // namespace

std::string NextRankLabel(const GameContext& ctx, int foundation) {
    const std::string& pile = ctx.piles.dest[static_cast<std::size_t>(foundation)];
    const int cards = CardCount(pile);
    if (cards == 0 || cards == ctx.rules[rule::kFoundationMaxCards]) return {};
    int rank = foundation + RankOf(TopCard(pile)) + 1;
    if (rank > kRanksInSuit) rank -= kRanksInSuit;
    return RankIndex(rank);
}

std::string DropCounterText(const GameContext& ctx) {
    const int drops = CountLogEvents(ctx.history.undo.log, kEventTableauDrop) % kDropsPerOpening;
    const int waste = CardCount(ctx.piles.mazzo[kWasteIndex]);
    const int ahead = std::min(waste, kDropsPerOpening - drops);
    return std::to_string(kDropsPerOpening - ahead) + "/" + std::to_string(kDropsPerOpening);
}

void PaintTableLabels(PaintScene& scene) {
    switch (FamilyOf(scene.ctx.rules[rule::kFamily])) {
        case Family::kNextRankLabels:
            PaintNextRanks(scene);
            break;
        case Family::kCountedDrops:
            PaintDropCounter(scene);
            break;
        default:
            break;
    }
}

}  // namespace vis
