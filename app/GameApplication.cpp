#include "GameApplication.h"

#include "CoachWindow.h"
#include "Dialogs.h"
#include "Hig.h"
#include "Hilfe.h"
#include "Hinweis.h"
#include "Info.h"
#include "Language.h"
#include "QuitSignals.h"
#include "Statistik.h"
#include "steck.h"

#include <QApplication>
#include <QEvent>

#include <functional>
#include <utility>

namespace {

void bringToFront(QWidget& window)
{
    window.show();
    window.raise();
    window.activateWindow();
}

template <class Window, class... Arguments>
Window& built(std::unique_ptr<Window>& window, Arguments&&... arguments)
{
    if (!window)
        window = std::make_unique<Window>(std::forward<Arguments>(arguments)...);
    return *window;
}

// Runs an action once, after a window's first paint, from the event loop: by then the painted window has
// gone to the screen, so the action cannot hold up the player's first look at it.
class AfterFirstPaint : public QObject {
public:
    AfterFirstPaint(QWidget& window, std::function<void()> action)
        : QObject(&window)
        , action_(std::move(action))
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QMetaObject::invokeMethod(
                this,
                [this] {
                    // The action may run a modal window's event loop, which could delete this meanwhile.
                    const std::function<void()> action = std::move(action_);
                    deleteLater();
                    action();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    std::function<void()> action_;
};

} // namespace

GameApplication::GameApplication(const GameServices& services, ReadBeforeStart* read)
    : services_(services)
    , game_(services.random)
    , highScores_(writes_)
    , options_(
          preferences_, writes_,
          [this](const GameError& error) { services_.dialogs.error(errorDisplayText(error.text())); },
          read ? &read->stored : nullptr)
    , flow_(game_, services.dialogs, services.sound, highScores_, services.clock)
    , commands_(game_, flow_, preferences_, *this, services.dialogs)
    , statisticsStore_(writes_)
    , translation_(read ? std::move(read->translation) : nullptr)
{
    startSoundTimer_.setInterval(4000);
    QObject::connect(&startSoundTimer_, &QTimer::timeout,
                     [this] { guarded(services_.dialogs, [this] { Timer1Timer(); }); });

    // Each game counts once, when it is decided or left running with a checked row; the store writes the count from
    // the event loop, after the model's signal.
    QObject::connect(&game_, &GameModel::decided, &statisticsStore_,
                     [this](GameModel::Outcome outcome, int row, int dailyPuzzle) {
                         statisticsStore_.record(outcome == GameModel::Outcome::Won ? GameEnd::Won : GameEnd::Lost, row,
                                                 dailyPuzzle);
                     });
    QObject::connect(&game_, &GameModel::abandoned, &statisticsStore_,
                     [this](int dailyPuzzle) { statisticsStore_.record(GameEnd::Abandoned, 0, dailyPuzzle); });

    // The player's choices hold from the first window on, whichever window comes first. The coach waits for the
    // board's first showing to open with it.
    preferences_.follow(Preferences::Key::Language, &preferences_, [this](const QVariant&) { speak(); });
    preferences_.follow(Preferences::Key::Strict, &game_,
                        [this](const QVariant& strict) { game_.setStrict(strict.toBool()); });
    QObject::connect(&preferences_, &Preferences::changed, [this](Preferences::Key key, const QVariant& shown) {
        if (key == Preferences::Key::CoachShown)
            showCoach(shown.toBool());
    });
}

GameApplication::~GameApplication() = default;

void GameApplication::speak()
{
    // The first time, a translation handed in is the stored choice's: it is installed, not loaded again.
    if (translationInstalled_ || !translation_)
        translation_ =
            std::make_unique<Translation>(gameLanguage(preferences_.value(Preferences::Key::Language).toString()));
    translation_->install();
    translationInstalled_ = true;
    commands_.retranslate();
}

void GameApplication::FormShow()
{
    flow_.startUp();
    showCoach(preferences_.value(Preferences::Key::CoachShown).toBool());
    showAbout();
}

void GameApplication::showCoach(bool shown)
{
    if (!shown) {
        if (coach_)
            coach_->hide();
        return;
    }
    CoachWindow& window = coach();
    if (window.isVisible())
        return;
    window.show();
    window.placeBeside(Tupfolino());
}

void GameApplication::Timer1Timer()
{
    flow_.endStartSound();
    startSoundTimer_.stop();
}

void GameApplication::quit()
{
    Tupfolino().close();
}

void GameApplication::boardClosed()
{
    flow_.leave();
    QCoreApplication::quit();
}

void GameApplication::start(int gameNumber)
{
    flow_.setFirstGame(gameNumber);
    TInfof& about = Infof();
    // Modal from its first showing, as the board's start-up will show it: that finds it on screen already.
    about.setWindowModality(Qt::ApplicationModal);
    about.show();
    new AfterFirstPaint(about, [this] { Tupfolino().show(); });
}

int GameApplication::run()
{
    quitOnTerminationSignals();
    const int exitStatus = QApplication::exec();
    finish();
    return exitStatus;
}

void GameApplication::finish()
{
    statisticsStore_.writePending();
    writes_.writeAll();
}

void GameApplication::showAbout()
{
    services_.dialogs.showModal(Infof());
}

void GameApplication::showHelp()
{
    services_.dialogs.showModal(Hilf());
}

void GameApplication::showHint()
{
    bringToFront(opt());
}

void GameApplication::showHighScores()
{
    bringToFront(Form1());
}

void GameApplication::showStatistics()
{
    bringToFront(Statistik());
}

TTupfolino& GameApplication::Tupfolino()
{
    if (!board_) {
        board_ = std::make_unique<TTupfolino>(game_, flow_, commands_, preferences_, services_.dialogs);
        QObject::connect(board_.get(), &TTupfolino::shownByProgram, [this] { FormShow(); });
        QObject::connect(board_.get(), &TTupfolino::closed, [this] { boardClosed(); });
        startSoundTimer_.start();
    }
    return *board_;
}

TInfof& GameApplication::Infof()
{
    return built(about_);
}

THilf& GameApplication::Hilf()
{
    return built(help_);
}

Topt& GameApplication::opt()
{
    return built(hint_, services_.dialogs, game_, flow_, preferences_);
}

TForm1& GameApplication::Form1()
{
    return built(highScoresWindow_, services_.dialogs, highScores_);
}

TStatistik& GameApplication::Statistik()
{
    return built(statistics_, services_.dialogs, statisticsStore_, services_.clock);
}

CoachWindow& GameApplication::coach()
{
    return built(coach_, game_, preferences_);
}
