// The records a player sees, on the real program under a private X server:
// a game chosen and dealt by its number, won with the mouse, the hi-score
// it earned shown in the dialog that announces it, Statistics opened from
// the Game won dialog, and the deal played again from the log. What is
// checked is what the player sees (captions, the table) and what the
// program keeps (the record files).
#include <gtest/gtest.h>

#include <QDir>
#include <QRegularExpression>
#include <QThread>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

#include "app/e2e_support.h"
#include "engine/autoplay.h"
#include "engine/autoplay_hooks.h"
#include "engine/play_commands.h"
#include "game/new_game.h"
#include "model/catalog.h"
#include "model/headless_ui.h"
#include "model/piles.h"
#include "model/program_paths.h"
#include "model/text.h"
#include "view/geometry/card_position.h"

namespace vis {
namespace {

using test::DealInCaption;
using test::DifferenceBox;
using test::kScreenHeight;
using test::kScreenWidth;
using test::PressKeys;
using test::ReplicaWindow;
using test::Screenshot;
using test::SettledScreenshot;
using test::TableRect;
using test::TypeText;
using test::WaitForDealInCaption;
using test::WaitForWindow;
using test::WindowBounds;
using test::WindowCaption;
using test::XDo;

// A short win, kept honest by the command-line test that plays every
// winning script: its first line names the game and the deal.
const std::filesystem::path kScript =
    std::filesystem::path(VIS_SOURCE_DIR) / "tests" / "cli" / "win_citadel.txt";

std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

struct Script {
    int game = -1;
    std::string deal;
    std::vector<PlayCommand> commands;
};

Script ReadScript() {
    Script script;
    std::istringstream lines(ReadText(kScript));
    std::string line;
    std::getline(lines, line);
    std::istringstream header(line);
    std::string hash;
    std::string verb;
    header >> hash >> verb >> script.game >> script.deal;
    while (std::getline(lines, line)) {
        const ParsedLine parsed = ParsePlayLine(line);
        if (parsed.kind == LineKind::kCommand) script.commands.push_back(parsed.command);
    }
    return script;
}

std::string NameOf(const test::ProgramDir& dir, int game) {
    HeadlessUi ui;
    GameContext ctx(ui);
    ctx.state.Set(field::kConfigPath, kConfigRelativePath);
    SetProgramDir(ctx.state, dir.Path());
    return LoadCatalog(ctx) ? TrimRight(GameName(ctx, game)) : std::string();
}

// The game dealt headless for the same table, in a folder of its own, and
// played along: the test knows where the program draws each card.
struct Replica {
    Replica(const test::ProgramDir& dir, const Script& script, QSize table) {
        ctx.state.Set(field::kConfigPath, kConfigRelativePath);
        SetProgramDir(ctx.state, dir.Path());
        ctx.state.Set(field::kCardSize, "B");
        ctx.state.Set(field::kCardsShadowed, "Y");
        ctx.state.Set(field::kDealAnimation, "N");
        LoadCatalog(ctx);
        ctx.host.tableWindow = ReplicaWindow(table);
        ctx.host.screen = {kScreenWidth, kScreenHeight};
        ctx.game.autoplaySwitch = true;
        dealt = StartGame(ctx, play,
                          {.number = script.game,
                           .name = GameName(ctx, script.game),
                           .player = "Player",
                           .persist = false,
                           .dealNumber = script.deal});
    }
    // Where `card` lies: its pile and place from the bottom.
    std::optional<std::pair<PileRef, int>> Find(CardNumber card) const {
        const std::string text = ZeroPad(card, 3);
        for (const PileList list : {PileList::Fila, PileList::Appogg, PileList::Mazzo}) {
            for (int i = 0; i < PileCount(list); ++i) {
                const std::string& pile = ctx.piles.Pile(list, i);
                for (std::size_t at = 0; at + 3 <= pile.size(); at += 3)
                    if (pile.compare(at, 3, text) == 0)
                        return std::pair(PileRef{list, i}, static_cast<int>(at / 3));
            }
        }
        return std::nullopt;
    }
    HeadlessUi ui;
    GameContext ctx{ui};
    AutoplayPlayHooks play;
    bool dealt = false;
};

class RecordsEndToEndTest : public test::RealProgramTest {
protected:
    void SetUp() override {
        dir.CopyProgram();
        dir.WritePreference("MainWindowState_Maximized", "N");
        dir.WritePreference("MainWindowState_Left", "40");
        dir.WritePreference("MainWindowState_Top", "30");
        dir.WritePreference("MainWindowState_Width", "1100");
        dir.WritePreference("MainWindowState_Height", "800");
        // Time the run would only wait through.
        dir.WritePreference("Deal_Animation", "N");
        dir.WritePreference("Winning_Animations", "(None)");
        if (const char* shots = std::getenv("VIS_E2E_SHOTS")) shotFolder = shots;
    }
    void Focus(const WindowBounds& window) {
        XDo({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window.id});
        QThread::msleep(200);
    }
    // The window that keys (separated by blanks) open, pressed again when
    // the first press was swallowed; focused.
    std::optional<WindowBounds> OpenWith(const WindowBounds& from, const QString& keys,
                                         const QString& pattern) {
        for (int attempt = 0; attempt < 3; ++attempt) {
            Focus(from);
            for (const QString& key : keys.split(QLatin1Char(' '))) PressKeys(key);
            if (auto opened = WaitForWindow(pattern)) {
                QThread::msleep(400);
                Focus(*opened);
                return opened;
            }
        }
        return std::nullopt;
    }
    // Waits (about ten seconds) for no visible window matching `pattern`.
    static bool WaitForNoWindow(const QString& pattern) {
        for (int wait = 0; wait < 100; ++wait) {
            if (XDo({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                     QStringLiteral("--name"), pattern})
                    .isEmpty())
                return true;
            QThread::msleep(100);
        }
        return false;
    }
    // The table once it has not changed for longer than the pause before
    // the autoplay that follows a deal (the program draws nothing during
    // that pause), or after fifteen seconds.
    static QImage StillTable(const QRect& table) {
        QImage last = Screenshot().copy(table);
        int stillMs = 0;
        for (int waited = 0; waited < 15000 && stillMs < 1400; waited += 200) {
            QThread::msleep(200);
            QImage next = Screenshot().copy(table);
            stillMs = next == last ? stillMs + 200 : 0;
            last = std::move(next);
        }
        return last;
    }
    // Kept for a person to look at when VIS_E2E_SHOTS names a folder.
    void Keep(const QImage& shot, const QString& name) const {
        if (!shotFolder.isEmpty()) shot.save(QDir(shotFolder).filePath(name + ".png"));
    }
    // The value of `key` in section `section` of a record file.
    std::string RecordValue(const char* file, const std::string& section,
                            const std::string& key) const {
        std::istringstream lines(ReadText(dir / "DATA" / file));
        std::string line;
        bool inSection = false;
        while (std::getline(lines, line)) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (line.rfind('[', 0) == 0) inSection = line == "[" + section + "]";
            if (inSection && line.rfind(key + "=", 0) == 0) return line.substr(key.size() + 1);
        }
        return {};
    }

    QString shotFolder;
};

TEST_F(RecordsEndToEndTest, AWinIsRecordedShownAndItsDealPlayedAgainFromTheLog) {
    const Script script = ReadScript();
    ASSERT_GE(script.game, 0) << "no game in " << kScript;
    ASSERT_EQ(script.deal.size(), 13u) << "the script names no full deal number";
    ASSERT_FALSE(script.commands.empty());

    // The game chosen at the first start, then its deal by number (F3).
    Launch();
    test::ProgramDir replicaDir;
    const auto selection = WaitForWindow(QStringLiteral("^Open a game$"));
    ASSERT_TRUE(selection) << "the game selection did not open";
    QThread::msleep(400);
    Focus(*selection);
    const QString game = QString::fromStdString(NameOf(replicaDir, script.game));
    ASSERT_FALSE(game.isEmpty());
    TypeText(game);
    PressKeys(QStringLiteral("Return"));
    const auto window = WaitForWindow(QStringLiteral("^Vistrane 2000 \\[") + game);
    ASSERT_TRUE(window) << "choosing " << game.toStdString() << " dealt nothing";
    const QString first = WaitForDealInCaption(*window);
    const QString deal = QString::fromStdString(script.deal);
    // Keys given while the program pauses after a deal, before its autoplay,
    // are lost: the first deal is let settle, and the number is asked for
    // again when a loaded machine lost it all the same.
    QThread::msleep(1500);
    const auto dealInCaption = [&] { return DealInCaption(WindowCaption(*window)); };
    for (int attempt = 0; attempt < 3 && dealInCaption() != deal; ++attempt) {
        if (!OpenWith(*window, QStringLiteral("F3"), QStringLiteral("^Select a game number$")))
            continue;
        PressKeys(QStringLiteral("ctrl+a"));  // over the number offered
        TypeText(QString::number(deal.toLongLong()));
        PressKeys(QStringLiteral("Return"));
        // The deal left counts as lost; its score may enter the hi-scores
        // of the invented players, and the program says so first.
        for (int wait = 0; wait < 50 && dealInCaption() != deal; ++wait) {
            QThread::msleep(200);
            const QString shown =
                XDo({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                     QStringLiteral("--name"), QStringLiteral("^Congratulations")});
            if (shown.isEmpty()) continue;
            Keep(Screenshot(), "0-left-deal-hi-score");
            XDo({QStringLiteral("windowfocus"), QStringLiteral("--sync"),
                 shown.section('\n', 0, 0)});
            PressKeys(QStringLiteral("Return"));
        }
        // A number box still open lost its keys: closed before asking again.
        if (dealInCaption() != deal &&
            !XDo({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                  QStringLiteral("--name"), QStringLiteral("^Select a game number$")})
                 .isEmpty())
            PressKeys(QStringLiteral("Escape"));
    }
    if (dealInCaption() != deal) Keep(Screenshot(), "0-number-not-dealt");
    ASSERT_EQ(dealInCaption(), deal);

    QThread::msleep(500);
    QImage shot = Screenshot();
    const QRect table = TableRect(shot, window->rect);
    ASSERT_FALSE(table.isEmpty()) << "no table background on the screen";
    const QImage dealtTable = StillTable(table);
    Keep(dealtTable, "1-dealt");

    // Won with the mouse: each card dragged from where the replica says it
    // lies onto the pile the script names.
    Replica replica(replicaDir, script, table.size());
    ASSERT_TRUE(replica.dealt);
    GameContext& ctx = replica.ctx;
    const int cardWidth = ctx.game.layout.cardWidth;
    const int cardHeight = ctx.game.layout.cardHeight;
    const auto screenPoint = [&](Point p) { return table.topLeft() + QPoint(p.x, p.y); };
    QImage before = dealtTable;
    for (std::size_t step = 0; step < script.commands.size(); ++step) {
        const PlayCommand& command = script.commands[step];
        SCOPED_TRACE(PlayCommandText(command));
        ASSERT_EQ(command.verb, PlayVerb::kMove) << "only moves are played with the mouse here";
        const auto from = replica.Find(command.card);
        const auto to = PileByKey(command.target);
        ASSERT_TRUE(from && to);
        const auto [pile, index] = *from;
        const int count = static_cast<int>(ctx.piles.Pile(pile).size() / 3);
        const Point at = CardPosition(ctx, pile, count - 1 - index, false);
        // On the part of the card that shows, left or above the next one.
        QPoint grab(cardWidth / 2, cardHeight / 2);
        if (index < count - 1) {
            const Point next = CardPosition(ctx, pile, count - 2 - index, false);
            if (next.x > at.x) grab.setX((next.x - at.x) / 2);
            if (next.y > at.y) grab.setY((next.y - at.y) / 2);
        }
        // Dropped square on the pile's top card, or on its empty place.
        const bool empty = ctx.piles.Pile(*to).empty();
        const Point onto = CardPosition(ctx, *to, 0, empty);
        bool moved = false;
        for (int attempt = 0; attempt < 2 && !moved; ++attempt) {
            Drag(screenPoint(at) + grab, screenPoint(onto) + grab);
            const QImage after = SettledScreenshot(table).copy(table);
            moved = after != before;
            before = after;
            Keep(after, QStringLiteral("move-%1-%2").arg(step).arg(attempt));
        }
        ASSERT_TRUE(moved) << "the drag changed nothing";
        ASSERT_TRUE(CarryOutCommand(ctx, replica.play, command)) << "the replica refuses it";
        replica.ui.ClearLog();
    }
    ASSERT_FALSE(ctx.flags[Flag::kGameInProgress]) << "the script does not win";

    // The score enters the empty hi-score table: the dialog that says so.
    const auto hiScores =
        WaitForWindow(QStringLiteral("^Congratulations! Your score has made the ") + game +
                      QStringLiteral(" Hi-Scores list!$"));
    Keep(Screenshot(), "2-hi-scores");
    ASSERT_TRUE(hiScores) << "no hi-score announced";
    const std::string rank1 = RecordValue("STAT_SCR.DAT", ZeroPad(script.game, 4), "01-01");
    ASSERT_GE(rank1.size(), 83u) << rank1;
    EXPECT_EQ(rank1.substr(63, 13), script.deal) << rank1;
    EXPECT_EQ(rank1.substr(79, 4), "Won ") << rank1;
    Focus(*hiScores);
    PressKeys(QStringLiteral("Return"));
    ASSERT_TRUE(WaitForNoWindow(QStringLiteral("^Congratulations")));

    // Game won, and from it Statistics: its third button.
    const auto gameWon = WaitForWindow(QStringLiteral("^Game won$"));
    ASSERT_TRUE(gameWon) << "no Game won dialog after the hi-score";
    QThread::msleep(400);
    Keep(Screenshot(), "3-game-won");
    const auto statistics =
        OpenWith(*gameWon, QStringLiteral("Tab Tab space"), QStringLiteral("^Statistics$"));
    ASSERT_TRUE(statistics) << "Statistics did not open from Game won";
    Keep(Screenshot(), "4-statistics");

    // The log, on the player and the game just won: its newest line is the
    // win, and "Play the selected game" deals it again.
    const auto log =
        OpenWith(*statistics, QStringLiteral("alt+t"), QStringLiteral("^Log statistics$"));
    ASSERT_TRUE(log) << "Log statistics did not open";
    Keep(Screenshot(), "5-log");
    PressKeys(QStringLiteral("alt+s"));
    EXPECT_TRUE(WaitForNoWindow(QStringLiteral("^Log statistics$")));
    EXPECT_TRUE(WaitForNoWindow(QStringLiteral("^Statistics$")));
    EXPECT_TRUE(WaitForNoWindow(QStringLiteral("^Game won$")));

    // The same game and deal, and the table as first dealt.
    const QString caption = WindowCaption(*window);
    EXPECT_TRUE(caption.contains(QStringLiteral("[") + game + QStringLiteral("]")))
        << caption.toStdString();
    EXPECT_EQ(DealInCaption(caption), deal) << caption.toStdString();
    const QImage replayed = StillTable(table);
    Keep(replayed, "6-replayed");
    EXPECT_EQ(replayed, dealtTable) << "the replayed table is not the deal's: "
                                    << DifferenceBox(replayed, dealtTable).toStdString();

    // The log keeps the win of that deal.
    std::istringstream logLines(ReadText(dir / "DATA" / "STAT_LOG.DAT"));
    int wins = 0;
    for (std::string line; std::getline(logLines, line);)
        if (line.size() > 140 && line.substr(112, 4) == "Won " &&
            line.substr(127, 13) == script.deal)
            ++wins;
    EXPECT_EQ(wins, 1);
    Close(*window);
}

}  // namespace
}  // namespace vis

int main(int argc, char* argv[]) {
    return vis::test::RunUnderXServer(argc, argv);
}
