#include "options/advanced_options_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <iterator>

#include "options/color_combo_box.h"
#include "options/dialog_buttons.h"
#include "records/string_table.h"
#include "view/paint/foundation_highlight.h"

namespace vis {

namespace {

constexpr int kHelpTopic = 1005;
constexpr int kPreviewWidth = 71;
constexpr int kPreviewHeight = 96;
constexpr int kMarkSampleWidth = 18;
constexpr int kMarkIconHeight = 14;

constexpr const char* kMarkNames[] = {
    QT_TRANSLATE_NOOP("vis::TfrmOptionsAdvanced", "None"),
    QT_TRANSLATE_NOOP("vis::TfrmOptionsAdvanced", "Dots"),
    QT_TRANSLATE_NOOP("vis::TfrmOptionsAdvanced", "Solid"),
    QT_TRANSLATE_NOOP("vis::TfrmOptionsAdvanced", "Diagonal"),
    QT_TRANSLATE_NOOP("vis::TfrmOptionsAdvanced", "Cross"),
    QT_TRANSLATE_NOOP("vis::TfrmOptionsAdvanced", "Diagonal Cross")};

struct NamedColour {
    const char* name;
    int r, g, b;
};
constexpr NamedColour kSwatches[] = {
    {QT_TRANSLATE_NOOP("vis::TfrmOptionsAdvanced", "Black"), 0, 0, 0},
    {QT_TRANSLATE_NOOP("vis::TfrmOptionsAdvanced", "Blue"), 20, 140, 240},
    {QT_TRANSLATE_NOOP("vis::TfrmOptionsAdvanced", "Turquoise"), 0, 255, 255},
    {QT_TRANSLATE_NOOP("vis::TfrmOptionsAdvanced", "Bright Green"), 0, 255, 0},
    {QT_TRANSLATE_NOOP("vis::TfrmOptionsAdvanced", "Pink"), 255, 185, 220},
    {QT_TRANSLATE_NOOP("vis::TfrmOptionsAdvanced", "Red"), 255, 70, 70},
    {QT_TRANSLATE_NOOP("vis::TfrmOptionsAdvanced", "Yellow"), 255, 255, 128},
    {QT_TRANSLATE_NOOP("vis::TfrmOptionsAdvanced", "Dark Blue"), 0, 0, 160},
    {QT_TRANSLATE_NOOP("vis::TfrmOptionsAdvanced", "Teal"), 0, 128, 128},
    {QT_TRANSLATE_NOOP("vis::TfrmOptionsAdvanced", "Green"), 0, 128, 64},
    {QT_TRANSLATE_NOOP("vis::TfrmOptionsAdvanced", "Violet"), 255, 128, 255},
    {QT_TRANSLATE_NOOP("vis::TfrmOptionsAdvanced", "Dark Red"), 128, 0, 64},
    {QT_TRANSLATE_NOOP("vis::TfrmOptionsAdvanced", "Dark Yellow"), 128, 128, 0},
    {QT_TRANSLATE_NOOP("vis::TfrmOptionsAdvanced", "Maroon"), 128, 0, 0},
    {QT_TRANSLATE_NOOP("vis::TfrmOptionsAdvanced", "Silver"), 192, 192, 192},
};

struct LanguageChoice {
    int base;
    const char* name;
};
constexpr LanguageChoice kLanguages[] = {{kEnglishLanguageBase, "English"},
                                         {kItalianLanguageBase, "Italiano"}};

QColor ButtonFace() {
    return QColor(212, 208, 200);
}

// A small sample of each mark style in black, for the list.
QIcon MarkSample(int style) {
    QImage image(kMarkSampleWidth, kMarkIconHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    PaintHighlightMark(image, image.rect(), style, Qt::black);
    return QIcon(QPixmap::fromImage(image));
}

}  // namespace

int UndoModeOf(const std::string& text) {
    if (text == "2") return 2;
    if (text == "1") return 1;
    return 0;
}

TfrmOptionsAdvanced::TfrmOptionsAdvanced(QWidget* parent, AppServices& app,
                                         const AdvancedValues& values)
    : QDialog(parent) {
    setWindowTitle(tr("Advanced options"));
    auto* layout = new QVBoxLayout(this);
    pgcPages_ = new QTabWidget(this);
    layout->addWidget(pgcPages_);

    // Undo and redo.
    auto* undoPage = new QWidget;
    auto* undoLayout = new QVBoxLayout(undoPage);
    undoLayout->addWidget(new QLabel(tr("Set the level of the Undo/Redo option:")));
    auto* undoGroup = new QGroupBox(tr("Undo/Redo options "));
    auto* undoGroupLayout = new QVBoxLayout(undoGroup);
    const QString undoCaptions[] = {tr("U&nlimited levels"), tr("Only one &undo/redo"),
                                    tr("Di&sable")};
    for (int mode = 0; mode < 3; ++mode) {
        rbUndo_[mode] = new QRadioButton(undoCaptions[mode]);
        undoGroupLayout->addWidget(rbUndo_[mode]);
    }
    undoLayout->addWidget(undoGroup);
    undoLayout->addStretch();
    pgcPages_->addTab(undoPage, tr("&Undo and Redo"));

    // Dialog boxes.
    auto* boxPage = new QWidget;
    auto* boxLayout = new QVBoxLayout(boxPage);
    boxLayout->addWidget(new QLabel(tr("Select the dialog box you want to display:")));
    auto* boxGroup = new QGroupBox(tr("Dialog box list "));
    auto* boxGroupLayout = new QVBoxLayout(boxGroup);
    chkConfirmOnExit_ = new QCheckBox(tr("Confirm on e&xit"));
    chkConfirmQuitGame_ = new QCheckBox(tr("C&onfirm quit game"));
    chkConfirmEnterHiScores_ = new QCheckBox(tr("Enter &Hi-Scores"));
    chkShowTipsOfTheDay_ = new QCheckBox(tr("Sho&w Tip of the Day at program start"));
    for (QCheckBox* box :
         {chkConfirmOnExit_, chkConfirmQuitGame_, chkConfirmEnterHiScores_, chkShowTipsOfTheDay_})
        boxGroupLayout->addWidget(box);
    boxLayout->addWidget(boxGroup);
    boxLayout->addStretch();
    pgcPages_->addTab(boxPage, tr("&Dialog box"));

    // Highlights.
    auto* markPage = new QWidget;
    auto* markLayout = new QGridLayout(markPage);
    markLayout->addWidget(new QLabel(tr("Foundation completed")), 0, 0, 1, 2);
    auto* markLabel = new QLabel(tr("&Mark:"));
    cboMarkFoundation_ = new QComboBox;
    for (int style = 0; style < kHighlightStyleCount; ++style)
        cboMarkFoundation_->addItem(MarkSample(style), tr(kMarkNames[style]));
    cboMarkFoundation_->setIconSize(QSize(kMarkSampleWidth, kMarkIconHeight));
    markLabel->setBuddy(cboMarkFoundation_);
    lblColor_ = new QLabel(tr("&Color: "));
    cboColorFoundation_ = new C_TColorComboBox;
    for (const NamedColour& colour : kSwatches)
        cboColorFoundation_->AddColor(tr(colour.name),
                                      colour.r + 256 * colour.g + 65536 * colour.b);
    lblColor_->setBuddy(cboColorFoundation_);
    markLayout->addWidget(markLabel, 1, 0);
    markLayout->addWidget(cboMarkFoundation_, 1, 1);
    markLayout->addWidget(lblColor_, 2, 0);
    markLayout->addWidget(cboColorFoundation_, 2, 1);
    auto* previewGroup = new QGroupBox(tr("Preview "));
    auto* previewLayout = new QVBoxLayout(previewGroup);
    imgPreview_ = new QLabel;
    imgPreview_->setFixedSize(kPreviewWidth, kPreviewHeight);
    previewLayout->addWidget(imgPreview_);
    markLayout->addWidget(previewGroup, 1, 2, 3, 1);
    markLayout->setRowStretch(3, 1);
    pgcPages_->addTab(markPage, tr("H&ighlights"));

    // Hold and exit.
    auto* holdPage = new QWidget;
    auto* holdLayout = new QVBoxLayout(holdPage);
    auto* holdGroup = new QGroupBox(tr("What would you like to do upon exiting? "));
    auto* holdGroupLayout = new QVBoxLayout(holdGroup);
    rbSaveAndExitSignal_ = new QRadioButton(tr("&Display a message for any unfinished games"));
    rbSaveAndExitNone_ = new QRadioButton(tr("&Never display a message and:"));
    cboSaveAndExitNone_ = new QComboBox;
    cboSaveAndExitNone_->addItems(
        {tr("abandon the game (1 loss)"), tr("finish the game later (no loss)")});
    holdGroupLayout->addWidget(rbSaveAndExitSignal_);
    holdGroupLayout->addWidget(rbSaveAndExitNone_);
    holdGroupLayout->addWidget(cboSaveAndExitNone_);
    holdLayout->addWidget(holdGroup);
    holdLayout->addStretch();
    pgcPages_->addTab(holdPage, tr("&Hold and exit"));

    // The solver.
    auto* solverPage = new QWidget;
    auto* solverLayout = new QVBoxLayout(solverPage);
    auto* solverGroup = new QGroupBox(tr("Can the deal be won? "));
    auto* solverGroupLayout = new QVBoxLayout(solverGroup);
    chkShowVerdict_ = new QCheckBox(tr("Show in the status &bar whether the deal can be won"));
    chkWinnableDealsOnly_ = new QCheckBox(tr("Deal &winnable games only"));
    chkWinnableDealsOnly_->setToolTip(
        tr("A new random deal is drawn again until the solver proves it can be won "
           "(for the games it decides quickly, within three seconds)."));
    solverGroupLayout->addWidget(chkShowVerdict_);
    solverGroupLayout->addWidget(chkWinnableDealsOnly_);
    solverLayout->addWidget(solverGroup);
    solverLayout->addStretch();
    pgcPages_->addTab(solverPage, tr("S&olver"));

    // The language of the windows.
    auto* languagePage = new QWidget;
    auto* languageLayout = new QVBoxLayout(languagePage);
    auto* languageLabel = new QLabel(tr("&Language of the menus and windows:"));
    cboLanguage_ = new QComboBox;
    // Each language is named in its own words, so a player lost in the
    // other one finds the way back.
    for (const LanguageChoice& choice : kLanguages)
        cboLanguage_->addItem(QString::fromUtf8(choice.name));
    languageLabel->setBuddy(cboLanguage_);
    languageLayout->addWidget(languageLabel);
    languageLayout->addWidget(cboLanguage_);
    languageLayout->addStretch();
    pgcPages_->addTab(languagePage, tr("Lan&guage"));
    // Every page's tab in sight, in either language, rather than behind
    // scroll arrows.
    pgcPages_->setMinimumWidth(pgcPages_->tabBar()->sizeHint().width() +
                               2 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth));

    AddOkCancelHelp(*this, *layout, app, kHelpTopic);

    // The values.
    rbUndo_[std::clamp(values.undoMode, 0, 2)]->setChecked(true);
    chkConfirmOnExit_->setChecked(values.confirmOnExit);
    chkConfirmQuitGame_->setChecked(values.confirmQuitGame);
    chkConfirmEnterHiScores_->setChecked(values.confirmEnterHiScores);
    chkShowTipsOfTheDay_->setChecked(values.tipsAtStart);
    cboMarkFoundation_->setCurrentIndex(
        values.markStyle >= 0 && values.markStyle < kHighlightStyleCount ? values.markStyle : 0);
    cboColorFoundation_->setCurrentIndex(
        values.markColour >= 0 && values.markColour < kHighlightColourCount ? values.markColour
                                                                            : -1);
    (values.holdMessage ? rbSaveAndExitSignal_ : rbSaveAndExitNone_)->setChecked(true);
    cboSaveAndExitNone_->setCurrentIndex(values.holdDefault == 1 ? 1 : 0);
    chkShowVerdict_->setChecked(values.showVerdict);
    chkWinnableDealsOnly_->setChecked(values.winnableDealsOnly);
    cboLanguage_->setCurrentIndex(0);
    for (int index = 0; index < static_cast<int>(std::size(kLanguages)); ++index)
        if (kLanguages[index].base == values.languageBase) cboLanguage_->setCurrentIndex(index);

    connect(cboMarkFoundation_, &QComboBox::currentIndexChanged, this, [this] {
        UpdateEnabling();
        PaintPreview();
    });
    connect(cboColorFoundation_, &QComboBox::currentIndexChanged, this, [this] { PaintPreview(); });
    connect(rbSaveAndExitNone_, &QRadioButton::toggled, this, [this] { UpdateEnabling(); });
    UpdateEnabling();
    PaintPreview();
}

void TfrmOptionsAdvanced::UpdateEnabling() {
    const bool marked = cboMarkFoundation_->currentIndex() > 0;
    lblColor_->setEnabled(marked);
    cboColorFoundation_->setEnabled(marked);
    cboSaveAndExitNone_->setEnabled(rbSaveAndExitNone_->isChecked());
}

void TfrmOptionsAdvanced::PaintPreview() {
    QImage image(imgPreview_->size(), QImage::Format_RGB32);
    image.fill(ButtonFace());
    PaintHighlightMark(image, image.rect(), cboMarkFoundation_->currentIndex(),
                       HighlightColour(std::max(0, cboColorFoundation_->currentIndex())));
    imgPreview_->setPixmap(QPixmap::fromImage(image));
}

AdvancedValues TfrmOptionsAdvanced::Values() const {
    AdvancedValues values;
    for (int mode = 0; mode < 3; ++mode)
        if (rbUndo_[mode]->isChecked()) values.undoMode = mode;
    values.confirmOnExit = chkConfirmOnExit_->isChecked();
    values.confirmQuitGame = chkConfirmQuitGame_->isChecked();
    values.confirmEnterHiScores = chkConfirmEnterHiScores_->isChecked();
    values.tipsAtStart = chkShowTipsOfTheDay_->isChecked();
    values.markStyle = cboMarkFoundation_->currentIndex();
    values.markColour = std::max(0, cboColorFoundation_->currentIndex());
    values.holdMessage = rbSaveAndExitSignal_->isChecked();
    values.holdDefault = cboSaveAndExitNone_->currentIndex() == 1 ? 1 : 0;
    values.showVerdict = chkShowVerdict_->isChecked();
    values.winnableDealsOnly = chkWinnableDealsOnly_->isChecked();
    values.languageBase = kLanguages[std::max(0, cboLanguage_->currentIndex())].base;
    return values;
}

}  // namespace vis
