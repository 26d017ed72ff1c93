// The small font of the words the table carries: the poker panel, the
// foundation labels, the drop counter and the joker label.
#pragma once

#include <QFont>

namespace vis {

inline QFont TableLabelFont(bool bold = false) {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSize(8);
    font.setBold(bold);
    return font;
}

}  // namespace vis
