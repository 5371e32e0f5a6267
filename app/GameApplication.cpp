#include "GameApplication.h"

#include "Dialogs.h"
#include "Hig.h"
#include "Hilfe.h"
#include "Hinweis.h"
#include "Info.h"
#include "StatisticsStore.h"
#include "Statistik.h"
#include "steck.h"

namespace {

void bringToFront(QWidget& window)
{
    window.show();
    window.raise();
    window.activateWindow();
}

} // namespace

GameApplication::GameApplication(const GameServices& services)
    : dialogs_(services.dialogs)
    , game_(services.random)
    , Tupfolino(std::make_unique<TTupfolino>(game_, services.dialogs, services.sound, highScores_, *this))
    , Infof(std::make_unique<TInfof>())
    , Hilf(std::make_unique<THilf>())
    , opt(std::make_unique<Topt>(services.dialogs, game_))
    , Form1(std::make_unique<TForm1>(services.dialogs, highScores_))
    , Statistik(std::make_unique<TStatistik>(services.dialogs))
{
    QObject::connect(Tupfolino.get(), &TTupfolino::symbolsShownChanged, opt.get(), &Topt::setSymbolsShown);
    // Each game counts once, when it is decided or left running with a checked row.
    QObject::connect(&game_, &GameModel::decided, [](GameModel::Outcome outcome, int row) {
        recordGame(outcome == GameModel::Outcome::Won ? GameEnd::Won : GameEnd::Lost, row);
    });
    QObject::connect(&game_, &GameModel::abandoned, [] { recordGame(GameEnd::Abandoned, 0); });
}

GameApplication::~GameApplication() = default;

void GameApplication::showAbout()
{
    dialogs_.showModal(*Infof);
}

void GameApplication::showHelp()
{
    dialogs_.showModal(*Hilf);
}

void GameApplication::showHint()
{
    bringToFront(*opt);
}

void GameApplication::showHighScores()
{
    bringToFront(*Form1);
}

void GameApplication::showStatistics()
{
    bringToFront(*Statistik);
}
