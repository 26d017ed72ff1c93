// Every game's rules page in Italian, with the translation the build makes:
// no phrase of it may be left in English or lose a number it carries.
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "dialogs/help_window.h"
#include "dialogs/ui_language.h"
#include "model/rules_page.h"
#include "records/string_table.h"
#include "support/shipped_games.h"

namespace vis {
namespace {

class ItalianRulesPageTest : public test::ShippedGamesTest {
protected:
    void SetUp() override {
        test::ShippedGamesTest::SetUp();
        ASSERT_TRUE(InstallUiLanguage(kItalianLanguageBase, VIS_PROGRAM_DIR));
    }
    void TearDown() override { InstallUiLanguage(kEnglishLanguageBase, VIS_PROGRAM_DIR); }
};

std::set<std::string> Placeholders(const std::string& text) {
    static const std::regex kPlaceholder("%[1-9]");
    return {std::sregex_token_iterator(text.begin(), text.end(), kPlaceholder),
            std::sregex_token_iterator()};
}

TEST_F(ItalianRulesPageTest, EveryPhraseOfEveryGamesPageIsTranslated) {
    const RulesTranslator italian = UiRulesTranslator();
    std::set<std::string> asked;
    std::set<std::string> untranslated;
    std::set<std::string> placeholdersLost;
    const RulesTranslator recording = [&](const char* phrase) {
        const std::string translated = italian(phrase);
        asked.insert(phrase);
        if (translated == phrase) untranslated.insert(phrase);
        if (Placeholders(translated) != Placeholders(phrase)) placeholdersLost.insert(phrase);
        return translated;
    };
    for (int game : test::ShippedGameNumbers())
        EXPECT_FALSE(RulesPageHtml(ctx, game, {"it", recording}).empty()) << game;
    for (const std::string& phrase : untranslated) ADD_FAILURE() << "in English: " << phrase;
    for (const std::string& phrase : placeholdersLost)
        ADD_FAILURE() << "placeholders differ: " << phrase;
    // The shipped games between them ask for most of the phrases.
    EXPECT_GT(asked.size(), 150u);
}

}  // namespace
}  // namespace vis
