#include "GameModel.h"

#include "Random.h"

#include <algorithm>

GameModel::GameModel(RandomSource& random, QObject* parent)
    : QObject(parent)
    , random_(random)
{
    revealed_.fill(clWhite);
}

void GameModel::newGame()
{
    abandon();
    random_.randomize();
    row_ = 1;
    closed_ = false;
    outcome_ = Outcome::Running;
    winningRow_ = 0;
    rowsChecked_ = 0;
    for (Row& row : guesses_)
        row.fill(clWhite);
    for (Row& row : verdicts_)
        row.fill(clWhite);
    notes_.fill(clWhite);
    // Every position gets a palette colour of its own, drawn uniformly.
    for (TColor& color : code_)
        color = paletteColor(random_.random(PaletteSize) + 1);
    emit newGameStarted();
}

void GameModel::abandon()
{
    if (outcome_ == Outcome::Running && rowsChecked_ > 0) {
        rowsChecked_ = 0;
        emit abandoned();
    }
}

void GameModel::paint(int row, int position, TColor color)
{
    if (!isActiveRow(row))
        return;
    guesses_[row - 1][position - 1] = color;
    emit guessChanged(row, position);
}

void GameModel::setNote(int position, TColor color)
{
    notes_[position - 1] = color;
    emit noteChanged(position);
}

GameModel::Outcome GameModel::checkRow()
{
    const int row = row_;
    moveOn();
    verdicts_[row - 1] = judgeRow(guesses_[row - 1], code_);
    ++rowsChecked_;
    emit rowJudged(row);
    if (std::ranges::count(verdicts_[row - 1], clLime) == CodeLength) {
        outcome_ = Outcome::Won;
        winningRow_ = row;
    } else if (row_ > RowCount) {
        outcome_ = Outcome::Lost;
    }
    if (outcome_ != Outcome::Running)
        emit decided(outcome_, row);
    return outcome_;
}

void GameModel::revealCode()
{
    for (int position = 1; position <= CodeLength; ++position)
        setNote(position, code(position));
}

void GameModel::close()
{
    closed_ = true;
    emit rowCounterChanged();
}

void GameModel::revealPosition(int position)
{
    revealed_[position - 1] = code(position);
    emit positionRevealed(position);
}

void GameModel::skipRow()
{
    moveOn();
}

void GameModel::moveOn()
{
    ++row_;
    emit rowCounterChanged();
}
