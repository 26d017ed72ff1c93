#include "view/paint/table_painter.h"

#include "engine/joker_play.h"
#include "model/families.h"
#include "model/rule_index.h"
#include "view/geometry/card_size.h"
#include "view/geometry/scroll_bar.h"
#include "view/geometry/update_layout.h"
#include "view/paint/background_painter.h"
#include "view/paint/card_inversion.h"
#include "view/paint/foundation_highlight.h"
#include "view/paint/joker_label.h"
#include "view/paint/pile_painter.h"
#include "view/paint/pile_repaint.h"
#include "view/paint/selection_marks.h"
#include "view/paint/table_labels.h"
#include "view/paint/table_repaint.h"

namespace vis {

namespace {

// What the state block holds before any preference is read.
constexpr char kDefaultSize = 'B';
constexpr std::string_view kDefaultFaceSet = "001";
constexpr std::string_view kDefaultBack = "011";

std::string FieldOr(const StateBlock& state, StateField field, std::string_view fallback) {
    const std::string value = state.Get(field);
    return value.empty() ? std::string(fallback) : value;
}

// The joker games show above a foundation what its joker stands for.
void PaintJokerLabel(PaintScene& scene) {
    if (building::IsJokerFoundation(scene.ctx.rules[rule::kFoundationBuilding]))
        PaintFoundationLabel(scene, JokerLabelOf(scene.ctx));
}

}  // namespace

TablePainter::TablePainter(GameContext& ctx, const ResourceLibrary& library)
    : ctx_(ctx), library_(library) {
    const ScreenSize plain = PlainBackBitmapSize(screen_);
    picture_.Resize(QSize(plain.width, plain.height));
}

void TablePainter::SetPixelRatio(int ratio) {
    if (ratio == pixelRatio_) return;
    pixelRatio_ = ratio;
    picture_.Resize(picture_.Size(), ratio);
    ReloadImages();
}

void TablePainter::SetWindow(const TableWindow& window, ScreenSize screen) {
    window_ = window;
    screen_ = screen;
}

PaintScene TablePainter::Scene() {
    DisplayFacts display = display_;
    if (previewBackground_) display.customBackground = previewBackground_;
    return PaintScene{ctx_, library_, images_, picture_, stockBlocks_, display};
}

void TablePainter::ReloadImages() {
    const std::string faceSet = FieldOr(ctx_.state, field::kCardSet, kDefaultFaceSet);
    const std::string back = FieldOr(ctx_.state, field::kBackCard, kDefaultBack);
    if (IsFitCardSize(ctx_.state)) {
        const TableLayout& layout = ctx_.game.layout;
        // As sharp as the table picture the cards are painted into.
        images_.ReloadDrawn(layout.cardWidth, layout.cardHeight, pixelRatio_, faceSet, back);
        return;
    }
    const std::string size =
        FieldOr(ctx_.state, field::kCardSize, std::string_view(&kDefaultSize, 1));
    images_.Reload(library_, size.front(), faceSet, back);
}

void TablePainter::PaintBackground() {
    PaintScene scene = Scene();
    vis::PaintBackground(scene);
}

void TablePainter::RepaintTable(const std::optional<std::vector<QRect>>& selected) {
    PaintScene scene = Scene();
    // The layout comes first: the marks stand where it puts the cards.
    UpdateLayout(ctx_, window_, screen_);
    const std::vector<QRect> marks = selected ? *selected : SelectionMarkRects(scene);
    vis::RepaintTable(scene, window_, screen_, ConfiguredHighlight(ctx_), marks);
    PaintFamilyPanels(scene);
}

void TablePainter::RepaintAll(bool deal, DealShow* show) {
    PaintScene scene = Scene();
    vis::RepaintAll(scene, deal, ConfiguredHighlight(ctx_), show);
    PaintFamilyPanels(scene);
}

void TablePainter::DealTable(DealShow& show) {
    PaintScene scene = Scene();
    UpdateLayout(ctx_, window_, screen_);
    vis::PaintBackground(scene);
    picture_.ClearInverted();
    vis::RepaintAll(scene, true, ConfiguredHighlight(ctx_), &show);
    PaintFamilyPanels(scene);
}

void TablePainter::RepaintPile(PileRef pile, const std::string& oldText,
                               const std::string& newText) {
    PaintScene scene = Scene();
    vis::RepaintPile(scene, pile, oldText, newText);
}

void TablePainter::PaintPile(PileRef pile) {
    PaintScene scene = Scene();
    vis::PaintPile(scene, pile);
}

void TablePainter::RepaintStockSpot() {
    PaintScene scene = Scene();
    PaintStockBlock(scene, kStockIndex);
}

void TablePainter::HighlightFoundations(int index) {
    PaintScene scene = Scene();
    vis::HighlightFoundations(scene, index, ConfiguredHighlight(ctx_));
}

void TablePainter::InvertCard(bool invert, const QRect& card) {
    PaintScene scene = Scene();
    vis::InvertCard(scene, invert, card);
}

void TablePainter::ShowSelectionMark(PileRef pile, int slot, bool shown) {
    if (!IsOnTable(ctx_.game.layout, pile)) return;
    PaintScene scene = Scene();
    vis::InvertCard(scene, shown, CardRectAt(scene, pile, slot));
}

void TablePainter::PaintFamilyPanels(PaintScene& scene) {
    if (ShowsPokerPanel(ctx_)) PaintPokerPanel(scene, ctx_.game.pokerPanel);
    PaintTableLabels(scene);
    PaintJokerLabel(scene);
}

void TablePainter::ShowTableLabels() {
    PaintScene scene = Scene();
    PaintTableLabels(scene);
}

void TablePainter::ShowPokerPanel(const PokerPanelLines& lines) {
    PaintScene scene = Scene();
    PaintPokerPanel(scene, lines);
}

void TablePainter::ShowFoundationLabel(const std::optional<FoundationLabel>& label) {
    PaintScene scene = Scene();
    PaintFoundationLabel(scene, label);
}

void TablePainter::RestoreCorners(const QRect& card) {
    PaintScene scene = Scene();
    vis::RestoreCorners(scene, card);
}

}  // namespace vis
