#include "Rules.h"

#include <QCoreApplication>

#include <algorithm>

Verdicts judgeRow(const Code& guess, const Code& code)
{
    Verdicts verdict;
    verdict.fill(Verdict::WrongColour);
    std::array<bool, CodeLength> consumed {};
    for (int k = 0; k < CodeLength; ++k) {
        if (guess[k] == code[k]) {
            verdict[k] = Verdict::RightPlace;
            consumed[k] = true;
        }
    }
    // A circle already in its right place takes no part here, and each circle may claim at most
    // one other position of its colour, so every code position is counted once.
    for (int k = 0; k < CodeLength; ++k) {
        if (verdict[k] == Verdict::RightPlace)
            continue;
        for (int i = 0; i < CodeLength; ++i) {
            if (!consumed[i] && guess[k] == code[i]) {
                verdict[k] = Verdict::WrongPlace;
                consumed[i] = true;
                break;
            }
        }
    }
    return verdict;
}

QString rowCaption(int rowCounter)
{
    return QCoreApplication::translate("Rules", "Aktuelle Zeile: %1").arg(rowCounter);
}
