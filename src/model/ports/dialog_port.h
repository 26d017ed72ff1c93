// Questions and messages: the message boxes, the questions the player
// answers, the file dialog, the beep, and the game's own dialogs (hi-scores,
// help, a customized game's help, game won, the memory games' summary).
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "store/file_feedback.h"

namespace vis {

struct CustomGameHelp;
struct MemoryEndSummary;

// The open or save file dialog of the saved games.
struct FileDialogRequest {
    bool save = false;  // the save dialog, else the open dialog
    std::string title;  // in English; `titleString` names it in the string table
    int titleString = 0;
    std::string filter;            // "Game|*.gam"
    std::string defaultExtension;  // added by the save dialog when none is typed
    std::filesystem::path folder;  // where the dialog starts
};

// The answers of a warning box with Yes, No and Cancel.
enum class YesNoCancel { kYes, kNo, kCancel };

// The information box and the busy pointer come from FileFeedback, so the
// file routines below the model report through the same port.
class DialogPort : public FileFeedback {
public:
    // The box that ends the current command after an unexpected error.
    virtual void ShowError(const std::string& text) = 0;
    // The advice dialog with its "Don't show this message box again" check
    // box, on notebook page `page`; true when the box was ticked.
    virtual bool ShowAdviceDialog(const std::string& text, int page) = 0;
    // A question in an information box with OK and Cancel; true for OK.
    virtual bool Confirm(const std::string& text) = 0;
    // A warning box with Yes and No; true for Yes.
    virtual bool AskYesNo(const std::string& text) = 0;
    // A warning box with Yes, No and Cancel.
    virtual YesNoCancel AskYesNoCancel(const std::string& text) = 0;
    // The file dialog; empty when the player cancels it.
    virtual std::optional<std::filesystem::path> AskFileName(const FileDialogRequest& request) = 0;
    virtual void Beep() = 0;

    // The Hi-Scores dialog: `game` < 0 the current one, `row` selected, `message` as caption.
    virtual void ShowHiScores(bool fromMenu, int row, const std::string& message, int game) = 0;
    // Opens a help topic in the help window of the type given ("rules", "proc").
    virtual void ShowHelpTopic(const std::string& windowType, int topic) = 0;
    // The modal help dialog of a customized game.
    virtual void ShowCustomGameHelp(const CustomGameHelp& help) = 0;
    // The game-won dialog, once the move that won has finished.
    virtual void ShowGameWonDialog() = 0;
    // The memory games' summary at the end of a game, before it is recorded.
    virtual void ShowMemoryEnd(const MemoryEndSummary& summary) = 0;
};

}  // namespace vis
