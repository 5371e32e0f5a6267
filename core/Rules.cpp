#include "Rules.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// Box numbers by row (outer) and column (inner), left to right.
constexpr int BoxColumns[RowCount][CodeLength] = {
    {2, 1, 4, 3},     {5, 7, 8, 6},     {9, 10, 12, 11},  {13, 16, 14, 15}, {17, 18, 20, 19},
    {24, 22, 21, 23}, {25, 28, 26, 27}, {29, 31, 32, 30}, {36, 34, 35, 33},
};

} // namespace

TColor paletteColor(int index)
{
    static constexpr TColor palette[PaletteSize] = {clRed, clBlue, clYellow, clLime, clFuchsia};
    return palette[index - 1];
}

Row judgeRow(const Row& guess, const Row& code)
{
    Row verdict;
    verdict.fill(clRed);
    std::array<bool, CodeLength> consumed {};
    for (int k = 0; k < CodeLength; ++k) {
        if (guess[k] == code[k]) {
            verdict[k] = clLime;
            consumed[k] = true;
        }
    }
    // A circle already in its right place takes no part here, and each circle may claim at most
    // one other position of its colour, so every code position is counted once.
    for (int k = 0; k < CodeLength; ++k) {
        if (verdict[k] == clLime)
            continue;
        for (int i = 0; i < CodeLength; ++i) {
            if (!consumed[i] && guess[k] == code[i]) {
                verdict[k] = clYellow;
                consumed[i] = true;
                break;
            }
        }
    }
    return verdict;
}

int firstCircleOfRow(int row)
{
    return CodeLength * (row - 1) + 1;
}

int boxInColumn(int row, int column)
{
    return BoxColumns[row - 1][column - 1];
}

QString rowCaption(int rowCounter)
{
    return QCoreApplication::translate("Rules", "Aktuelle Zeile: %1").arg(rowCounter);
}
