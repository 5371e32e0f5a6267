#include "Statistik.h"

#include "Clock.h"
#include "Controls.h"
#include "Dialogs.h"
#include "Forms.h"
#include "GameNumbers.h"
#include "WinsChart.h"

#include <QShowEvent>

namespace {

constexpr QSize ClientSize(300, 284);
// The line under the counts, when there is one, takes the place of the rule, the chart's caption and the chart's top:
// the rule and the caption move down a line and the chart gives up that much height.
constexpr int LineHeight = 16;
constexpr QPoint StoreStatePlace(16, 92);
constexpr QRect BevelBounds(16, 98, 268, 2);
constexpr QPoint ChartCaptionPlace(16, 106);
constexpr QRect ChartBounds(15, 122, 270, 112);
constexpr int ButtonTop = 248;

// The counts in the left column, the rates and streaks in the right one.
constexpr std::array<QPoint, TStatistik::FigureCount> FigurePlaces {
    {{16, 12}, {16, 28}, {16, 44}, {16, 60}, {160, 12}, {160, 28}, {160, 44}, {160, 60}, {160, 76}}};
const std::array<QString, TStatistik::FigureCount> FigureNames {
    QStringLiteral("Gespielt"),    QStringLiteral("Gewonnen"),   QStringLiteral("Verloren"),
    QStringLiteral("Abgebrochen"), QStringLiteral("Siegquote"),  QStringLiteral("Serie"),
    QStringLiteral("BesteSerie"),  QStringLiteral("Tagesserie"), QStringLiteral("BesteTagesserie")};

// Nothing while the figures are those stored and the games are kept.
QString storeStateText(StatisticsStore::Access access)
{
    switch (access) {
    case StatisticsStore::Access::Kept:
        break;
    case StatisticsStore::Access::Unsaved:
        return TStatistik::tr("Die Statistik kann nicht gespeichert werden.");
    case StatisticsStore::Access::Unreadable:
        return TStatistik::tr("Die Statistik kann nicht gelesen werden.");
    }
    return {};
}

std::array<QString, TStatistik::FigureCount> figureTexts(const Statistics& statistics, int todaysPuzzle)
{
    return {TStatistik::tr("Gespielt: %1").arg(gamesPlayed(statistics)),
            TStatistik::tr("Gewonnen: %1").arg(statistics.won),
            TStatistik::tr("Verloren: %1").arg(statistics.lost),
            TStatistik::tr("Abgebrochen: %1").arg(statistics.abandoned),
            TStatistik::tr("Siegquote: %1 %").arg(winRate(statistics)),
            TStatistik::tr("Serie: %1").arg(statistics.streak),
            TStatistik::tr("Beste Serie: %1").arg(statistics.bestStreak),
            TStatistik::tr("Tagesserie: %1").arg(dailyStreakOn(statistics, todaysPuzzle)),
            TStatistik::tr("Beste Tagesserie: %1").arg(statistics.bestDailyStreak)};
}

} // namespace

TStatistik::TStatistik(Dialogs& dialogs, StatisticsStore& store, const Clock& clock)
    : dialogs_(dialogs)
    , store_(store)
    , clock_(clock)
{
    setUpForm(*this, QStringLiteral("Statistik"), QString());
    placeOnScreen(*this, QPoint(187, 151), ClientSize);
    setFixedSize(ClientSize);

    for (std::size_t index = 0; index < figures_.size(); ++index)
        figures_[index] = new TLabel(FigureNames[index], QString(), FigurePlaces[index], this);
    storeState_ = new TLabel(QStringLiteral("StoreState"), QString(), StoreStatePlace, this);
    storeState_->hide();
    bevel_ = new TBevel(BevelBounds, this);
    chartCaption_ = new TLabel(QStringLiteral("Label1"), QString(), ChartCaptionPlace, this);
    chart_ = new WinsChart(QStringLiteral("Chart"), ChartBounds, this);

    // Made first, so it has the focus when the window opens and Enter closes rather than asks to clear.
    auto* OkButton = new TBitBtn(QStringLiteral("OkButton"), QString(), QRect(160, ButtonTop, 95, 25), this);
    OkButton->setDefault(true);
    auto* ResetButton = new TButton(QStringLiteral("ResetButton"), QString(), QRect(45, ButtonTop, 95, 25), this);
    connect(OkButton, &QPushButton::clicked, this, [this] { guarded(dialogs_, [this] { OkButtonClick(); }); });
    connect(ResetButton, &QPushButton::clicked, this, [this] { guarded(dialogs_, [this] { ResetButtonClick(); }); });

    // The line under the counts says how things stand now: a count that goes in later takes it away.
    connect(&store_, &StatisticsStore::changed, this, [this] {
        if (isVisible())
            guarded(dialogs_, [this] { FormShow(); });
    });

    keepTranslated(*this, [this, OkButton, ResetButton] {
        setWindowTitle(tr("Statistik"));
        chartCaption_->setCaption(tr("Siege nach Zeile:"));
        OkButton->setText(tr("OK"));
        ResetButton->setText(tr("Zurücksetzen"));
        if (shown_)
            showStatistics(*shown_);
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
    showStatistics(store_.read());
}

void TStatistik::ResetButtonClick()
{
    if (dialogs_.confirmation(tr("Statistik wirklich löschen?")) != Dialogs::Answer::Yes)
        return;
    store_.clearFigures([this](const GameError* failure) {
        if (failure)
            dialogs_.error(errorDisplayText(failure->text()));
    });
}

void TStatistik::OkButtonClick()
{
    close();
}

void TStatistik::showStatistics(const StatisticsStore::Reading& reading)
{
    shown_ = reading;
    const std::array<QString, TStatistik::FigureCount> texts =
        figureTexts(reading.figures, dailyPuzzleOf(clock_.today()));
    for (std::size_t index = 0; index < figures_.size(); ++index) {
        figures_[index]->setCaption(texts[index]);
        figures_[index]->setAccessibleName(texts[index]);
    }
    chart_->setWins(reading.figures.winsByRow);
    showStoreState(storeStateText(reading.access));
}

void TStatistik::showStoreState(const QString& text)
{
    storeState_->setCaption(text);
    storeState_->setAccessibleName(text);
    storeState_->setVisible(!text.isEmpty());
    const int shift = text.isEmpty() ? 0 : LineHeight;
    bevel_->move(BevelBounds.topLeft() + QPoint(0, shift));
    chartCaption_->move(ChartCaptionPlace + QPoint(0, shift));
    chart_->setGeometry(ChartBounds.adjusted(0, shift, 0, 0));
}
