// The rules page in another language: every word of the generated part
// passes through the translator, and the game's written part comes first.
#include <gtest/gtest.h>

#include <regex>

#include "model/catalog.h"
#include "model/rules_page.h"
#include "model/rules_page_written.h"
#include "support/shipped_games.h"

namespace vis {
namespace {

class RulesPageLanguageTest : public test::ShippedGamesTest {
protected:
    void WriteFragment(const std::string& language, int game, const std::string& text) {
        const std::filesystem::path file = WrittenRulesFile(dir.Path(), language, game);
        std::filesystem::create_directories(file.parent_path());
        test::WriteFile(file, text);
    }
};

// A translator that keeps only the placeholders of each phrase: a word of
// the page that did not pass through it is English left behind.
std::string PlaceholdersOnly(const char* phrase) {
    std::string kept = "~";
    for (const char* c = phrase; *c; ++c)
        if (c[0] == '%' && c[1] >= '1' && c[1] <= '9') kept += std::string(c, 2) + "~";
    return kept;
}

TEST_F(RulesPageLanguageTest, EveryWordOfEveryGamesPagePassesThroughTheTranslator) {
    const std::regex tags("<[^>]*>");
    const std::regex letters("[A-Za-z]{2,}");
    int pages = 0;
    for (int game : test::ShippedGameNumbers()) {
        const std::string name = GameName(ctx, game);
        SCOPED_TRACE(name);
        std::string text =
            std::regex_replace(RulesPageHtml(ctx, game, {"", PlaceholdersOnly}), tags, " ");
        for (std::size_t at; !name.empty() && (at = text.find(name)) != std::string::npos;)
            text.erase(at, name.size());
        std::smatch left;
        EXPECT_FALSE(std::regex_search(text, left, letters)) << "untranslated: " << left.str();
        ++pages;
    }
    EXPECT_GE(pages, 200);
}

TEST_F(RulesPageLanguageTest, TheWrittenPartComesFirstInItsLanguage) {
    const int klondike = Number("Klondike");
    WriteFragment("en", klondike, "<h3>About the game</h3>\n<p>Patience &amp; skill.</p>\n");
    WriteFragment("it", klondike, "\xEF\xBB\xBF<h3>Il gioco</h3>\n<p>Pazienza e abilità.</p>");
    const std::string english = RulesPageHtml(ctx, klondike, {"en", {}});
    const std::string italian = RulesPageHtml(ctx, klondike, {"it", {}});
    EXPECT_NE(english.find("<h1>Klondike</h1>\n<h3>About the game</h3>\n<p>Patience &amp; "
                           "skill.</p>\n<h2>The deal</h2>"),
              std::string::npos)
        << english;
    // The byte-order mark is dropped, the missing last line end supplied.
    EXPECT_NE(
        italian.find("<h1>Klondike</h1>\n<h3>Il gioco</h3>\n<p>Pazienza e abilità.</p>\n<h2>"),
        std::string::npos)
        << italian;
    // The plain page has none.
    EXPECT_EQ(RulesPageHtml(ctx, klondike).find("About the game"), std::string::npos);
}

TEST_F(RulesPageLanguageTest, AGameWithoutAWrittenPartHasTheGeneratedPageAlone) {
    const int freecell = Number("Freecell");
    // Missing, a folder in the file's place, and a language with no folder.
    std::filesystem::create_directories(WrittenRulesFile(dir.Path(), "it", freecell));
    for (const char* language : {"en", "it", "fr"}) {
        SCOPED_TRACE(language);
        EXPECT_EQ(RulesPageHtml(ctx, freecell, {language, {}}), RulesPageHtml(ctx, freecell));
    }
    EXPECT_EQ(WrittenRulesFile("/p", "it", 7), std::filesystem::path("/p/help/rules/it/007.html"));
}

}  // namespace
}  // namespace vis
