// The language of the windows. English is the language of the sources; any
// other is a Qt translation shipped beside the program, in "translations",
// installed on the application so that every window made after it speaks
// it and every window alive is told of the change.
#pragma once

#include <QString>
#include <filesystem>
#include <string>

class QObject;

namespace vis {

// Installs the translation for the language whose string-table base is
// `languageBase` (the Language preference) from below `programDir`, in place
// of the one installed before. English, an unknown base or a missing or
// damaged file leave the program in English: false then.
bool InstallUiLanguage(int languageBase, const std::filesystem::path& programDir);

// The language the windows speak now, by the base of its string table:
// English unless a translation is installed.
int UiLanguageInUse();
// Its short code, which names the folders of translated help ("en", "it").
std::string UiLanguageCode();

// The translation file of a language base; empty for English and unknown bases.
std::filesystem::path TranslationFile(int languageBase, const std::filesystem::path& programDir);

// A text of the long-lived windows that follows the language: `object`
// keeps the English source of its Qt property `property` ("text", "title",
// "toolTip", "iconText", "windowTitle") and shows its translation now and
// again after each change of language. "[Program]" becomes the product name.
void SetTranslated(QObject* object, const char* property, const char* context, const char* source);
// Shows again the translation of every text set with SetTranslated on
// `root` and below it.
void RetranslateTexts(QObject* root);

// The translation of `source` in `context`, "[Program]" expanded.
QString TranslatedText(const char* context, const char* source);

}  // namespace vis
