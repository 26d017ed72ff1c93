#include "dialogs/memory_end_dialog.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <array>
#include <cstring>

#include "engine/memory_summary.h"

namespace vis {

namespace {

constexpr int kPictureSize = 48;

struct PageOf {
    Family family;
    const char* title;
};

// The notebook's pages in their order.
constexpr std::array<PageOf, 4> kPages{{
    {Family::kMemoryPairs, "Pairs"},
    {Family::kMemoryAceToKing, "Ace-To-King"},
    {Family::kMemoryForgetMeNot, "Forget me not"},
    {Family::kMemoryConcentration, "Concentration"},
}};

QLabel* Number(int value, const char* name) {
    auto* label = new QLabel(QString::number(value));
    label->setObjectName(name);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

// The rates' caption names the layout ("Grid: 6 x 4", "Cards: 52 ", "Sequence "):
// its word is translated, its numbers kept.
QString RatesCaption(const std::string& english) {
    static const char* const kWords[] = {QT_TRANSLATE_NOOP("vis::TfrmMemoryEnd", "Sequence"),
                                         QT_TRANSLATE_NOOP("vis::TfrmMemoryEnd", "Cards"),
                                         QT_TRANSLATE_NOOP("vis::TfrmMemoryEnd", "Grid")};
    QString caption = QString::fromStdString(english);
    for (const char* word : kWords)
        if (caption.startsWith(QLatin1String(word)))
            return TfrmMemoryEnd::tr(word) + caption.mid(static_cast<qsizetype>(strlen(word)));
    return caption;
}

QLabel* Text(const char* text) {
    return new QLabel(TfrmMemoryEnd::tr(text));
}

// "count x rate = total" on one row of the score group.
void AddCountRow(QGridLayout* grid, int row, const char* caption, int count, int rate, int total,
                 const char* name) {
    grid->addWidget(Text(caption), row, 0);
    grid->addWidget(Number(count, name), row, 1);
    grid->addWidget(new QLabel(QStringLiteral("x")), row, 2, Qt::AlignCenter);
    grid->addWidget(Number(rate, ""), row, 3);
    grid->addWidget(new QLabel(QStringLiteral("=")), row, 4, Qt::AlignCenter);
    grid->addWidget(Number(total, (std::string(name) + "Total").c_str()), row, 5);
}

}  // namespace

QPixmap MemoryResultPicture(bool won) {
    QPixmap picture(kPictureSize, kPictureSize);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(won ? QColor(0, 160, 0) : QColor(200, 0, 0));
    painter.drawEllipse(QRectF(2, 2, kPictureSize - 4, kPictureSize - 4));
    QPen mark(Qt::white, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(mark);
    if (won) {
        painter.drawPolyline(QPolygonF({QPointF(14, 25), QPointF(21, 33), QPointF(35, 15)}));
    } else {
        painter.drawLine(QPointF(16, 16), QPointF(32, 32));
        painter.drawLine(QPointF(32, 16), QPointF(16, 32));
    }
    return picture;
}

TfrmMemoryEnd::TfrmMemoryEnd(QWidget* parent, const MemoryEndSummary& summary)
    : QDialog(parent), pages_(new QTabWidget) {
    setObjectName("frmMemoryEnd");
    setWindowTitle(summary.won ? tr("Game Won") : tr("Game Lost"));
    for (const PageOf& page : kPages) {
        const int index = pages_->addTab(MakePage(page.family, summary), page.title);
        pages_->setTabVisible(index, page.family == summary.family);
        if (page.family == summary.family) pages_->setCurrentIndex(index);
    }
    auto* btnOK = new QPushButton(tr("OK"));
    btnOK->setDefault(true);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages_);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// Every page has the same layout; the rates are the family's own, the
// counts and the score those of the game when it is the game's page.
QWidget* TfrmMemoryEnd::MakePage(Family family, const MemoryEndSummary& summary) {
    const bool own = family == summary.family;
    MemoryEndSummary shown = summary;
    if (!own) {
        shown = MemoryEndSummary{};
        shown.family = family;
        shown.ratesCaption = MemoryRatesCaption(family, 0);
        shown.start = summary.start;
        const MemoryRates rates = MemoryRatesOf(family);
        shown.perMatch = rates.perMatch;
        shown.perMiss = rates.perMiss;
    }
    auto* page = new QWidget;
    auto* grpRates = new QGroupBox(RatesCaption(shown.ratesCaption));
    grpRates->setObjectName("grpRates");
    auto* rates = new QGridLayout(grpRates);
    rates->addWidget(Text(QT_TRANSLATE_NOOP("vis::TfrmMemoryEnd", "For each match:")), 0, 0);
    rates->addWidget(Number(shown.perMatch, "lblPerMatch"), 0, 1);
    rates->addWidget(Text(QT_TRANSLATE_NOOP("vis::TfrmMemoryEnd", "For each miss:")), 1, 0);
    rates->addWidget(Number(shown.perMiss, "lblPerMiss"), 1, 1);

    auto* grpScore = new QGroupBox(tr("Score "));
    auto* score = new QGridLayout(grpScore);
    score->addWidget(Text(QT_TRANSLATE_NOOP("vis::TfrmMemoryEnd", "Start:")), 0, 0);
    score->addWidget(Number(shown.start, "lblStart"), 0, 5);
    AddCountRow(score, 1, QT_TRANSLATE_NOOP("vis::TfrmMemoryEnd", "Matches:"), shown.matches,
                shown.perMatch, shown.MatchesTotal(), "lblMatches");
    AddCountRow(score, 2, QT_TRANSLATE_NOOP("vis::TfrmMemoryEnd", "Misses"), shown.misses,
                shown.perMiss, shown.MissesTotal(), "lblMisses");
    score->addWidget(Text(QT_TRANSLATE_NOOP("vis::TfrmMemoryEnd", "Total:")), 3, 0);
    score->addWidget(Number(shown.total, "lblTotal"), 3, 5);
    auto* toWin = new QLabel(tr("(Score to win: %1)").arg(shown.scoreToWin));
    toWin->setObjectName("lblScoreToWin");
    score->addWidget(toWin, 4, 0, 1, 6);

    auto* picture = new QLabel;
    picture->setFixedSize(kPictureSize, kPictureSize);
    if (own) {
        picture->setPixmap(MemoryResultPicture(summary.won));
        picture->setObjectName("imgResult");
        imgResult_ = picture;
    }
    auto* left = new QVBoxLayout;
    left->addWidget(grpRates);
    left->addWidget(grpScore);
    auto* layout = new QHBoxLayout(page);
    layout->addLayout(left);
    layout->addWidget(picture, 0, Qt::AlignTop);
    return page;
}

void ShowMemoryEndDialog(QWidget* parent, const MemoryEndSummary& summary) {
    TfrmMemoryEnd dialog(parent, summary);
    dialog.exec();
}

}  // namespace vis
