#include "dialogs/game_search.h"

namespace vis {

QString SearchForm(const QString& text) {
    const QString decomposed =
        text.trimmed().toCaseFolded().normalized(QString::NormalizationForm_D);
    QString form;
    form.reserve(decomposed.size());
    for (const QChar c : decomposed)
        if (c.category() != QChar::Mark_NonSpacing) form.append(c);
    return form;
}

NameMatch GameNameMatch(const QString& typedForm, const QString& name, const QString& italianName) {
    if (typedForm.isEmpty()) return NameMatch::kNone;
    NameMatch best = NameMatch::kNone;
    for (const QString& candidate : {name, italianName}) {
        if (candidate.isEmpty()) continue;
        const QString form = SearchForm(candidate);
        if (form.startsWith(typedForm)) return NameMatch::kStart;
        if (form.contains(typedForm)) best = NameMatch::kPart;
    }
    return best;
}

}  // namespace vis
