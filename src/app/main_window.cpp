#include "app/main_window.h"

#include <algorithm>
#include <cmath>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>

#include "app/assist_commands.h"
#include "app/game_session.h"
#include "app/pause_screen.h"
#include "app/presentation_commands.h"
#include "app/table_widget.h"
#include "app/verdict_watch.h"
#include "dialogs/record_text.h"
#include "dialogs/ui_language.h"
#include "engine/game_clock.h"
#include "engine/pointer_pile_size_tip.h"
#include "game/start_up.h"
#include "media/resource_library.h"
#include "media/resource_names.h"
#include "media/sound_player.h"
#include "model/config_file.h"
#include "model/preference_keys.h"
#include "model/program_paths.h"
#include "solver/position_copy.h"
#include "store/file_error.h"
#include "view/geometry/card_size.h"
#include "view/geometry/scroll_bar.h"
#include "view/geometry/table_window.h"

namespace vis {

namespace {

constexpr int kClockIntervalMs = 1000;
constexpr int kScrollLargeChange = 50;
constexpr int kScrollSmallChange = 2;
constexpr int kScrollExtraMargin = 30;
// Screens of this many bits a pixel or fewer show 256 colours at most.
constexpr int kPaletteColourBits = 8;
// How soon the scroll bars look again at a table that was busy.
constexpr int kBarsRetryMs = 100;
// How long a resize must rest before fitted cards are drawn for it.
constexpr int kResizeSettleMs = 150;
constexpr int kDefaultWindowPosition = 50;
constexpr int kWindowScreenMargin = 150;
constexpr int kDefaultPointer = 10;
// How long the note on a deal not proven winnable stays.
constexpr int kDealNoteMs = 8000;

// A table scroll bar, hidden until the table outgrows the window.
QScrollBar* MakeScrollBar(Qt::Orientation orientation, const QString& name, QWidget* parent) {
    auto* bar = new QScrollBar(orientation, parent);
    bar->setObjectName(name);
    bar->setPageStep(kScrollLargeChange);
    bar->setSingleStep(kScrollSmallChange);
    bar->hide();
    return bar;
}

}  // namespace

TfrmMain::TfrmMain(GameSession& session, const ResourceLibrary& library, SoundPlayer& sounds)
    : session_(session),
      library_(library),
      sounds_(sounds),
      services_{session.ctx, session.play, library},
      painter_(session.ctx, library),
      motion_(session.ctx, painter_),
      standIns_(session.ctx.ui) {
    setWindowTitle(QString::fromUtf8(kProductTitle.data(), int(kProductTitle.size())));
    CreateActions();
    CreateMenus();
    CreateToolbars();
    CreatePanels();
    CreateTable();
    CreateStatusBar();
    connect(&timer1_, &QTimer::timeout, this, [this] { Timer1Timer(); });
    timer1_.start(kClockIntervalMs);
    // The sounds and the clock need no window: they stay as they are.
    UiPorts& ui = Ctx().ui;
    ui.BindDialogs(dialogs_);
    ui.BindTable(*this);
    ui.BindMotion(motion_);
    ui.BindPanels(*this);
    ui.BindCommands(*this);
}

TfrmMain::~TfrmMain() {
    // The searches stop before the game they copied goes.
    assist_.reset();
    verdict_.reset();
    Ctx().ui = standIns_;
    painter_.Picture().SetChangeListener({});
}

GameContext& TfrmMain::Ctx() {
    return session_.ctx;
}

void TfrmMain::CreateTable() {
    auto* central = new QWidget(this);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    pnlDemo_ = new QWidget(central);
    pnlDemo_->setObjectName(QStringLiteral("pnlDemo"));
    auto* demoRow = new QHBoxLayout(pnlDemo_);
    const std::pair<const char*, void (*)(GameContext&, DemoPanel&)> demoButtons[] = {
        {"|<", DemoFirst}, {"<<", DemoPrevious}, {">>", DemoNext}, {">|", DemoLast}};
    for (const auto& [caption, step] : demoButtons) {
        auto* button = new QPushButton(QString::fromLatin1(caption), pnlDemo_);
        connect(button, &QPushButton::clicked, this, [this, step = step] { step(Ctx(), demo_); });
        demoRow->addWidget(button);
    }
    lblDemo_ = new QLabel(pnlDemo_);
    demoRow->addWidget(lblDemo_);
    demoRow->addStretch();
    pnlDemo_->hide();
    column->addWidget(pnlDemo_);

    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    table_ = new TableWidget(session_, painter_, central);
    table_->setObjectName(QStringLiteral("imgSfondo"));
    row->addWidget(table_, 1);
    scrBarMain_ = MakeScrollBar(Qt::Vertical, QStringLiteral("scrBarMain"), central);
    scrBarMain_->setRange(0, 100);
    connect(scrBarMain_, &QScrollBar::valueChanged, this, [this](int value) {
        Ctx().game.layout.scrollOffset = value;
        table_->update();
    });
    row->addWidget(scrBarMain_);
    column->addLayout(row, 1);
    // A table wider than the window (a small window, many piles) scrolls
    // sideways.
    scrBarHorizontal_ = MakeScrollBar(Qt::Horizontal, QStringLiteral("scrBarHorizontal"), central);
    scrBarHorizontal_->setRange(0, 0);
    connect(scrBarHorizontal_, &QScrollBar::valueChanged, table_,
            &TableWidget::SetHorizontalOffset);
    column->addWidget(scrBarHorizontal_);
    table_->SetScrollBars(scrBarMain_, scrBarHorizontal_);
    // Whatever painted the table (a deal, a move, a repaint), the bars then
    // follow it, once the painting is over.
    barsTimer_.setSingleShot(true);
    barsTimer_.setInterval(0);
    connect(&barsTimer_, &QTimer::timeout, this, [this] { AdjustScrollBars(); });
    refitTimer_.setSingleShot(true);
    refitTimer_.setInterval(kResizeSettleMs);
    connect(&refitTimer_, &QTimer::timeout, this, [this] { RefitAfterResize(); });
    table_->SetChangeCallback([this] {
        barsTimer_.start();
        if (verdict_) verdict_->PositionMayHaveChanged();
        NoteDealProof();
    });
    setCentralWidget(central);

    pnlPilesSize_ = new QWidget(table_);
    pnlPilesSize_->setObjectName(QStringLiteral("pnlPilesSize"));
    pnlPilesSize_->setAutoFillBackground(true);
    pnlPilesSize_->setPalette(QPalette(QColor(255, 255, 225)));
    auto* tip = new QVBoxLayout(pnlPilesSize_);
    lblPilesSize_ = new QLabel(pnlPilesSize_);
    tip->addWidget(lblPilesSize_);
    auto* inThisPile = new QLabel(pnlPilesSize_);
    SetTranslated(inThisPile, "text", "MainWindow",
                  QT_TRANSLATE_NOOP("MainWindow", "in this pile"));
    tip->addWidget(inThisPile);
    pnlPilesSize_->hide();
}

void TfrmMain::ApplyStartUpPreferences() {
    ApplyToolbarPreferences();
    ApplySolverOptions();
    SetTablePointer(Ctx().state.GetInt(field::kCursorStyle, kDefaultPointer));
}

void TfrmMain::CreateStatusBar() {
    lblVerdict_ = new QLabel(statusBar());
    lblVerdict_->setObjectName(QStringLiteral("lblVerdict"));
    statusBar()->addWidget(lblVerdict_, 1);
    verdict_ = std::make_unique<VerdictWatch>(Ctx(), *lblVerdict_);
    assist_ = std::make_unique<AssistCommands>(*this, session_, *verdict_);
}

void TfrmMain::ApplySolverOptions() {
    const auto config = ConfigFilePath(Ctx().state);
    const bool verdict = ReadPref(config, kPreferenceSection, pref_key::kSolverVerdict, "Y") != "N";
    verdict_->SetEnabled(verdict);
    // The bar is there for the verdict and for the note on a winnable deal
    // not found, even where the player keeps it hidden otherwise.
    statusBar()->setVisible(Ctx().state.Get(field::kStatusBar) != "N" || verdict ||
                            Ctx().host.winnableDealsOnly);
}

void TfrmMain::NoteDealProof() {
    const GameContext& ctx = Ctx();
    if (!ctx.flags[Flag::kGameInProgress]) return;
    const std::uint64_t deal = DealIdentity(ctx);
    if (deal == notedDeal_) return;
    notedDeal_ = deal;
    if (ctx.game.dealProof == DealProof::kNotProven)
        statusBar()->showMessage(
            QCoreApplication::translate(
                "MainWindow",
                "No winnable deal was found in time: this deal is not proven winnable."),
            kDealNoteMs);
}

void TfrmMain::OnInputWhileCardsMove() {
    if (assist_) assist_->InputWhileCardsMove();
}

ScreenSize TfrmMain::Screen() const {
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const QRect size = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
    return {size.width(), size.height()};
}

int TfrmMain::ScreenWidth() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().width() : 1024;
}

TableWindow TfrmMain::CurrentTableWindow() const {
    MainWindowFacts facts;
    const int barWidth = scrBarMain_->isVisible() ? scrBarMain_->width() : 0;
    facts.windowWidth = table_->width() + barWidth;
    facts.scrollBarWidth = barWidth;
    facts.clientHeight = table_->height();
    facts.windowHeight = height();
    facts.scrollPosition = scrBarMain_->value();
    return MainWindowTable(facts);
}

void TfrmMain::ResizeTablePictures() {
    const ScreenSize plain = PlainBackBitmapSize(Screen());
    const int extra = scrBarMain_->isVisible() ? scrBarMain_->maximum() : 0;
    // A window may reach past its screen (across two screens): the table
    // is painted wherever it shows.
    painter_.ResizePictures(QSize(std::max(plain.width, table_->width()),
                                  std::max(plain.height, table_->height()) + extra));
}

void TfrmMain::FollowScreenPixelRatio() {
    // Whole ratios only, so that every table pixel covers the same device
    // pixels; a screen between two shows the next one up, scaled down.
    const int ratio =
        std::clamp(static_cast<int>(std::ceil(table_->devicePixelRatioF() - 0.01)), 1, 3);
    if (ratio == painter_.PixelRatio()) return;
    painter_.SetPixelRatio(ratio);
    painter_.PaintBackground();
}

void TfrmMain::RepaintTable() {
    const TableWindow window = CurrentTableWindow();
    Ctx().host.tableWindow = window;
    Ctx().host.screen = Screen();
    painter_.SetWindow(window, Screen());
    // A screen of 256 colours or fewer gets the plain green and no fade.
    const QScreen* screen = table_->screen();
    painter_.SetDisplay({.richColours = !screen || screen->depth() > kPaletteColourBits,
                         .scrollBarShown = scrBarMain_->isVisible()});
    FollowScreenPixelRatio();
    painter_.RepaintTable();
    // The picture holds the whole table; the window keeps showing the band
    // the scroll bar stands at, and a lifted block stays off its pile.
    if (scrBarMain_->isVisible()) Ctx().game.layout.scrollOffset = scrBarMain_->value();
    motion_.RedrawDragOrigin();
    // At once: the core may wait without handling events right after (the
    // pause before autoplay), and the player sees the table meanwhile.
    table_->repaint();
}

void TfrmMain::RepaintPile(PileRef pile, const std::string& oldText, const std::string& newText) {
    painter_.RepaintPile(pile, oldText, newText);
    // Not every change of the piles is followed by a refresh of the counter.
    RefreshShownCardCounterSoon(*this);
}

void TfrmMain::RepaintStockSpot() {
    painter_.RepaintStockSpot();
    RefreshShownCardCounterSoon(*this);
}

void TfrmMain::HighlightFoundation(int foundation) {
    painter_.HighlightFoundations(foundation);
}

void TfrmMain::ReloadCardImages() {
    painter_.ReloadImages();
}

void TfrmMain::PaintBackground() {
    painter_.PaintBackground();
}

void TfrmMain::PaintEmptyTable() {
    painter_.PaintBackground();
    table_->update();
}

void TfrmMain::UpdateScrollBar() {
    const ScrollBarState state{.shown = scrBarMain_->isVisible(),
                               .clientHeight = table_->height(),
                               .backBitmapHeight = painter_.Picture().Size().height()};
    const ScrollBarPlan plan = vis::UpdateScrollBar(Ctx(), state);
    switch (plan.action) {
        case ScrollBarAction::kNone:
            return;
        case ScrollBarAction::kHide:
            scrBarMain_->setRange(0, 100);
            scrBarMain_->setValue(0);
            scrBarMain_->hide();
            ResizeTablePictures();
            RepaintTable();
            return;
        case ScrollBarAction::kGrow: {
            const int maximum = scrBarMain_->isVisible() ? scrBarMain_->maximum() : 0;
            scrBarMain_->setRange(0, maximum + plan.extra - kScrollExtraMargin);
            scrBarMain_->show();
            const QSize size = painter_.Picture().Size();
            painter_.ResizePictures(QSize(size.width(), size.height() + plan.extra));
            RepaintTable();
            return;
        }
    }
}

void TfrmMain::AdjustScrollBars() {
    // Not while cards move or are held: a repaint would tear them away.
    if (startingUp_ || pause_ || Ctx().flags[Flag::kAnimationRunning] ||
        Ctx().game.draggedCard != 0) {
        barsTimer_.start(kBarsRetryMs);
        return;
    }
    UpdateScrollBar();
    UpdateHorizontalScrollBar();
}

void TfrmMain::UpdateHorizontalScrollBar() {
    const int extent = Ctx().flags[Flag::kGameInProgress] ? Ctx().game.layout.tableRightExtent : 0;
    const int hidden = std::max(0, extent + kTableRightMargin - table_->width());
    scrBarHorizontal_->setRange(0, hidden);
    const bool shown = hidden > 0;
    if (shown == !scrBarHorizontal_->isHidden()) return;
    scrBarHorizontal_->setVisible(shown);
    // The bar takes or gives back a strip of the table's height: the table
    // is laid out again for its new size.
    if (QLayout* layout = centralWidget()->layout()) layout->activate();
    UpdateScrollBar();
    RepaintTable();
}

TableScrollView TfrmMain::ScrollView() {
    const int position = scrBarMain_->value();
    return {.shown = scrBarMain_->isVisible(),
            .position = position,
            .maximum = scrBarMain_->maximum(),
            .tableTop = position,
            .clientBottom = position + table_->height()};
}

int TfrmMain::ScrollByLargeStep(bool down) {
    scrBarMain_->setValue(scrBarMain_->value() + (down ? 1 : -1) * scrBarMain_->pageStep());
    return scrBarMain_->value();
}

void TfrmMain::SetTablePointer(int shape) {
    table_->setCursor(library_.Cursor(PointerShapeName(shape)));
}

void TfrmMain::ShowPileSizeTip(const std::string& text, Point pointer) {
    lblPilesSize_->setText(QString::fromStdString(text));
    pnlPilesSize_->adjustSize();
    const QPoint inWindow = table_->WindowAt({pointer.x, pointer.y});
    const Point at =
        PileSizeTipPosition({inWindow.x(), inWindow.y()}, pnlPilesSize_->width(),
                            pnlPilesSize_->height(), table_->width(), table_->height());
    pnlPilesSize_->move(at.x, at.y);
    pnlPilesSize_->show();
    pnlPilesSize_->raise();
}

void TfrmMain::HidePileSizeTip() {
    pnlPilesSize_->hide();
}

void TfrmMain::RunWinningAnimation() {
    RunConfiguredWinningAnimation(*this);
}

void TfrmMain::ShowDemoPanel(bool shown) {
    pnlDemo_->setVisible(shown);
    actions_[Command::kDemo]->setChecked(shown);
}

void TfrmMain::ShowDemoPosition(int position, int maximum) {
    lblDemo_->setText(QString::number(position) + QLatin1Char('/') + QString::number(maximum));
}

void TfrmMain::RefreshCardCounter() {
    RefreshShownCardCounter(*this);
}

void TfrmMain::UpdateCaption() {
    const QString caption = FromRecordText(MainWindowCaption(Ctx()));
    if (windowTitle() != caption) setWindowTitle(caption);
}

void TfrmMain::BeginPauseScreen() {
    HidePileSizeTip();
    pause_ = std::make_unique<PauseScreen>(library_, table_, [this] {
        // Resuming from inside the filter: let the event that asked for it go first.
        QTimer::singleShot(0, this, [this] {
            if (pause_) SetPaused(Ctx(), false);
        });
    });
}

void TfrmMain::EndPauseScreen() {
    pause_.reset();
}

void TfrmMain::Timer1Timer() {
    ClockTick(Ctx());
    PileSizeTipTick(Ctx());
}

void TfrmMain::WritePreference(std::string_view key, std::string_view value) {
    try {
        WritePref(ConfigFilePath(Ctx().state), kPreferenceSection, key, value);
    } catch (const FileError& error) {
        ReportFileError(error);
    }
}

void TfrmMain::ReportFileError(const std::exception& error) {
    Ctx().ui.Dialogs().ShowError(error.what());
}

void TfrmMain::RestoreWindowState() {
    const auto config = ConfigFilePath(Ctx().state);
    const ScreenSize screen = Screen();
    auto read = [&](std::string_view key, int fallback) {
        return ReadPrefInt(config, kPreferenceSection, key, fallback);
    };
    setGeometry(read(pref_key::kMainWindowStateLeft, kDefaultWindowPosition),
                read(pref_key::kMainWindowStateTop, kDefaultWindowPosition),
                read(pref_key::kMainWindowStateWidth, screen.width - kWindowScreenMargin),
                read(pref_key::kMainWindowStateHeight, screen.height - kWindowScreenMargin));
    // Where no window manager maximizes, the normal bounds stay in force.
    if (ReadPref(config, kPreferenceSection, pref_key::kMainWindowStateMaximized, "Y") == "Y")
        setWindowState(windowState() | Qt::WindowMaximized);
}

void TfrmMain::SaveWindowState() {
    const auto config = ConfigFilePath(Ctx().state);
    try {
        if (isMaximized()) {
            WritePref(config, kPreferenceSection, pref_key::kMainWindowStateMaximized, "Y");
            return;
        }
        WritePref(config, kPreferenceSection, pref_key::kMainWindowStateMaximized, "N");
        const QRect bounds = geometry();
        WritePrefInt(config, kPreferenceSection, pref_key::kMainWindowStateLeft, bounds.x());
        WritePrefInt(config, kPreferenceSection, pref_key::kMainWindowStateTop, bounds.y());
        WritePrefInt(config, kPreferenceSection, pref_key::kMainWindowStateWidth, bounds.width());
        WritePrefInt(config, kPreferenceSection, pref_key::kMainWindowStateHeight, bounds.height());
    } catch (const FileError& error) {
        ReportFileError(error);
    }
}

void TfrmMain::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    ArrangeToolbarRow();
    if (startingUp_ || pause_) return;
    // Meanwhile the window keeps showing the table it has: never cards of
    // one size laid out for another.
    if (IsFitCardSize(Ctx().state)) {
        refitTimer_.start();
        return;
    }
    UpdateScrollBar();
    RepaintTable();
}

void TfrmMain::ApplyCardSizeForWindow() {
    GameContext& ctx = Ctx();
    ctx.host.tableWindow = CurrentTableWindow();
    ctx.host.screen = Screen();
    ApplyCardSize(ctx);
    SetFanSteps(ctx);
}

void TfrmMain::RefitAfterResize() {
    if (startingUp_ || pause_) return;
    // Not while cards move or are held: their pictures belong to the table
    // they left.
    if (Ctx().flags[Flag::kAnimationRunning] || Ctx().game.draggedCard != 0) {
        refitTimer_.start();
        return;
    }
    ApplyCardSizeForWindow();
    if (painter_.Picture().Size().width() < table_->width() ||
        painter_.Picture().Size().height() < table_->height())
        ResizeTablePictures();
    UpdateScrollBar();
    RepaintTable();
}

bool TfrmMain::event(QEvent* event) {
    // Menus, buttons and panels speak the language chosen at once; the
    // panels take the width of their new captions.
    if (event->type() == QEvent::LanguageChange) {
        RetranslateTexts(this);
        if (pnlTempo_ != nullptr) ArrangeToolbarRow();
    }
    // On a screen of another pixel density the table is drawn again to match.
    if (event->type() == QEvent::ScreenChangeInternal && !startingUp_ && !pause_)
        refitTimer_.start();
    // The first activation, or the first showing where no window manager
    // activates windows; after the event, so the dialog opens over a window
    // that is up.
    const bool first = event->type() == QEvent::WindowActivate || event->type() == QEvent::Show;
    if (first && Ctx().flags[Flag::kFirstActivationPending] && !firstActivationQueued_) {
        firstActivationQueued_ = true;
        QTimer::singleShot(0, this, [this] { FirstActivation(); });
    }
    return QMainWindow::event(event);
}

}  // namespace vis
