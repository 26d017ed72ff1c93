// The help window: general help and the rules page of each game.
#pragma once

#include <QDialog>
#include <QTextBrowser>
#include <functional>
#include <string>

#include "model/rules_page_phrases.h"

class QPushButton;
class QWidget;

namespace vis {

struct AppServices;

// Where the general help topics lie: "help" beside the program.
inline constexpr const char* kHelpFolder = "help";
inline constexpr const char* kHelpIndexPage = "index.html";
// The address of a game's generated rules page: "rules:" + game number.
inline constexpr const char* kRulesScheme = "rules";

// General help topics with a page of their own; every other topic opens the
// contents.
inline constexpr int kContentsHelpTopic = 0;
inline constexpr int kStatisticsHelpTopic = 4020;
inline constexpr int kGameWonHelpTopic = 4021;

// The page (with its anchor, if any) of a general help topic.
QString HelpPageOf(int topic);

// The folder to show `page` from in `language` ("en", "it"): the
// language's folder below `helpFolder` when the page is translated there,
// else `helpFolder`, where the English pages lie.
QString HelpFolderFor(const QString& helpFolder, const QString& page, const std::string& language);

// The phrases of the rules pages in the language of the windows.
RulesTranslator UiRulesTranslator();

// Opens `topic` in the help window of `windowType` ("proc" for general
// help, "rules" for a game's rules at game number + 3000). Opened from a
// modal dialog, the window belongs to that dialog, so that it takes input,
// and stands beside it.
void ShowHelpTopic(QWidget* parent, AppServices& app, const std::string& windowType, int topic);

// Where a window of `size` goes beside `avoid` inside `screen`: to its
// right, else to its left, else below or above it; where none of these has
// room, made smaller to fit the roomiest of them.
QRect PlaceBeside(const QRect& avoid, QSize size, const QRect& screen);

// The browser of the help window: the pages of the help folder and the
// generated rules pages share one history.
class HelpBrowser : public QTextBrowser {
    Q_OBJECT
public:
    using RulesSource = std::function<QString(int game)>;
    explicit HelpBrowser(QWidget* parent) : QTextBrowser(parent) {}
    void SetRulesSource(RulesSource source) { rules_ = std::move(source); }
    // Where the English pages lie: a page a translation lacks, or links to
    // and does not have, is taken from there.
    void SetEnglishFolder(const QString& folder) { englishFolder_ = folder; }
    const QString& EnglishFolder() const { return englishFolder_; }
    QVariant loadResource(int type, const QUrl& name) override;

private:
    RulesSource rules_;
    QString englishFolder_;
};

// The one help window of the program; it stays open beside the table.
class HelpWindow : public QDialog {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent);
    // Shows a page of the help folder, at `anchor` when one is given, in
    // the language of the windows where it is translated.
    void ShowFile(const QString& folder, const QString& page, const QString& anchor = {});
    // Shows the rules page of `game`, made by `source`.
    void ShowRules(const QString& folder, int game, HelpBrowser::RulesSource source);
    QString Text() const;
    // The address of the page shown, with its anchor.
    QUrl Source() const { return browser_->source(); }
    QPushButton* BackButton() const { return back_; }
    QPushButton* ContentsButton() const { return contents_; }
    QPushButton* CloseButton() const { return close_; }

private:
    HelpBrowser* browser_;
    QPushButton* back_;
    QPushButton* contents_;
    QPushButton* close_;
};

}  // namespace vis
