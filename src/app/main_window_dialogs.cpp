#include "app/main_window_dialogs.h"

#include <QTimer>

#include "app/main_window.h"
#include "dialogs/custom_game_help.h"
#include "dialogs/game_won_dialog.h"
#include "dialogs/help_window.h"
#include "dialogs/hi_score_dialog.h"
#include "dialogs/memory_end_dialog.h"
#include "model/rules_help.h"

namespace vis {

namespace {

// The Game won dialog until the player's choice is done; opening a game
// that does not start brings the dialog back.
void RunGameWonDialog(TfrmMain& window) {
    for (;;) {
        TfrmGameWon dialog(&window, window.Services());
        if (dialog.exec() != QDialog::Accepted) return;
        switch (dialog.Choice()) {
            case GameWonChoice::kNewGame:
                return window.RunCommand(Command::kNew);
            case GameWonChoice::kRestart:
                return window.RunCommand(Command::kRestart);
            case GameWonChoice::kOpenGame:
                window.RunCommand(Command::kOpen);
                break;
            case GameWonChoice::kSelectNumber:
                window.RunCommand(Command::kSelectNumber);
                break;
            case GameWonChoice::kNone:
                return;
        }
        if (window.Ctx().flags[Flag::kGameInProgress]) return;
    }
}

}  // namespace

MainWindowDialogs::MainWindowDialogs(TfrmMain& window) : MessageBoxes(&window), window_(window) {}

void MainWindowDialogs::ShowHiScores(bool fromMenu, int row, const std::string& message, int game) {
    ShowHiScoreDialog(&window_, window_.Services(),
                      {.fromMenu = fromMenu, .row = row, .message = message, .game = game});
}

void MainWindowDialogs::ShowHelpTopic(const std::string& windowType, int topic) {
    vis::ShowHelpTopic(&window_, window_.Services(), windowType, topic);
}

void MainWindowDialogs::ShowCustomGameHelp(const CustomGameHelp& help) {
    ShowCustomGameHelpDialog(&window_, window_.Services(), help);
}

void MainWindowDialogs::ShowGameWonDialog() {
    // After the move that won has finished: a new deal started from the
    // dialog must not run inside the end of the old one.
    QTimer::singleShot(0, &window_, [window = &window_] { RunGameWonDialog(*window); });
}

void MainWindowDialogs::ShowMemoryEnd(const MemoryEndSummary& summary) {
    ShowMemoryEndDialog(&window_, summary);
    window_.update();
    window_.Ctx().ui.Panels().RefreshCardCounter();
}

}  // namespace vis
