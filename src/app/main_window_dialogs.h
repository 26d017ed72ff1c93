// The dialogs of the main window: its message boxes, and the game's own
// dialogs (hi-scores, help, a customized game's help, game won, the end of a
// memory game).
#pragma once

#include "app/message_boxes.h"

namespace vis {

class TfrmMain;

class MainWindowDialogs : public MessageBoxes {
public:
    explicit MainWindowDialogs(TfrmMain& window);

    void ShowHiScores(bool fromMenu, int row, const std::string& message, int game) override;
    void ShowHelpTopic(const std::string& windowType, int topic) override;
    void ShowCustomGameHelp(const CustomGameHelp& help) override;
    void ShowGameWonDialog() override;
    void ShowMemoryEnd(const MemoryEndSummary& summary) override;

private:
    TfrmMain& window_;
};

}  // namespace vis
