#include "dialogs/ui_language.h"

#include <QCoreApplication>
#include <QTranslator>
#include <QVariant>

#include "game/start_up.h"
#include "records/string_table.h"

namespace vis {

namespace {

constexpr char kTranslatorName[] = "visUiTranslator";
constexpr char kLanguageProperty[] = "visLanguageBase";
constexpr char kSourcePrefix[] = "visSource_";
// Context and source text are kept together in one property value.
constexpr QChar kContextEnd = QChar(0x4);

// Qt's own buttons take their captions from this context; we carry the few
// our windows show rather than depend on Qt's translation packages.
[[maybe_unused]] constexpr const char* kQtButtonTexts[] = {
    QT_TRANSLATE_NOOP("QPlatformTheme", "OK"),    QT_TRANSLATE_NOOP("QPlatformTheme", "Cancel"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Yes"),   QT_TRANSLATE_NOOP("QPlatformTheme", "No"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Close"), QT_TRANSLATE_NOOP("QPlatformTheme", "Help"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Save"),  QT_TRANSLATE_NOOP("QPlatformTheme", "Open"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Apply"), QT_TRANSLATE_NOOP("QPlatformTheme", "Reset"),
};

QTranslator* InstalledTranslator() {
    return QCoreApplication::instance()
               ? QCoreApplication::instance()->findChild<QTranslator*>(
                     QLatin1String(kTranslatorName), Qt::FindDirectChildrenOnly)
               : nullptr;
}

QString ExpandProgram(QString text) {
    return text.replace(
        QLatin1String("[Program]"),
        QString::fromUtf8(kProductTitle.data(), static_cast<qsizetype>(kProductTitle.size())));
}

}  // namespace

std::filesystem::path TranslationFile(int languageBase, const std::filesystem::path& programDir) {
    if (languageBase == kItalianLanguageBase) return programDir / "translations" / "vistrane_it.qm";
    return {};
}

bool InstallUiLanguage(int languageBase, const std::filesystem::path& programDir) {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) return false;
    if (QTranslator* old = InstalledTranslator()) {
        QCoreApplication::removeTranslator(old);
        delete old;
    }
    const std::filesystem::path file = TranslationFile(languageBase, programDir);
    if (file.empty()) return false;
    auto* translator = new QTranslator(app);
    translator->setObjectName(QLatin1String(kTranslatorName));
    if (!translator->load(QString::fromStdString(file.string()))) {
        delete translator;
        return false;
    }
    translator->setProperty(kLanguageProperty, languageBase);
    QCoreApplication::installTranslator(translator);
    return true;
}

int UiLanguageInUse() {
    const QTranslator* translator = InstalledTranslator();
    return translator ? translator->property(kLanguageProperty).toInt() : kEnglishLanguageBase;
}

std::string UiLanguageCode() {
    return UiLanguageInUse() == kItalianLanguageBase ? "it" : "en";
}

QString TranslatedText(const char* context, const char* source) {
    return ExpandProgram(QCoreApplication::translate(context, source));
}

void SetTranslated(QObject* object, const char* property, const char* context, const char* source) {
    const QByteArray key = QByteArray(kSourcePrefix) + property;
    object->setProperty(key.constData(),
                        QString::fromLatin1(context) + kContextEnd + QString::fromUtf8(source));
    object->setProperty(property, TranslatedText(context, source));
}

void RetranslateTexts(QObject* root) {
    QList<QObject*> objects = root->findChildren<QObject*>();
    objects.prepend(root);
    const QByteArray prefix(kSourcePrefix);
    for (QObject* object : objects) {
        for (const QByteArray& key : object->dynamicPropertyNames()) {
            if (!key.startsWith(prefix)) continue;
            const QString stored = object->property(key.constData()).toString();
            const qsizetype end = stored.indexOf(kContextEnd);
            if (end < 0) continue;
            const QByteArray context = stored.left(end).toLatin1();
            const QByteArray source = stored.mid(end + 1).toUtf8();
            object->setProperty(key.mid(prefix.size()).constData(),
                                TranslatedText(context.constData(), source.constData()));
        }
    }
}

}  // namespace vis
