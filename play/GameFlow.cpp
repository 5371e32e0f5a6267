#include "GameFlow.h"

#include "Clock.h"
#include "CoachReport.h"
#include "Dialogs.h"
#include "GameError.h"
#include "GameModel.h"
#include "HighScoreList.h"
#include "SoundPlayer.h"

#include <QClipboard>
#include <QGuiApplication>

#include <utility>

GameFlow::GameFlow(GameModel& game, Dialogs& dialogs, SoundPlayer& sound, HighScoreList& highScores, const Clock& clock)
    : game_(game)
    , dialogs_(dialogs)
    , sound_(sound)
    , highScores_(highScores)
    , clock_(clock)
{
}

void GameFlow::startUp()
{
    sound_.play(SoundFolder() + QStringLiteral("Start.wav"), SoundPlayer::Mode::Looping);
    if (firstGameNumber_)
        start(firstGameNumber_, 0);
    else
        newGame();
}

void GameFlow::endStartSound()
{
    sound_.play(QString(), SoundPlayer::Mode::Synchronous);
}

void GameFlow::newGame()
{
    game_.newGame();
    announceNewGame();
}

void GameFlow::chooseGame()
{
    const std::optional<QString> entry = dialogs_.textEntry(tr("Spiel Nummer"), tr("Welches Spiel? (1 bis 999999)"),
                                                            QString::number(game_.gameNumber()));
    if (!entry)
        return;
    const std::optional<int> number = parseGameNumber(*entry);
    if (!number) {
        dialogs_.message(tr("Bitte eine Zahl von 1 bis 999999 eingeben."));
        return;
    }
    start(*number, 0);
}

void GameFlow::dailyPuzzle()
{
    const int puzzle = dailyPuzzleOf(clock_.today());
    start(gameOfDailyPuzzle(puzzle), puzzle);
}

void GameFlow::start(int number, int puzzle)
{
    game_.newGame(number, puzzle);
    announceNewGame();
}

void GameFlow::announceNewGame()
{
    if (std::exchange(firstGame_, false))
        return;
    dialogs_.message(tr("OK. Ich bin bereit. Du bist dran!"));
}

void GameFlow::copyResult()
{
    if (!game_.hasResultToShare())
        return;
    QGuiApplication::clipboard()->setText(shareText(game_.result()));
    dialogs_.message(tr("Ergebnis kopiert."));
}

void GameFlow::leave()
{
    game_.abandon();
}

void GameFlow::chooseColour(int paletteIndex)
{
    game_.select(paletteIndex);
}

void GameFlow::paint(int row, int position)
{
    if (!game_.isActiveRow(row)) {
        dialogs_.message(tr("Halt,halt! Die aktulle Zeile ist: %1 Die Zeilennummern stehen links neben den Kreisen!")
                             .arg(game_.rowCounter()));
        return;
    }
    paintWithSound(row, position, game_.selectedColour());
}

void GameFlow::copyGuess(int row, int fromPosition, int toPosition)
{
    if (game_.isActiveRow(row))
        paintWithSound(row, toPosition, game_.guess(row, fromPosition));
}

// The click sounds before the colour changes, and the board waits for it.
void GameFlow::paintWithSound(int row, int position, Colour colour)
{
    sound_.play(QStringLiteral("2.wav"), SoundPlayer::Mode::Synchronous);
    game_.paint(row, position, colour);
}

void GameFlow::note(int position)
{
    game_.setNote(position, game_.selectedColour());
}

void GameFlow::checkRow()
{
    // A finished game must not be judged again: that would announce a won game as lost and offer a second entry.
    if (!game_.isRunning()) {
        dialogs_.message(tr("Das Spiel ist vorbei. Wähle \"Neues Spiel\" im Menü \"Spiel\"."));
        return;
    }
    // The row stays as painted, unasked and unjudged.
    if (game_.isStrict() && game_.isActiveRow(game_.rowCounter()) && activeRowFit(game_) != RowFit::CanBeTheCode) {
        dialogs_.message(strictRefusal(game_));
        return;
    }
    if (dialogs_.question(
            tr(" Soll ich wirklich die Zeile %1 überprüfen? Du könnstest ja einen Fehler haben(Was du vermutlich "
               "auch hast).")
                .arg(game_.rowCounter()))
        == Dialogs::Answer::No)
        return;

    const GameModel::Outcome outcome = game_.checkRow();
    if (outcome == GameModel::Outcome::Won) {
        sound_.play(QStringLiteral("1.wav"), SoundPlayer::Mode::Asynchronous);
        dialogs_.message(tr("Was??? Du hast tatsächlich gegen mmiicchh gewonnen!!!"));
    } else if (outcome == GameModel::Outcome::Lost) {
        dialogs_.message(tr("Entschuligung (Sorry), du hast (was mir sseehhrr leit tut) verloren."));
        sound_.play(QStringLiteral("3.wav"), SoundPlayer::Mode::Synchronous);
    }
    if (outcome == GameModel::Outcome::Running) {
        dialogs_.message(tr("OK. Es geht Weiter..."));
        return;
    }
    game_.revealCode();

    if (outcome == GameModel::Outcome::Won
        && dialogs_.confirmation(tr("Wollen Sie wirklich in die Highscoreliste eingetragen werden?"))
            == Dialogs::Answer::Yes) {
        enterHighScore(game_.winningRow());
        return;
    }
    game_.close();
}

// The name is asked for only once the rank is known, and only when the entry will be written; the game closes once
// the entry is in. An entry the list refuses, before the prompt or after it, is shown by the error display, and the
// counter stays where the check put it.
void GameFlow::enterHighScore(int score)
{
    try {
        if (!highScores_.hasPlaceFor(score)) {
            game_.close();
            return;
        }
    } catch (const GameError&) {
        game_.failEntry();
        throw;
    }
    // The texts keep the context they have always been translated in.
    const QString name = dialogs_.prompt(QStringLiteral("Tupfolino"),
                                         QCoreApplication::translate("ScoreEntry", "Bitte geben Sie ihren Namen ein."),
                                         QCoreApplication::translate("ScoreEntry", "inkognito"));
    // The entry goes in from the event loop, where the player may have begun another game meanwhile.
    highScores_.enter(name, score, [this, game = game_.gamesStarted()](const GameError* failure) {
        if (game == game_.gamesStarted()) {
            if (failure)
                game_.failEntry();
            else
                game_.close();
        }
        if (failure)
            dialogs_.error(errorDisplayText(failure->text()));
    });
}

void GameFlow::buyHint(int position)
{
    if (!game_.buyHint(position)) {
        dialogs_.message(tr("Die aktive Zeile liegt nicht im richtigen Bereich"));
        return;
    }
    // The answer does not matter: the row is spent.
    if (dialogs_.confirmation(
            tr("Sollen die oberen Kreise im Hauptfenster auch eingefärbt werden (es geht auch manuel)?"))
        == Dialogs::Answer::Yes)
        game_.setNote(position, game_.revealed(position));
}
