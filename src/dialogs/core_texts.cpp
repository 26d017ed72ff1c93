#include "dialogs/core_texts.h"

#include <QCoreApplication>
#include <QStringList>

#include "dialogs/record_text.h"

namespace vis {

namespace {

constexpr char kLineContext[] = "CoreMessage";
constexpr char kBeginningContext[] = "CoreMessageBeginning";

// The lines of the game's messages, for the translation tools: the game
// knows nothing of them.
[[maybe_unused]] constexpr const char* kLines[] = {
    QT_TRANSLATE_NOOP("CoreMessage", "Quit this game?"),
    QT_TRANSLATE_NOOP("CoreMessage", "Save game"),
    QT_TRANSLATE_NOOP("CoreMessage", "Open game"),
    QT_TRANSLATE_NOOP("CoreMessage", "Restart this game?"),
    QT_TRANSLATE_NOOP("CoreMessage", "Insert bookmark?"),
    QT_TRANSLATE_NOOP("CoreMessage", "Go to bookmark?"),
    QT_TRANSLATE_NOOP("CoreMessage", "Exit Vistrane 2000?"),
    QT_TRANSLATE_NOOP("CoreMessage", "The game is lost."),
    QT_TRANSLATE_NOOP("CoreMessage", "Select a player."),
    QT_TRANSLATE_NOOP("CoreMessage", "This file already exists."),
    QT_TRANSLATE_NOOP("CoreMessage", "Replace existing file?"),
    QT_TRANSLATE_NOOP("CoreMessage", "Fill in any gaps in the tableau before dealing."),
    QT_TRANSLATE_NOOP("CoreMessage",
                      "There is no room to hold another game: 99 games are held already."),
    QT_TRANSLATE_NOOP("CoreMessage", "Resume a held game first, or exit and post a loss."),
    QT_TRANSLATE_NOOP("CoreMessage",
                      "All the numbers for customized games (8000 to 9999) are in use."),
    QT_TRANSLATE_NOOP("CoreMessage", "Delete a customized game before creating a new one."),
    QT_TRANSLATE_NOOP("CoreMessage", "It is impossible to delete the selected player."),
    QT_TRANSLATE_NOOP("CoreMessage", "Are you sure you want to delete the selected player?"),
    QT_TRANSLATE_NOOP("CoreMessage", "Note: the statistics for this player will also be deleted."),
    QT_TRANSLATE_NOOP("CoreMessage", "Do you want to start the new game"),
    QT_TRANSLATE_NOOP("CoreMessage", "now and quit the current game?"),
    QT_TRANSLATE_NOOP("CoreMessage", "Are you sure you want to delete this game?"),
    QT_TRANSLATE_NOOP("CoreMessage", "Are you sure you want to delete this customized game"),
    QT_TRANSLATE_NOOP("CoreMessage", "Such a name is left out of the players."),
    QT_TRANSLATE_NOOP("CoreMessage", "Your settings and records cannot be saved:"),
    QT_TRANSLATE_NOOP("CoreMessage", "You can play, but nothing of this session will be kept."),
    QT_TRANSLATE_NOOP("CoreMessage", "Error creating temp file."),
    QT_TRANSLATE_NOOP("CoreMessage", "Calculating..."),
    QT_TRANSLATE_NOOP("CoreMessage", "This deal can be won"),
    QT_TRANSLATE_NOOP("CoreMessage", "This deal can be won (if you find the way)"),
    QT_TRANSLATE_NOOP("CoreMessage", "This deal can no longer be won from here"),
    QT_TRANSLATE_NOOP("CoreMessage", "This deal cannot be won"),
    QT_TRANSLATE_NOOP("CoreMessage", "Not sure: too many possibilities"),
    // Messages of the hints, the game selection, the files and the names.
    QT_TRANSLATE_NOOP("CoreMessage", "No move helps here."),
    QT_TRANSLATE_NOOP("CoreMessage", "Hints are not available for this game."),
    QT_TRANSLATE_NOOP("CoreMessage", "No winning line is known from here."),
    QT_TRANSLATE_NOOP("CoreMessage",
                      "Finish it for me?\n\nThe program plays the rest of this game for you. Any "
                      "key or click stops it. The game then counts as lost, not as your win."),
    QT_TRANSLATE_NOOP("CoreMessage", "Open a game"),
    QT_TRANSLATE_NOOP("CoreMessage", "Select a game"),
    QT_TRANSLATE_NOOP("CoreMessage",
                      "To customize a game:\nselect the game you want to customize,\nthen choose "
                      "the \"Customize rules\" option from the Tools menu (or press Ctrl+R)."),
    QT_TRANSLATE_NOOP("CoreMessage", "This file already exists.\nReplace existing file?"),
    QT_TRANSLATE_NOOP("CoreMessage", "Please enter at least 1 character."),
    QT_TRANSLATE_NOOP("CoreMessage", "This player name already exists."),
    QT_TRANSLATE_NOOP("CoreMessage", "A player name needs at least 1 character."),
    QT_TRANSLATE_NOOP("CoreMessage", "Please enter at least 3 characters."),
    QT_TRANSLATE_NOOP("CoreMessage",
                      "A game name cannot hold a line end or another control character."),
    QT_TRANSLATE_NOOP("CoreMessage", "This game name already exists."),
    QT_TRANSLATE_NOOP("CoreMessage", "Numbers only are required."),
    QT_TRANSLATE_NOOP("CoreMessage", "Your video card's display is 640x480 pixels."),
    QT_TRANSLATE_NOOP("CoreMessage",
                      "Please set your screen resolution to 800x600 pixels or higher."),
    // The words of a game's description and of a customized game's help.
    QT_TRANSLATE_NOOP("CoreMessage", "Long"),
    QT_TRANSLATE_NOOP("CoreMessage", "Medium"),
    QT_TRANSLATE_NOOP("CoreMessage", "Quick"),
    QT_TRANSLATE_NOOP("CoreMessage", "Easy"),
    QT_TRANSLATE_NOOP("CoreMessage", "Hard"),
    QT_TRANSLATE_NOOP("CoreMessage", "Difficult"),
    QT_TRANSLATE_NOOP("CoreMessage", "Mostly skill"),
    QT_TRANSLATE_NOOP("CoreMessage", "Moderate"),
    QT_TRANSLATE_NOOP("CoreMessage", "Mostly chance"),
    QT_TRANSLATE_NOOP("CoreMessage", "Chance only"),
    QT_TRANSLATE_NOOP("CoreMessage", "Very high"),
    QT_TRANSLATE_NOOP("CoreMessage", "High"),
    QT_TRANSLATE_NOOP("CoreMessage", "Low"),
    QT_TRANSLATE_NOOP("CoreMessage", "Very low"),
    QT_TRANSLATE_NOOP("CoreMessage", "Customized game"),
    QT_TRANSLATE_NOOP("CoreMessage", "Unlimited"),
    QT_TRANSLATE_NOOP("CoreMessage", "King only"),
    QT_TRANSLATE_NOOP("CoreMessage", "Any card"),
    QT_TRANSLATE_NOOP("CoreMessage", "None"),
    QT_TRANSLATE_NOOP("CoreMessage", "Cards dealt:"),
    QT_TRANSLATE_NOOP("CoreMessage", "Redeals:"),
    QT_TRANSLATE_NOOP("CoreMessage", "Tableau spaces:"),
    // The folders of the game selection's tree.
    QT_TRANSLATE_NOOP("CoreMessage", "Favorite games"),
    QT_TRANSLATE_NOOP("CoreMessage", "Folders list"),
    QT_TRANSLATE_NOOP("CoreMessage", "All games (alphabetically)"),
    QT_TRANSLATE_NOOP("CoreMessage", "Selected games"),
    QT_TRANSLATE_NOOP("CoreMessage", "Customized games"),
    QT_TRANSLATE_NOOP("CoreMessage", "Game Type"),
    QT_TRANSLATE_NOOP("CoreMessage", "Game Groups"),
    QT_TRANSLATE_NOOP("CoreMessage", "Others Groups"),
    QT_TRANSLATE_NOOP("CoreMessage", "New games"),
    QT_TRANSLATE_NOOP("CoreMessage", "Adding games type"),
    QT_TRANSLATE_NOOP("CoreMessage", "Baker's Dozen type"),
    QT_TRANSLATE_NOOP("CoreMessage", "Beleaguered Castle type"),
    QT_TRANSLATE_NOOP("CoreMessage", "Canfield type"),
    QT_TRANSLATE_NOOP("CoreMessage", "Fan games type"),
    QT_TRANSLATE_NOOP("CoreMessage", "Forty Thieves type"),
    QT_TRANSLATE_NOOP("CoreMessage", "FreeCell type"),
    QT_TRANSLATE_NOOP("CoreMessage", "Klondike type"),
    QT_TRANSLATE_NOOP("CoreMessage", "Memory games type"),
    QT_TRANSLATE_NOOP("CoreMessage", "Pairing games type"),
    QT_TRANSLATE_NOOP("CoreMessage", "Puzzle games type"),
    QT_TRANSLATE_NOOP("CoreMessage", "Queen of Italy type"),
    QT_TRANSLATE_NOOP("CoreMessage", "Row games type"),
    QT_TRANSLATE_NOOP("CoreMessage", "Simple games type"),
    QT_TRANSLATE_NOOP("CoreMessage", "Spider type"),
    QT_TRANSLATE_NOOP("CoreMessage", "One-Deck games type"),
    QT_TRANSLATE_NOOP("CoreMessage", "Two-Deck games type"),
    QT_TRANSLATE_NOOP("CoreMessage", "by Game Time"),
    QT_TRANSLATE_NOOP("CoreMessage", "by Difficulty Level"),
    QT_TRANSLATE_NOOP("CoreMessage", "by Skill or Chance"),
    QT_TRANSLATE_NOOP("CoreMessage", "by Chance of Winning"),
    QT_TRANSLATE_NOOP("CoreMessage", "Original games"),
    QT_TRANSLATE_NOOP("CoreMessage", "Games for Children"),
    QT_TRANSLATE_NOOP("CoreMessage", "(Double click to customize)"),
    QT_TRANSLATE_NOOP("CoreMessage", "(How to customize a game)"),
};

// Beginnings of lines that go on with a name, a number or a path.
constexpr const char* kBeginnings[] = {
    QT_TRANSLATE_NOOP("CoreMessageBeginning", "Game number: "),
    QT_TRANSLATE_NOOP("CoreMessageBeginning", "File not found: "),
    QT_TRANSLATE_NOOP("CoreMessageBeginning", "Unable to write to "),
    QT_TRANSLATE_NOOP("CoreMessageBeginning", "Cannot open file "),
    QT_TRANSLATE_NOOP("CoreMessageBeginning", "Write error on file "),
    QT_TRANSLATE_NOOP("CoreMessageBeginning", "Start a new game for player "),
    QT_TRANSLATE_NOOP("CoreMessageBeginning", "Error in renaming the file: "),
    QT_TRANSLATE_NOOP("CoreMessageBeginning", "You are now playing "),
    QT_TRANSLATE_NOOP("CoreMessageBeginning", "You can't play: "),
    QT_TRANSLATE_NOOP("CoreMessageBeginning", "to: "),
    QT_TRANSLATE_NOOP("CoreMessageBeginning", "Customized background image not found: "),
};

QString TranslatedLine(const QString& line) {
    const QByteArray source = line.toUtf8();
    const QString whole = QCoreApplication::translate(kLineContext, source.constData());
    if (whole != line) return whole;
    for (const char* beginning : kBeginnings) {
        const QString start = QString::fromLatin1(beginning);
        if (line.startsWith(start))
            return QCoreApplication::translate(kBeginningContext, beginning) +
                   line.mid(start.size());
    }
    return line;
}

}  // namespace

QString CoreText(const std::string& text) {
    QString result = FromMessageText(text);
    result.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    result.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QByteArray source = result.toUtf8();
    const QString whole = QCoreApplication::translate(kLineContext, source.constData());
    if (whole != result) return whole;
    QStringList lines = result.split(QLatin1Char('\n'));
    for (QString& line : lines) line = TranslatedLine(line);
    return lines.join(QLatin1Char('\n'));
}

}  // namespace vis
