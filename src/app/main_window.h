// TfrmMain: the table the games are played on, with the main menu, the two
// toolbars, the clock and score panels, the demo panel, the pile-size tip
// and the vertical scroll bar. It answers the core's table view, panels and
// commands; its dialogs and its card motion answer theirs. All of them are
// bound into the game's context while the window exists.
#pragma once

#include <QMainWindow>
#include <QTimer>
#include <map>
#include <memory>

#include "app/main_window_dialogs.h"
#include "dialogs/app_services.h"
#include "game/demo_panel.h"
#include "model/ports/ui_ports.h"
#include "options/customize_host.h"
#include "view/motion/input_blocker.h"
#include "view/motion/table_motion.h"
#include "view/paint/table_painter.h"

class QAction;
class QLabel;
class QMenu;
class QScrollBar;
class QToolBar;
class QWidget;

namespace vis {

class AssistCommands;
struct GameSession;
class PauseScreen;
class SoundPlayer;
class TableWidget;
class VerdictWatch;

// The menu and toolbar commands by name.
enum class Command {
    kNew,
    kOpen,
    kRestart,
    kSelectNumber,
    kRandom,
    kSave,
    kPlayers,
    kHoldAndExit,
    kExit,
    kUndo,
    kRedo,
    kInsertBookmark,
    kGoToBookmark,
    kPause,
    kQuitGame,
    kGameInformation,
    kAutoplay,
    kDemo,
    kGameStatistics,
    kPlayersStatistics,
    kAllGamesStatistics,
    kLogStatistics,
    kHiScores,
    kOverallScore,
    kCustomize,
    kCustomizeRules,
    kFavoriteGames,
    kCardCounter,
    kRules,
    kContents,
    kTipOfTheDay,
    kAbout,
    kHint,
    kFinish,
};

class TfrmMain : public QMainWindow,
                 public CustomizeHost,
                 public TableViewPort,
                 public PanelPort,
                 public CommandPort {
public:
    TfrmMain(GameSession& session, const ResourceLibrary& library, SoundPlayer& sounds);
    ~TfrmMain() override;

    GameContext& Ctx() override;
    AppServices& Services() override { return services_; }
    TablePainter& Painter() override { return painter_; }
    QWidget& HostWindow() override { return *this; }
    void PreviewWinningAnimation(const std::string& style, int seconds) override;
    TableMotion& Motion() { return motion_; }
    QAction* Action(Command command) const { return actions_.at(command); }

    // The toolbars, panels, status bar and pointer as the preferences say,
    // once start-up has read them.
    void ApplyStartUpPreferences();
    // Window placement from the preferences, and back.
    void RestoreWindowState();
    void SaveWindowState();

    // TableViewPort
    void RepaintTable() override;
    void RepaintPile(PileRef pile, const std::string& oldText, const std::string& newText) override;
    void RepaintStockSpot() override;
    void ShowStockPressed() override { RepaintStockSpot(); }
    void ShowStockRedealMark() override { RepaintStockSpot(); }
    void HighlightFoundation(int foundation) override;
    void ShowSelectionMark(PileRef pile, int slot, bool shown) override;
    // The painter shows no labels above the piles.
    void ShowPileLabel(int, const std::string&, bool) override {}
    void ShowFoundationLabel(const std::optional<FoundationLabel>& label) override;
    void ReloadCardImages() override;
    // The random background, faces and back of a new deal.
    void PickRandomPresentation() override;
    void PaintBackground() override;
    void PaintEmptyTable() override;
    void SetTablePointer(int shape) override;
    void ShowPileSizeTip(const std::string& text, Point pointer) override;
    void HidePileSizeTip() override;
    void UpdateScrollBar() override;
    TableScrollView ScrollView() override;
    int ScrollByLargeStep(bool down) override;
    void BeginPauseScreen() override;
    void EndPauseScreen() override;
    void RunWinningAnimation() override;

    // PanelPort
    void ShowScore(const std::string& text) override;
    void ShowClock(const std::string& text) override;
    void ShowDemoPanel(bool shown) override;
    void ShowDemoPosition(int position, int maximum) override;
    void RefreshCardCounter() override;
    void ShowPokerPanel(const PokerPanelLines& lines) override;
    void ShowTableLabels() override;

    // CommandPort
    void SetCommandEnabled(UiCommand command, bool enabled) override;
    void SetCommandChecked(UiCommand command, bool checked) override;
    void SetCommandGroupEnabled(CommandGroup group, bool enabled) override;
    bool IsCommandGroupEnabled(CommandGroup group) override;
    void ShowAutoplaySwitch(bool on) override;
    void SetInputBlocked(bool blocked) override { inputBlocker_.SetActive(blocked); }
    void UpdateCaption() override;
    void RepaintMainWindow() override { repaint(); }
    void CloseMainWindow() override { close(); }
    void ShowMainPopupMenu(Point at) override;
    int ScreenWidth() override;

    // Shows the sideways bar while the painted table is wider than the
    // window.
    void UpdateHorizontalScrollBar();
    // Both bars as the painted table needs them, once it is not busy.
    void AdjustScrollBars();
    // The card size in force for the window as it is now (fitted cards
    // follow it), the fan steps that go with it and the pictures.
    void ApplyCardSizeForWindow();
    // The table laid out and painted anew for fitted cards once a resize
    // has settled.
    void RefitAfterResize();
    TableWidget* Table() const { return table_; }
    // Lays the current game out for the window as it is now.
    TableWindow CurrentTableWindow() const;
    ScreenSize Screen() const;

    // The options the Customize dialog saved, in force at once, and the
    // table drawn again with the cards and background in force
    // (options_commands.cpp).
    void ApplyPresentationOptions() override;
    void RebuildTable() override;

    // Runs a command as its menu item does.
    void RunCommand(Command command);
    // The verdict in the status bar, the hint and the finishing.
    VerdictWatch& VerdictWatcher() { return *verdict_; }
    AssistCommands& Assist() { return *assist_; }
    QLabel* VerdictLabel() const { return lblVerdict_; }
    // The solver's options as stored: the verdict on or off, and the status
    // bar shown while it has something to tell.
    void ApplySolverOptions();
    // The first activation: a held game resumed, else the game selection.
    void FirstActivation();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    // Construction, one concern each.
    void CreateActions();
    void CreateMenus();
    void CreateToolbars();
    void CreatePanels();
    void CreateTable();
    void CreateStatusBar();
    // A new deal drawn for winnable deals only and not proven: said once.
    void NoteDealProof();
    void OnInputWhileCardsMove();
    void ApplyToolbarPreferences();
    void ArrangeToolbarRow();

    // The commands that need more than the core (main_commands.cpp).
    void mnuNewClick();
    void mnuOpenClick();
    void mnuRestartClick();
    void mnuQuitGameClick();

    // Toolbar and panel settings (toolbars.cpp).
    void SetToolbarLarge(bool large);
    void SetToolbarFlat(bool flat);
    void SetPanelShown(bool clock, bool shown);
    void WritePreference(std::string_view key, std::string_view value);
    void Timer1Timer();
    void ResizeTablePictures();
    void FollowScreenPixelRatio();
    void ReportFileError(const std::exception& error);

    GameSession& session_;
    const ResourceLibrary& library_;
    SoundPlayer& sounds_;
    AppServices services_;
    TablePainter painter_;
    TableMotion motion_;
    MainWindowDialogs dialogs_{*this};
    // Input eaten while cards move stops the finishing.
    InputBlocker inputBlocker_{[this] { OnInputWhileCardsMove(); }};
    DemoPanel demo_;

    std::map<Command, QAction*> actions_;
    QMenu* mnuFavorites_ = nullptr;
    QMenu* popMain_ = nullptr;
    QToolBar* pnlTB_ = nullptr;   // large
    QToolBar* pnlTB1_ = nullptr;  // small
    QWidget* pnlTempo_ = nullptr;
    QLabel* lblTempo_ = nullptr;
    QWidget* pnlScore_ = nullptr;
    QLabel* lblScore_ = nullptr;
    QWidget* pnlDemo_ = nullptr;
    QLabel* lblDemo_ = nullptr;
    QWidget* pnlPilesSize_ = nullptr;
    QLabel* lblPilesSize_ = nullptr;
    QScrollBar* scrBarMain_ = nullptr;
    QScrollBar* scrBarHorizontal_ = nullptr;
    TableWidget* table_ = nullptr;
    std::unique_ptr<PauseScreen> pause_;
    QTimer timer1_;
    bool gameGroupEnabled_ = false;
    bool toolbarVisible_ = true;
    bool toolbarLarge_ = false;
    bool toolbarFlat_ = true;
    bool startingUp_ = true;
    bool firstActivationQueued_ = false;
    QTimer barsTimer_;
    QTimer refitTimer_;
    QLabel* lblVerdict_ = nullptr;
    std::uint64_t notedDeal_ = 0;
    std::unique_ptr<VerdictWatch> verdict_;
    std::unique_ptr<AssistCommands> assist_;
    // The ports the context had before the window bound its own, given back
    // when the window goes.
    UiPorts standIns_;
};

}  // namespace vis
