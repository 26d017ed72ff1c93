// The marks of the pairing and poker games, drawn for the core at once so
// that a highlight shows during the core's wait.
#include "app/main_window.h"
#include "app/table_widget.h"

namespace vis {

void TfrmMain::ShowSelectionMark(PileRef pile, int slot, bool shown) {
    painter_.ShowSelectionMark(pile, slot, shown);
    table_->repaint();
}

void TfrmMain::ShowPokerPanel(const PokerPanelLines& lines) {
    painter_.ShowPokerPanel(lines);
    table_->repaint();
}

void TfrmMain::ShowFoundationLabel(const std::optional<FoundationLabel>& label) {
    painter_.ShowFoundationLabel(label);
    table_->repaint();
}

void TfrmMain::ShowTableLabels() {
    painter_.ShowTableLabels();
    table_->update();
}

}  // namespace vis
