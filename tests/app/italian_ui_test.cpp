// The program in Italian: every menu item, toolbar button and panel of the
// main window and the text of the main dialogs differs from what the same
// window shows in English, but for the few words both languages share.
#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <QToolBar>
#include <set>

#include "app/main_window_fixture.h"
#include "app/window_texts.h"
#include "dialogs/all_games_dialog.h"
#include "dialogs/clear_values_dialog.h"
#include "dialogs/custom_game_help.h"
#include "dialogs/favorite_games_dialog.h"
#include "dialogs/game_information_dialog.h"
#include "dialogs/game_won_dialog.h"
#include "dialogs/hi_score_dialog.h"
#include "dialogs/log_statistics_dialog.h"
#include "dialogs/memory_end_dialog.h"
#include "dialogs/overall_score_dialog.h"
#include "dialogs/players_dialog.h"
#include "dialogs/players_statistics_dialog.h"
#include "dialogs/select_number_dialog.h"
#include "dialogs/statistics_dialog.h"
#include "dialogs/ui_language.h"
#include "model/memory_end_summary.h"
#include "model/rules_help.h"
#include "options/advanced_options_dialog.h"
#include "options/pointers_dialog.h"
#include "records/string_table.h"

namespace vis {
namespace {

using test::CollectTexts;
using test::IsLeftInEnglish;

// The windows looked at, by name: each makes its window over the main one.
// These are the ones no menu command opens by itself (italian_windows_test
// walks the commands), or that the walk meets only in one state.
struct LookedAt {
    const char* name;
    std::function<std::unique_ptr<QWidget>(TfrmMain&)> make;
};

template <typename T>
LookedAt Dialog(const char* name) {
    return {name, [](TfrmMain& main) -> std::unique_ptr<QWidget> {
                return std::make_unique<T>(&main, main.Services());
            }};
}

const LookedAt kWindows[] = {
    {"main window", nullptr},
    Dialog<TfrmSelectGameNumber>("game number"),
    Dialog<TfrmOperatori>("players"),
    Dialog<TfrmAboutGame>("game information"),
    Dialog<TfrmStatistics>("statistics"),
    Dialog<TfrmStatisOperat>("players' statistics"),
    Dialog<TfrmStatisGiochi>("all games statistics"),
    Dialog<TfrmStatisLog>("log statistics"),
    Dialog<TfrmStatisOverall>("overall score"),
    Dialog<TfrmClearValues>("clear values"),
    Dialog<TfrmFavorite>("favorite games"),
    Dialog<TfrmGameWon>("game won"),
    {"hi-scores",
     [](TfrmMain& main) -> std::unique_ptr<QWidget> {
         return std::make_unique<TfrmHiScore>(&main, main.Services(), HiScoreRequest{});
     }},
    {"pointers",
     [](TfrmMain& main) -> std::unique_ptr<QWidget> {
         return std::make_unique<TfrmPointers>(&main, main.Services(), 0);
     }},
    {"memory game's end",
     [](TfrmMain& main) -> std::unique_ptr<QWidget> {
         return std::make_unique<TfrmMemoryEnd>(
             &main, MemoryEndSummary{.family = Family::kMemoryConcentration,
                                     .won = true,
                                     .ratesCaption = "Grid: 6 x 4",
                                     .start = 100,
                                     .perMatch = 10,
                                     .perMiss = -2,
                                     .matches = 12,
                                     .misses = 3,
                                     .total = 214,
                                     .scoreToWin = 200});
     }},
    {"customized game's help",
     [](TfrmMain& main) -> std::unique_ptr<QWidget> {
         CustomGameHelp help{.caption = "Help [My Klondike]",
                             .customName = "My Klondike",
                             .baseGame = 1,
                             .baseName = "Klondike",
                             .baseRulesText = "Klondike rules",
                             .rulesButtonHint = "Click this button to view Klondike rules",
                             .rows = {{{"Cards dealt:", "3", "1"},
                                       {"Redeals:", "Unlimited", "0"},
                                       {"Tableau spaces:", "Any card", "King only"}}}};
         return std::make_unique<TfrmCustomHelp>(&main, main.Services(), help);
     }},
    {"advanced options",
     [](TfrmMain& main) -> std::unique_ptr<QWidget> {
         return std::make_unique<TfrmOptionsAdvanced>(&main, main.Services(), AdvancedValues{});
     }},
};

class ItalianUiTest : public MainWindowTest {
protected:
    // The texts of every window of kWindows, by window, in the language of
    // the configuration.
    std::vector<std::vector<QString>> TextsOfEveryWindow() {
        dir.HoldKlondike();
        Start();
        test::RememberGameNames(Ctx());
        std::vector<std::vector<QString>> result;
        for (const LookedAt& window : kWindows) {
            std::vector<QString> texts;
            if (!window.make) {
                CollectTexts(&Window(), texts);
                for (const QToolBar* bar : Window().findChildren<QToolBar*>())
                    for (const QAbstractButton* button : bar->findChildren<QAbstractButton*>())
                        texts.push_back(button->text());
            } else {
                const std::unique_ptr<QWidget> dialog = window.make(Window());
                CollectTexts(dialog.get(), texts);
            }
            result.push_back(std::move(texts));
        }
        program.reset();
        return result;
    }
};

TEST_F(ItalianUiTest, NoWindowShowsAnEnglishTextInItalian) {
    const auto english = TextsOfEveryWindow();
    std::filesystem::create_directories(dir / "translations");
    std::filesystem::copy_file(TranslationFile(kItalianLanguageBase, VIS_PROGRAM_DIR),
                               TranslationFile(kItalianLanguageBase, dir.Path()),
                               std::filesystem::copy_options::overwrite_existing);
    dir.WritePreference("Language", std::to_string(kItalianLanguageBase));
    const auto italian = TextsOfEveryWindow();
    InstallUiLanguage(kEnglishLanguageBase, dir.Path());

    ASSERT_EQ(english.size(), italian.size());
    for (std::size_t w = 0; w < std::size(kWindows); ++w) {
        const std::set<QString> englishTexts(english[w].begin(), english[w].end());
        EXPECT_GT(italian[w].size(), 1u) << kWindows[w].name;
        for (const QString& text : italian[w]) {
            EXPECT_FALSE(IsLeftInEnglish(text, englishTexts))
                << kWindows[w].name << " shows in English: " << text.toStdString();
        }
    }
}

TEST_F(ItalianUiTest, AMissingTranslationLeavesTheProgramInEnglish) {
    dir.WritePreference("Language", std::to_string(kItalianLanguageBase));
    Start();
    EXPECT_EQ(Window().menuBar()->actions().at(1)->text(), QStringLiteral("&Game"));
}

TEST_F(ItalianUiTest, ChangingTheLanguageRetranslatesTheMenusAtOnce) {
    Start();
    const QString english = Window().menuBar()->actions().at(1)->text();
    ASSERT_TRUE(InstallUiLanguage(kItalianLanguageBase, VIS_PROGRAM_DIR));
    // The windows are told by a posted event.
    QTest::qWait(20);
    const QString italian = Window().menuBar()->actions().at(1)->text();
    // The time panel grows to its longer caption ("Tempo:").
    const auto* time = Window().findChild<QWidget*>(QStringLiteral("pnlTempo"));
    ASSERT_NE(time, nullptr);
    EXPECT_GE(time->width(), time->sizeHint().width());
    InstallUiLanguage(kEnglishLanguageBase, VIS_PROGRAM_DIR);
    QTest::qWait(20);
    EXPECT_EQ(english, QStringLiteral("&Game"));
    EXPECT_EQ(italian, QStringLiteral("&Partita"));
    EXPECT_EQ(Window().menuBar()->actions().at(1)->text(), english);
}

}  // namespace
}  // namespace vis
