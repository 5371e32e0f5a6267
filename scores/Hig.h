#pragma once

#include "ScoreList.h"

#include <QDialog>

#include <bitset>

class Dialogs;
class HighScoreList;
class QShowEvent;

// The high-score window: the stored list as a table of ten ranks with name and score, read afresh
// each time the window becomes visible.
class TForm1 : public QDialog {
    Q_OBJECT
public:
    TForm1(Dialogs& dialogs, const HighScoreList& highScores);

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Each showing by the game: reads the list afresh into the table.
    void FormShow();
    // The close button.
    void BitBtn1Click();

    Dialogs& dialogs_;
    const HighScoreList& highScores_;
    // The ranks an entry of the list has been shown in, by rank - 1; the others say that nobody holds them.
    std::bitset<MaxHighScores> shownRanks_;
};
