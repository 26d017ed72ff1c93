// Finding a game by a part of its name as the player types it: case and
// accents do not matter ("piramide" finds "Piramide"), and a game is also
// found by the name Italian players know it by.
#pragma once

#include <QString>

namespace vis {

// `text` lowered, its accents taken off and its blanks trimmed.
QString SearchForm(const QString& text);

// How well the typed text (in SearchForm) finds a game by its name or by
// its Italian name (empty when it has none): a name that starts with it
// comes before one that only holds it.
enum class NameMatch { kNone, kPart, kStart };
NameMatch GameNameMatch(const QString& typedForm, const QString& name, const QString& italianName);

}  // namespace vis
