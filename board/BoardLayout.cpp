#include "BoardLayout.h"

#include "Rules.h"

namespace {

// Box numbers by row (outer) and column (inner), left to right.
constexpr int BoxColumns[RowCount][CodeLength] = {
    {2, 1, 4, 3},     {5, 7, 8, 6},     {9, 10, 12, 11},  {13, 16, 14, 15}, {17, 18, 20, 19},
    {24, 22, 21, 23}, {25, 28, 26, 27}, {29, 31, 32, 30}, {36, 34, 35, 33},
};

// The verdict boxes stand in four columns, whatever their order within a row.
constexpr int BoxColumnLefts[CodeLength] = {199, 223, 247, 271};

} // namespace

int rowOfCircle(int n)
{
    return (n - 1) / CodeLength + 1;
}

int positionOfCircle(int n)
{
    return (n - 1) % CodeLength + 1;
}

int firstCircleOfRow(int row)
{
    return CodeLength * (row - 1) + 1;
}

int circleAt(int row, int position)
{
    return firstCircleOfRow(row) + position - 1;
}

int boxInColumn(int row, int column)
{
    return BoxColumns[row - 1][column - 1];
}

int boxColumnLeft(int row, int column)
{
    // The fourth row's third box sits one pixel to the right of its column.
    return BoxColumnLefts[column - 1] + (row == 4 && column == 3 ? 1 : 0);
}
