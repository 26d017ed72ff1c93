// The main window's commands and the window itself: menu items and toolbar
// buttons enabled and checked, the Autoplay switch, the player's input
// blocked during animations, the caption, repainting and closing the
// window, the table's menu, and the screen it stands on.
#pragma once

#include "model/table_layout.h"
#include "model/ui_commands.h"

namespace vis {

// Commands the core enables and disables together, each with its toolbar
// buttons.
enum class CommandGroup {
    // The buttons New, Restart, Save, Undo, Redo, Autoplay, Rules; the menu items "&New game",
    // "&Restart game", "S&elect a game number...", "&Quit game", "&Save...", "Insert &bookmark",
    // "Go &to bookmark", "&Undo", "&Redo", "P&ause", "Au&toplay", "&Demo", "Customize &rules...",
    // "&Rules".
    kGame,
    kCustomize,  // "Customize..."
    kAutoplay,   // "Au&toplay" and both Autoplay buttons (with the disabled glyph)
    kSaving,  // "&Save...", the Save buttons, "Insert &bookmark", "&Hold and exit...", undo, redo
};

class CommandPort {
public:
    virtual ~CommandPort() = default;
    // Enables or disables a menu command (and its toolbar button).
    virtual void SetCommandEnabled(UiCommand command, bool enabled) = 0;
    // Sets the check mark of a menu command.
    virtual void SetCommandChecked(UiCommand command, bool checked) = 0;
    // Enables or disables a group of commands with their toolbar buttons.
    virtual void SetCommandGroupEnabled(CommandGroup group, bool enabled) = 0;
    // Whether a group is enabled; for the game commands, as the New button shows.
    virtual bool IsCommandGroupEnabled(CommandGroup group) = 0;
    // The Autoplay switch: menu entry checked and both buttons down, or not.
    virtual void ShowAutoplaySwitch(bool on) = 0;
    // While blocked, the application swallows the player's input.
    virtual void SetInputBlocked(bool blocked) = 0;
    // The window caption from the game name, the player and the deal number.
    virtual void UpdateCaption() = 0;
    // Repaints the main window as it stands, e.g. once a message box has gone.
    virtual void RepaintMainWindow() = 0;
    // Closes the main window (asked for during the winning animation).
    virtual void CloseMainWindow() = 0;
    // The table's menu (Ctrl + right click) at a point of the table.
    virtual void ShowMainPopupMenu(Point at) = 0;
    // The width of the screen in pixels.
    virtual int ScreenWidth() = 0;
};

}  // namespace vis
