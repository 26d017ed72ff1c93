// TfrmMemoryEnd, "Game Won" or "Game Lost" at the end of a memory game: the
// final score broken down into its start, the matches and the misses at the
// family's rates, with a green or red picture for won or lost.
#pragma once

#include <QDialog>
#include <QPixmap>

#include "model/memory_end_summary.h"

class QLabel;
class QTabWidget;

namespace vis {

class TfrmMemoryEnd : public QDialog {
    Q_OBJECT
public:
    TfrmMemoryEnd(QWidget* parent, const MemoryEndSummary& summary);

    // The notebook: one page a family, only the game's own shown.
    QTabWidget* Pages() const { return pages_; }
    // The picture shown: green for won, red for lost.
    const QLabel* Picture() const { return imgResult_; }

private:
    QWidget* MakePage(Family family, const MemoryEndSummary& summary);

    QTabWidget* pages_;
    QLabel* imgResult_ = nullptr;
};

// The won and lost pictures.
QPixmap MemoryResultPicture(bool won);

// Shows the dialog modally for the summary.
void ShowMemoryEndDialog(QWidget* parent, const MemoryEndSummary& summary);

}  // namespace vis
