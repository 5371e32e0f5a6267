#include "CoachWindow.h"

#include "CoachReport.h"
#include "Forms.h"
#include "GameModel.h"
#include "Preferences.h"

#include <QCloseEvent>
#include <QListWidget>
#include <QScreen>
#include <QShortcut>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr QSize ClientSize(300, 358);
// Between the board's frame and the coach's.
constexpr int Gap = 8;

} // namespace

CoachWindow::CoachWindow(GameModel& game, Preferences& preferences)
    : game_(game)
    , preferences_(preferences)
    , lines_(new QListWidget(this))
{
    setUpForm(*this, QStringLiteral("Denkhilfe"), QString());
    // The player plays on the board: the coach opening beside it must not take the keys away.
    setAttribute(Qt::WA_ShowWithoutActivating);
    // F3 switches the coach off from its own window too.
    connect(new QShortcut(QKeySequence(Qt::Key_F3), this), &QShortcut::activated, this, &QWidget::close);
    lines_->setObjectName(QStringLiteral("Zeilen"));
    lines_->setWordWrap(true);
    lines_->setSelectionMode(QAbstractItemView::NoSelection);
    lines_->setFocusPolicy(Qt::StrongFocus);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(lines_);
    resize(ClientSize);
    keepTranslated(*this, [this] {
        setWindowTitle(tr("Denkhilfe"));
        lines_->setAccessibleName(tr("Denkhilfe"));
        showLines();
    });
    // A check moves the counter on before it judges the row, so the coach listens to the judging as well.
    connect(&game_, &GameModel::rowCounterChanged, this, &CoachWindow::showLines);
    connect(&game_, &GameModel::rowJudged, this, &CoachWindow::showLines);
    connect(&game_, &GameModel::positionRevealed, this, &CoachWindow::showLines);
    connect(&game_, &GameModel::guessChanged, this, &CoachWindow::showLines);
    connect(&game_, &GameModel::decided, this, &CoachWindow::showLines);
    // A game that starts while the coach is open has its help from the start.
    connect(&game_, &GameModel::newGameStarted, this, [this] {
        if (isVisible())
            game_.noteCoachShown();
        showLines();
    });
}

void CoachWindow::placeBeside(const QWidget& board)
{
    const QRect frame = board.frameGeometry();
    const QRect screen = board.screen()->availableGeometry();
    const int frameWidth = frameGeometry().width() - width();
    const int width = ClientSize.width() + frameWidth;
    const int right = frame.right() + 1 + Gap;
    const int left = right + width <= screen.right() + 1 ? right : frame.left() - Gap - width;
    // A screen too small for both keeps the coach on it, over the board's edge if it must.
    move(std::clamp(left, screen.left(), std::max(screen.left(), screen.right() + 1 - width)), frame.top());
}

void CoachWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    game_.noteCoachShown();
    showLines();
}

void CoachWindow::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    preferences_.setValue(Preferences::Key::CoachShown, false);
}

void CoachWindow::showLines()
{
    // A closed coach works out nothing; it catches up when it is shown again.
    if (!isVisible())
        return;
    const QStringList lines = coachLines(game_);
    lines_->clear();
    lines_->addItems(lines);
}
