#include "Statistik.h"

#include "Controls.h"
#include "Dialogs.h"
#include "Forms.h"
#include "Statistics.h"
#include "StatisticsStore.h"
#include "WinsChart.h"

#include <QShowEvent>

namespace {

constexpr QSize ClientSize(300, 268);

// The counts in the left column, the rates and streaks in the right one.
constexpr std::array<QPoint, TStatistik::FigureCount> FigurePlaces {
    {{16, 12}, {16, 28}, {16, 44}, {16, 60}, {160, 12}, {160, 28}, {160, 44}}};
const std::array<QString, TStatistik::FigureCount> FigureNames {
    QStringLiteral("Gespielt"),  QStringLiteral("Gewonnen"), QStringLiteral("Verloren"),  QStringLiteral("Abgebrochen"),
    QStringLiteral("Siegquote"), QStringLiteral("Serie"),    QStringLiteral("BesteSerie")};

} // namespace

std::array<QString, TStatistik::FigureCount> TStatistik::figureTexts(const Statistics& statistics)
{
    return {tr("Gespielt: %1").arg(gamesPlayed(statistics)), tr("Gewonnen: %1").arg(statistics.won),
            tr("Verloren: %1").arg(statistics.lost),         tr("Abgebrochen: %1").arg(statistics.abandoned),
            tr("Siegquote: %1 %").arg(winRate(statistics)),  tr("Serie: %1").arg(statistics.streak),
            tr("Beste Serie: %1").arg(statistics.bestStreak)};
}

TStatistik::TStatistik(Dialogs& dialogs)
    : dialogs_(dialogs)
{
    setUpForm(*this, QStringLiteral("Statistik"), QString());
    placeOnScreen(*this, QPoint(187, 151), ClientSize);
    setFixedSize(ClientSize);

    for (std::size_t index = 0; index < figures_.size(); ++index)
        figures_[index] = new TLabel(FigureNames[index], QString(), FigurePlaces[index], this);
    new TBevel(QRect(16, 82, 268, 2), this);
    auto* chartCaption = new TLabel(QStringLiteral("Label1"), QString(), QPoint(16, 90), this);
    chart_ = new WinsChart(QStringLiteral("Chart"), QRect(15, 106, 270, 112), this);

    // Made first, so it has the focus when the window opens and Enter closes rather than asks to clear.
    auto* OkButton = new TBitBtn(QStringLiteral("OkButton"), QString(), QRect(160, 232, 95, 25), this);
    OkButton->setDefault(true);
    auto* ResetButton = new TButton(QStringLiteral("ResetButton"), QString(), QRect(45, 232, 95, 25), this);
    connect(OkButton, &QPushButton::clicked, this, [this] { guarded(dialogs_, [this] { OkButtonClick(); }); });
    connect(ResetButton, &QPushButton::clicked, this, [this] { guarded(dialogs_, [this] { ResetButtonClick(); }); });

    keepTranslated(*this, [=, this] {
        setWindowTitle(tr("Statistik"));
        chartCaption->setCaption(tr("Siege nach Zeile:"));
        OkButton->setText(tr("OK"));
        ResetButton->setText(tr("Zurücksetzen"));
        showStatistics(shown_);
    });
}

void TStatistik::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Spontaneous showings come from the window system, such as a restore from the taskbar; only the game
    // showing the window reads the figures again.
    if (!event->spontaneous())
        guarded(dialogs_, [this] { FormShow(); });
}

void TStatistik::FormShow()
{
    showStatistics(readStatistics());
}

void TStatistik::ResetButtonClick()
{
    if (dialogs_.confirmation(tr("Statistik wirklich löschen?")) != Dialogs::Answer::Yes)
        return;
    resetStatistics();
    // What the store holds now: the cleared figures, or the old ones if it could not be written.
    showStatistics(readStatistics());
}

void TStatistik::OkButtonClick()
{
    close();
}

void TStatistik::showStatistics(const Statistics& statistics)
{
    shown_ = statistics;
    const std::array<QString, TStatistik::FigureCount> texts = figureTexts(statistics);
    for (std::size_t index = 0; index < figures_.size(); ++index) {
        figures_[index]->setCaption(texts[index]);
        figures_[index]->setAccessibleName(texts[index]);
    }
    chart_->setWins(statistics.winsByRow);
}
