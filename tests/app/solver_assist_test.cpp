// The solver in the program: the verdict in the status bar worked out on
// another thread while the window goes on, searched again after a move,
// and gone with its option; the hint marked on the table; "Finish it for
// me" playing until a key stops it.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QStatusBar>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include "app/assist_commands.h"
#include "app/main_window_fixture.h"
#include "app/verdict_watch.h"
#include "dialogs/select_number_dialog.h"
#include "engine/card_removal.h"
#include "engine/gap_play.h"
#include "engine/play_commands.h"
#include "game/finish_for_player.h"
#include "model/program_paths.h"
#include "records/game_statistics.h"
#include "solver/solver.h"
#include "solver/verdict.h"
#include "view/geometry/card_position.h"

namespace vis {
namespace {

const QString kCalculating = QStringLiteral("Calculating...");
// FreeCell shows no face-down card: never "if you find the way".
const QStringList kVerdicts = {QStringLiteral("This deal can be won"),
                               QStringLiteral("This deal can no longer be won from here"),
                               QStringLiteral("This deal cannot be won"),
                               QStringLiteral("Not sure: too many possibilities")};

class SolverAssistTest : public MainWindowTest {
protected:
    void StartWith(const QString& game) {
        Choose(game);
        Start();
        ASSERT_TRUE(Ctx().flags[Flag::kGameInProgress]);
        chooseGame = nullptr;
        QObject::connect(&Window().VerdictWatcher(), &VerdictWatch::TextShown,
                         [this](const QString& text) { shown << text; });
    }
    QString LabelText() { return Window().VerdictLabel()->text(); }
    // Waits, handling events, until the label shows a verdict.
    bool WaitForVerdict(int ms = 10'000) {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < ms) {
            QTest::qWait(20);
            if (!LabelText().isEmpty() && LabelText() != kCalculating) return true;
        }
        return false;
    }
    // Waits until the label has said "Calculating..." since `shown` was cleared.
    bool WaitForCalculating(int ms = 3000) {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < ms && !shown.contains(kCalculating)) QTest::qWait(10);
        return shown.contains(kCalculating);
    }
    // A move of the legal list, made as the player's command makes it.
    bool MakeAMove() {
        for (const PlayCommand& command : LegalCommands(Ctx()))
            if (command.verb == PlayVerb::kMove && command.target.starts_with("Appogg"))
                return CarryOutCommand(Ctx(), program->Session().play, command);
        return false;
    }
    QStringList shown;
};

TEST_F(SolverAssistTest, TheStatusBarSaysCalculatingThenTheVerdictAndAMoveAsksAgain) {
    StartWith(QStringLiteral("Freecell"));
    EXPECT_TRUE(Window().statusBar()->isVisible());
    ASSERT_TRUE(WaitForVerdict());
    EXPECT_TRUE(kVerdicts.contains(LabelText())) << LabelText().toStdString();

    shown.clear();
    ASSERT_TRUE(MakeAMove());
    ASSERT_TRUE(WaitForCalculating());
    ASSERT_TRUE(WaitForVerdict());
    EXPECT_EQ(shown.value(0), kCalculating);
    EXPECT_TRUE(kVerdicts.contains(LabelText())) << LabelText().toStdString();

    // While the next deal is dealt, the last deal's verdict is gone.
    QStringList duringTheDeal;
    auto* watcher = new QTimer(&Window());
    watcher->setInterval(5);
    QObject::connect(watcher, &QTimer::timeout, [&] {
        if (Ctx().flags[Flag::kAnimationRunning]) duringTheDeal << LabelText();
    });
    watcher->start();
    Window().RunCommand(Command::kNew);
    ASSERT_TRUE(WaitForVerdict());
    delete watcher;
    for (const QString& text : duringTheDeal)
        EXPECT_FALSE(kVerdicts.contains(text)) << text.toStdString();
}

TEST_F(SolverAssistTest, TheWindowGoesOnWhileALongSearchRunsAndAMoveCancelsIt) {
    StartWith(QStringLiteral("Freecell"));
    ASSERT_TRUE(WaitForVerdict());
    // A bound so large that the search of a spoiled position runs long.
    Window().VerdictWatcher().SetLimits({.maxPositions = 50'000'000});
    shown.clear();
    ASSERT_TRUE(MakeAMove());
    ASSERT_TRUE(WaitForCalculating());
    QElapsedTimer clock;
    clock.start();
    QTest::qWait(50);
    // The event loop ran on time: nothing waited for the search.
    EXPECT_LT(clock.elapsed(), 500);
    const std::uint64_t started = Window().VerdictWatcher().SearchesStarted();
    ASSERT_TRUE(MakeAMove());
    clock.restart();
    while (Window().VerdictWatcher().SearchesStarted() == started && clock.elapsed() < 3000)
        QTest::qWait(10);
    EXPECT_GT(Window().VerdictWatcher().SearchesStarted(), started);
    // The first search was cancelled; it and the new one stop or end soon.
    EXPECT_LE(Window().VerdictWatcher().RunningSearches(), 2);
}

TEST_F(SolverAssistTest, WithTheOptionOffNothingIsSearchedOrShown) {
    dir.WritePreference("Solver_Verdict", "N");
    StartWith(QStringLiteral("Freecell"));
    QTest::qWait(300);
    EXPECT_TRUE(LabelText().isEmpty());
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_EQ(Window().VerdictWatcher().RunningSearches(), 0);
    EXPECT_FALSE(Window().statusBar()->isVisible());
    ASSERT_TRUE(MakeAMove());
    QTest::qWait(100);
    EXPECT_TRUE(LabelText().isEmpty());
}

TEST_F(SolverAssistTest, TheHintKeyMarksACardAndWhereItGoesForAMoment) {
    StartWith(QStringLiteral("Klondike"));
    QElapsedTimer clock;
    clock.start();
    QAction* hintAction = Window().Action(Command::kHint);
    EXPECT_EQ(hintAction->shortcut(), QKeySequence(Qt::Key_H));
    hintAction->trigger();
    const auto& hint = Window().Assist().LastHint();
    ASSERT_TRUE(hint.has_value());
    EXPECT_NE(hint->source, HintSource::kNone);
    EXPECT_LT(clock.elapsed(), 500);
    EXPECT_FALSE(Window().Assist().Marked().empty());
    if (hint->move.kind == MoveKind::kCards) {
        EXPECT_TRUE(Ctx().deck.IsFaceUp(hint->move.card));
        EXPECT_EQ(Window().Assist().Marked().size(), 2u);
    }
    QTest::qWait(2000);
    EXPECT_TRUE(Window().Assist().Marked().empty());
}

// In Gaps the hint marks the card and the gap it goes into: the card,
// moved there, lies where the second mark was.
TEST_F(SolverAssistTest, TheHintOfAGapGameMarksTheCardAndItsGap) {
    StartWith(QStringLiteral("Gaps"));
    Window().Action(Command::kHint)->trigger();
    const auto& hint = Window().Assist().LastHint();
    ASSERT_TRUE(hint.has_value());
    ASSERT_EQ(hint->source, HintSource::kGapMove);
    const std::vector<QRect> marked = Window().Assist().Marked();
    ASSERT_EQ(marked.size(), 2u);
    const GapMove move = hint->gap;
    ASSERT_TRUE(MoveIntoGap(Ctx(), move.card, move.to, false));
    const CardOrigin moved = FindOrigin(Ctx().piles, move.card);
    ASSERT_EQ(moved.kind, OriginKind::kTableau);
    const std::string& row = Ctx().piles.Pile(moved.pile);
    const Point at = CardPositionIn(Ctx(), moved.pile, row, CardCount(row) - 1 - moved.slot, false);
    EXPECT_EQ(Window().Painter().Scene().CardRectOnBitmap(at), marked[1]);
}

TEST_F(SolverAssistTest, FinishItForMePlaysUntilAKeyGivesTheTableBack) {
    StartWith(QStringLiteral("Freecell"));
    ASSERT_TRUE(WaitForVerdict());
    AnswerEach<QMessageBox>([](QMessageBox& box) {
        for (QAbstractButton* button : box.buttons())
            if (box.buttonRole(button) == QMessageBox::AcceptRole) return button->click();
        box.accept();
    });
    Window().RunCommand(Command::kFinish);
    ASSERT_TRUE(Window().Assist().Finishing());
    QTest::qWait(1500);
    EXPECT_FALSE(Ctx().history.undo.IsEmpty());
    EXPECT_TRUE(Ctx().game.assisted);
    QTest::keyClick(Window().Table(), Qt::Key_Space);
    QElapsedTimer clock;
    clock.start();
    while (Window().Assist().Finishing() && clock.elapsed() < 3000) QTest::qWait(20);
    EXPECT_FALSE(Window().Assist().Finishing());
    // The table is the player's again: the game goes on.
    EXPECT_TRUE(Ctx().flags[Flag::kGameInProgress]);
    const std::size_t steps = Ctx().history.undo.stock.size();
    QTest::qWait(600);
    EXPECT_EQ(Ctx().history.undo.stock.size(), steps);
}

// A pairing game is searched through the player's own presses: its deal
// gets a verdict, and "Finish it for me" takes every card off the table.
TEST_F(SolverAssistTest, APairingGameGetsItsVerdictAndIsFinishedForThePlayer) {
    StartWith(QStringLiteral("Pyramid"));
    auto* answer = new QTimer(&Window());
    answer->setInterval(20);
    QObject::connect(answer, &QTimer::timeout, [] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* dialog = qobject_cast<TfrmSelectGameNumber*>(modal)) {
            dialog->NumberCombo()->lineEdit()->setText(QStringLiteral("3"));
            dialog->btnOKClick();
        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            for (QAbstractButton* button : box->buttons())
                if (box->buttonRole(button) == QMessageBox::AcceptRole) return button->click();
            box->accept();
        }
    });
    answer->start();
    Window().RunCommand(Command::kSelectNumber);
    ASSERT_EQ(Ctx().state.Get(field::kDealNumber), "0000000000003");
    ASSERT_TRUE(WaitForVerdict(30'000));
    // The stock lies face up, but the search knew the cards under its top.
    EXPECT_EQ(LabelText(), QStringLiteral("This deal can be won (if you find the way)"));

    Window().RunCommand(Command::kFinish);
    ASSERT_TRUE(Window().Assist().Finishing());
    QElapsedTimer clock;
    clock.start();
    while (Window().Assist().Finishing() && clock.elapsed() < 90'000) QTest::qWait(50);
    answer->stop();
    EXPECT_FALSE(Window().Assist().Finishing());
    EXPECT_FALSE(Ctx().flags[Flag::kGameInProgress]);
    EXPECT_EQ(CardCount(Ctx().piles.mazzo[kSecondWasteIndex]), 52);
}

// A message the program shows while it plays (here: the records of the
// game it ends cannot be written) must take the player's keys, not lose
// them to the "any key stops it" of the finishing.
TEST_F(SolverAssistTest, AMessageShownWhileTheProgramPlaysTakesThePlayersKeys) {
    StartWith(QStringLiteral("Freecell"));
    ASSERT_TRUE(WaitForVerdict());
    SolveResult solved = Solve(Ctx());
    ASSERT_EQ(solved.verdict, Verdict::kWinnable);
    constexpr std::size_t kLeftToFinish = 2;
    ASSERT_GT(solved.line.size(), kLeftToFinish);
    // The line is played as found, with no card sent home by autoplay.
    Ctx().game.autoplaySwitch = false;
    for (std::size_t i = 0; i + kLeftToFinish < solved.line.size(); ++i)
        ASSERT_TRUE(PlayMoveAsPlayer(Ctx(), program->Session().play, solved.line[i]));
    // Helped already: no question before the finishing.
    Ctx().game.assisted = true;
    // The statistics file is a folder: recording the game fails with a message.
    const std::filesystem::path statistics = ProgramFile(Ctx().state, kStatisticsFile);
    std::filesystem::remove(statistics);
    std::filesystem::create_directories(statistics);
    QStringList closedByKey;
    QStringList leftOpen;
    auto* closer = new QTimer(&Window());
    closer->setInterval(50);
    QObject::connect(closer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || !modal->isVisible()) return;
        QTest::keyClick(modal, Qt::Key_Escape);
        QCoreApplication::processEvents();
        if (QApplication::activeModalWidget() == modal && modal->isVisible()) {
            leftOpen << modal->metaObject()->className();
            if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
        } else {
            closedByKey << modal->metaObject()->className();
        }
    });
    closer->start();
    Window().RunCommand(Command::kFinish);
    QElapsedTimer clock;
    clock.start();
    while ((Window().Assist().Finishing() || Ctx().flags[Flag::kGameInProgress]) &&
           clock.elapsed() < 10'000)
        QTest::qWait(20);
    QTest::qWait(300);
    delete closer;
    EXPECT_FALSE(Window().Assist().Finishing());
    EXPECT_FALSE(Ctx().flags[Flag::kGameInProgress]);
    EXPECT_FALSE(closedByKey.isEmpty()) << "no message came";
    EXPECT_TRUE(leftOpen.isEmpty()) << leftOpen.join(", ").toStdString();
}

}  // namespace
}  // namespace vis
