// Every window the program opens, found by walking its commands: each item
// of the menus and of the table's popup menu is chosen in turn with a game
// in play, and every window that appears (dialogs, questions, messages,
// tool windows) is read and closed. Run once in English and once in Italian,
// an Italian window must not show a text its English twin showed, but for
// the words both languages share and the names.
#include <QFileDialog>
#include <QStatusBar>
#include <map>
#include <set>

#include "app/main_window_fixture.h"
#include "app/window_texts.h"

namespace vis {
namespace {

using test::CollectTexts;
using test::IsLeftInEnglish;

// What one command showed: the caption of the command and every text of
// each window it opened, by window (counted in the order they appeared).
struct CommandTexts {
    QString command;
    std::vector<std::vector<QString>> windows;
    std::vector<QString> status;
};

// Qt's own file and colour dialogs speak the language of Qt's catalog,
// which the program does not ship.
bool IsQtsOwnDialog(const QWidget* window) {
    return window->inherits("QFileDialog") || window->inherits("QColorDialog");
}

// Closes `window` the way that changes nothing: Cancel or No in a question,
// otherwise Escape.
void CloseWithoutChange(QWidget* window) {
    if (auto* box = qobject_cast<QMessageBox*>(window)) {
        for (QAbstractButton* button : box->buttons()) {
            const QMessageBox::ButtonRole role = box->buttonRole(button);
            if (role == QMessageBox::RejectRole || role == QMessageBox::NoRole) {
                button->click();
                return;
            }
        }
        if (!box->buttons().isEmpty()) box->buttons().first()->click();
        return;
    }
    if (auto* dialog = qobject_cast<QDialog*>(window)) {
        dialog->reject();
        return;
    }
    window->close();
}

class ItalianWindowsTest : public MainWindowTest {
protected:
    // Reads every window that is up and was not read yet, then closes it.
    void ReadOpenWindows() {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window == &Window() || !window->isVisible() || qobject_cast<QMenu*>(window) ||
                window->property("readByTest").toBool())
                continue;
            window->setProperty("readByTest", true);
            std::vector<QString> texts;
            if (!IsQtsOwnDialog(window)) CollectTexts(window, texts);
            current_->windows.push_back(std::move(texts));
            CloseWithoutChange(window);
        }
    }

    // Chooses every command of the menus and of the table's popup in turn.
    std::vector<CommandTexts> WalkEveryCommand() {
        dir.HoldKlondike();
        // Exit asks before it closes; answered No, the walk goes on.
        dir.WritePreference("ConfirmQuit", "Y");
        Start();
        // Both walks draw the same random game and deals, so a game that
        // opens a message of its own opens it in both languages.
        Ctx().game.random.seed(20261214);
        test::RememberGameNames(Ctx());
        // The game selection is read like every other window, before the
        // fixture cancels it.
        chooseGame = [this](TfrmOpenGame&) { ReadOpenWindows(); };
        auto* reader = new QTimer(&Window());
        reader->setInterval(15);
        QObject::connect(reader, &QTimer::timeout, [this] { ReadOpenWindows(); });
        reader->start();

        std::vector<QAction*> commands;
        for (QMenu* menu : Window().findChildren<QMenu*>())
            for (QAction* action : menu->actions())
                if (!action->isSeparator() && !action->menu() && action->isVisible())
                    commands.push_back(action);
        std::vector<CommandTexts> result;
        for (QAction* action : commands) {
            CommandTexts shown{action->text(), {}, {}};
            current_ = &shown;
            if (action->isEnabled()) {
                action->trigger();
                QTest::qWait(60);
                shown.status.push_back(Window().statusBar()->currentMessage());
                ReadOpenWindows();
                // A switch (pause, autoplay, card counter) is put back.
                if (action->isCheckable()) {
                    action->trigger();
                    QTest::qWait(30);
                    ReadOpenWindows();
                }
            }
            result.push_back(std::move(shown));
        }
        current_ = nullptr;
        delete reader;
        program.reset();
        return result;
    }

    CommandTexts* current_ = nullptr;
};

TEST_F(ItalianWindowsTest, NoCommandOpensAWindowWithAnEnglishTextInItalian) {
    const std::vector<CommandTexts> english = WalkEveryCommand();
    std::filesystem::create_directories(dir / "translations");
    std::filesystem::copy_file(TranslationFile(kItalianLanguageBase, VIS_PROGRAM_DIR),
                               TranslationFile(kItalianLanguageBase, dir.Path()),
                               std::filesystem::copy_options::overwrite_existing);
    dir.WritePreference("Language", std::to_string(kItalianLanguageBase));
    const std::vector<CommandTexts> italian = WalkEveryCommand();
    InstallUiLanguage(kEnglishLanguageBase, dir.Path());

    ASSERT_EQ(english.size(), italian.size());
    std::size_t windowsRead = 0;
    for (std::size_t c = 0; c < english.size(); ++c) {
        const std::string command = english[c].command.toStdString();
        EXPECT_EQ(english[c].windows.size(), italian[c].windows.size()) << command;
        std::set<QString> englishTexts(english[c].status.begin(), english[c].status.end());
        for (const auto& window : english[c].windows)
            englishTexts.insert(window.begin(), window.end());
        for (const QString& text : italian[c].status)
            EXPECT_FALSE(IsLeftInEnglish(text, englishTexts))
                << command << ": the status bar shows in English: " << text.toStdString();
        for (const auto& window : italian[c].windows) {
            ++windowsRead;
            for (const QString& text : window)
                EXPECT_FALSE(IsLeftInEnglish(text, englishTexts))
                    << command << " opens a window that shows in English: " << text.toStdString();
        }
    }
    // The walk reached the dialogs at all.
    EXPECT_GT(windowsRead, 20u);
}

}  // namespace
}  // namespace vis
