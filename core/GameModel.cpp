/*
 * Holds one game's whole state and changes it only through its methods. Each method refuses input
 * that breaks the rules; otherwise it updates the fields and then emits the signal that names the
 * change. newGame resets every per-game field except the revealed positions and the selected
 * colour. checkRow and buyHint are the only steps that advance the active row, both through
 * moveOn. stage_ follows outcome_: checkRow moves Playing to Decided, after which close or
 * failEntry may move it on.
 */
#include "GameModel.h"

#include "Random.h"

#include <algorithm>

GameModel::GameModel(RandomSource& random, QObject* parent)
    : QObject(parent)
    , random_(random)
{
}

void GameModel::newGame()
{
    // A drawn number outside the game range is refused by the overload just as a typed one is,
    // leaving the current game running.
    random_.randomize();
    newGame(random_.random(LastGameNumber) + FirstGameNumber);
}

void GameModel::newGame(int number, int puzzle)
{
    // An out-of-range number changes nothing and emits nothing, so the old game goes on.
    if (number < FirstGameNumber || number > LastGameNumber)
        return;
    // Must come before the fields are reset, since it reads the old game's rowsChecked_ and
    // puzzle_.
    abandon();
    ++gamesStarted_;
    number_ = number;
    puzzle_ = puzzle;
    // A mode chosen through setStrict while the last game ran takes effect now.
    strict_ = strictWanted_;
    coached_ = false;
    code_ = codeOfGame(number);
    row_ = 1;
    stage_ = Stage::Playing;
    outcome_ = Outcome::Running;
    winningRow_ = 0;
    rowsChecked_ = 0;
    guesses_ = {};
    verdicts_ = {};
    checked_ = {};
    hinted_ = {};
    notes_ = {};
    emit newGameStarted();
}

void GameModel::abandon()
{
    if (outcome_ == Outcome::Running && rowsChecked_ > 0) {
        rowsChecked_ = 0;
        emit abandoned(puzzle_);
    }
}

void GameModel::select(int paletteIndex)
{
    if (paletteIndex < 1 || paletteIndex > PaletteSize || paletteIndex == selected_)
        return;
    selected_ = paletteIndex;
    emit selectionChanged();
}

void GameModel::paint(int row, int position, Colour colour)
{
    if (!isActiveRow(row) || !isPosition(position))
        return;
    guesses_[row - 1][position - 1] = colour;
    emit guessChanged(row, position);
}

void GameModel::setNote(int position, Colour colour)
{
    if (!isPosition(position))
        return;
    notes_[position - 1] = colour;
    emit noteChanged(position);
}

GameModel::Outcome GameModel::checkRow()
{
    // Only a started game that is still running has a row to check; a decided one is never decided again.
    if (!isRunning() || row_ < 1 || row_ > RowCount)
        return outcome_;
    const int row = row_;
    // Moving on first makes rowCounterChanged come before rowJudged. It also leaves row_ past
    // RowCount exactly when the last row was just checked, which the lost test below reads.
    moveOn();
    verdicts_[row - 1] = judgeRow(guesses_[row - 1], code_);
    checked_[row - 1] = true;
    ++rowsChecked_;
    emit rowJudged(row);
    // Tested before the lost case, so four lime boxes in the last row still win.
    if (std::ranges::count(verdicts_[row - 1], Verdict::RightPlace) == CodeLength) {
        outcome_ = Outcome::Won;
        winningRow_ = row;
    } else if (row_ > RowCount) {
        outcome_ = Outcome::Lost;
    }
    if (outcome_ != Outcome::Running) {
        stage_ = Stage::Decided;
        emit decided(outcome_, row, puzzle_);
    }
    return outcome_;
}

void GameModel::revealCode()
{
    // Only a decided game shows its code in the notes.
    if (isRunning())
        return;
    for (int position = 1; position <= CodeLength; ++position)
        setNote(position, code(position));
}

void GameModel::close()
{
    // A won game whose entry failed stays EntryFailed and is never closed, so its counter keeps
    // showing row_.
    if (stage_ != Stage::Decided)
        return;
    stage_ = Stage::Closed;
    emit rowCounterChanged();
}

void GameModel::failEntry()
{
    if (stage_ == Stage::Decided && outcome_ == Outcome::Won)
        stage_ = Stage::EntryFailed;
}

bool GameModel::buyHint(int position)
{
    if (!hintForSale() || !isPosition(position))
        return false;
    revealed_[position - 1] = code(position);
    // Recorded against the active row before moveOn leaves it; hintForSale has already confirmed
    // the row is one where hints are sold.
    hinted_[row_ - 1] = position;
    emit positionRevealed(position);
    moveOn();
    return true;
}

void GameModel::moveOn()
{
    ++row_;
    emit rowCounterChanged();
}

void GameModel::setStrict(bool strict)
{
    strictWanted_ = strict;
    // Once a row has been checked the game keeps its mode; the wish waits in strictWanted_ for
    // newGame.
    if (rowsChecked_ == 0)
        strict_ = strict;
}

void GameModel::noteCoachShown()
{
    // Looking at the coach after the decision does not mark the result.
    if (isRunning())
        coached_ = true;
}

SharedResult GameModel::result() const
{
    // A lost or running game shares winning row 0; the empty list is filled with the checked rows
    // below.
    SharedResult result {puzzle_, number_, outcome_ == Outcome::Won ? winningRow_ : 0, hintBought(), {},
                         strict_, coached_};
    for (int row = 1; row <= RowCount; ++row) {
        // Rows spent on hints are skipped, so the list may hold fewer entries than rows played.
        if (isChecked(row))
            result.checkedRows << verdicts_[row - 1];
    }
    return result;
}
