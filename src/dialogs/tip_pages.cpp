#include "dialogs/tip_pages.h"

#include <QtGlobal>
#include <array>

namespace vis {

namespace {

constexpr std::array<std::string_view, kTipCount> kTips = {
    QT_TRANSLATE_NOOP(
        "TipPages",
        "To go back to a game you played lately, click the Open a saved game button in the Open a "
        "game dialog box."),
    QT_TRANSLATE_NOOP("TipPages",
                      "Press Ctrl+F2 to start the current deal again from its first card."),
    QT_TRANSLATE_NOOP(
        "TipPages", "A wrong move? Ctrl+Z takes it back; press it again to take back more moves."),
    QT_TRANSLATE_NOOP(
        "TipPages",
        "Ctrl+Z and Ctrl+Y walk backwards and forwards through the moves of the current game."),
    QT_TRANSLATE_NOOP("TipPages", "F4 opens the Statistics dialog box."),
    QT_TRANSLATE_NOOP("TipPages", "F9 opens the Hi-Scores dialog box."),
    QT_TRANSLATE_NOOP("TipPages", "F8 shows or hides the Card counter."),
    QT_TRANSLATE_NOOP("TipPages",
                      "Rest the pointer on a toolbar button to read what the button does."),
    QT_TRANSLATE_NOOP("TipPages", "Ctrl+U opens the Customize dialog box."),
    QT_TRANSLATE_NOOP("TipPages",
                      "Keep a list of the games you like best: the Favorite games command of the "
                      "Tools menu adds, "
                      "changes and removes them."),
    QT_TRANSLATE_NOOP(
        "TipPages",
        "Double-click a face-up card and it goes by itself to the first pile that takes it."),
    QT_TRANSLATE_NOOP("TipPages",
                      "With the Autoplay button of the toolbar pressed, cards go to the "
                      "foundations by themselves "
                      "whenever they can."),
    QT_TRANSLATE_NOOP(
        "TipPages",
        "Each game can be dealt in more than nine trillion ways. Press F3 to choose a deal by its "
        "number."),
    QT_TRANSLATE_NOOP("TipPages",
                      "The Customize dialog box offers a dozen card backs to choose from."),
    QT_TRANSLATE_NOOP("TipPages",
                      "The Customize dialog box offers a dozen table backgrounds to choose from."),
    QT_TRANSLATE_NOOP("TipPages", "The Players dialog box adds, renames and removes players."),
    QT_TRANSLATE_NOOP("TipPages",
                      "The sound options of the Customize dialog box switch each sound on or off."),
    QT_TRANSLATE_NOOP(
        "TipPages",
        "Right-click a game in the Open a game dialog box to put it in your \"Favorite games\" "
        "folder."),
    QT_TRANSLATE_NOOP(
        "TipPages",
        "Hold the right mouse button on the visible part of a covered card to see the whole card."),
    QT_TRANSLATE_NOOP(
        "TipPages",
        "Cannot choose? The Random game command of the File menu picks a game for you."),
    QT_TRANSLATE_NOOP("TipPages",
                      "Press Shift+Ctrl+F12 to save the current game whenever you like."),
    QT_TRANSLATE_NOOP("TipPages",
                      "Press Ctrl+P to pause the current game; the clock waits with you."),
    QT_TRANSLATE_NOOP("TipPages", "Ctrl+Q gives up the current game."),
    QT_TRANSLATE_NOOP(
        "TipPages",
        "The Favorite games command of the Game menu takes you to one of your favorite games in a "
        "moment."),
    QT_TRANSLATE_NOOP(
        "TipPages",
        "Ctrl+R, or Customize rules in the Tools menu, changes the rules of the current game to "
        "your liking."),
    QT_TRANSLATE_NOOP(
        "TipPages",
        "On the Rules page of a game, click the words \"Similar games\" where they appear to list "
        "the games laid out and played much like it."),
    QT_TRANSLATE_NOOP(
        "TipPages",
        "Hold Ctrl and right-click anywhere on the table for a shortcut menu of the commands you "
        "use most."),
    QT_TRANSLATE_NOOP(
        "TipPages",
        "Insert a bookmark before a risky move: Go to bookmark brings you straight back to that "
        "position."),
};

bool IsPage(int page) {
    return page >= 0 && page < kTipCount;
}

}  // namespace

std::string_view TipText(int page) {
    return IsPage(page) ? kTips[static_cast<std::size_t>(page)] : std::string_view();
}

int TipsPageAtOpening(int lastShown) {
    const int next = lastShown + 1;
    return IsPage(next) ? next : 0;
}

int NextTipPage(int page) {
    return IsPage(page + 1) ? page + 1 : 0;
}

int PreviousTipPage(int page) {
    return IsPage(page - 1) ? page - 1 : kTipCount - 1;
}

}  // namespace vis
