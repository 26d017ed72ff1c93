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
};

// Beginnings of lines that go on with a name, a number or a path.
constexpr const char* kBeginnings[] = {
    QT_TRANSLATE_NOOP("CoreMessageBeginning", "Game number: "),
    QT_TRANSLATE_NOOP("CoreMessageBeginning", "File not found: "),
    QT_TRANSLATE_NOOP("CoreMessageBeginning", "Unable to write to "),
    QT_TRANSLATE_NOOP("CoreMessageBeginning", "Start a new game for player "),
    QT_TRANSLATE_NOOP("CoreMessageBeginning", "Error in renaming the file: "),
    QT_TRANSLATE_NOOP("CoreMessageBeginning", "You are now playing "),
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
