/*
 * Turns the game model into the coach's lines. For each checked or hinted row it rebuilds the
 * clues known up to that row and states how many codes remain possible. While the game runs it
 * adds a line on the active row, and once the game is over a per-row review follows. Every count,
 * contradiction and review figure derives from cluesBefore, which gathers checked rows' guesses
 * and scores and revealed hint colours from the rows before a given one.
 */
#include "CoachReport.h"

#include "GameModel.h"
#include "Symbols.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// Gives the free functions a translation context named Coach, so Coach::tr works outside any
// QObject.
struct Coach {
    Q_DECLARE_TR_FUNCTIONS(Coach)
};

// Counts the row's verdicts by kind: RightPlace, WrongPlace, WrongColour, RightPlace give 2 in the
// right place and 1 in the wrong place.
Score scoreOfRow(const GameModel& game, int row)
{
    Score score;
    for (int position = 1; position <= CodeLength; ++position) {
        score.rightPlace += game.verdict(row, position) == Verdict::RightPlace;
        score.wrongPlace += game.verdict(row, position) == Verdict::WrongPlace;
    }
    return score;
}

// A guess is full when no position is Colour::None; only full guesses are tested against the
// clues.
bool isFull(const Code& guess)
{
    return std::ranges::find(guess, Colour::None) == guess.end();
}

QString contradictionLine(const Contradiction& why)
{
    // A contradiction is one of two kinds: an earlier row that would have scored differently, or a
    // hint that revealed another colour at a position.
    if (const auto* row = std::get_if<RowContradiction>(&why)) {
        return Coach::tr("Diese Reihe kann nicht der Code sein: Zeile %1 hätte dann %2 × grün und %3 × gelb bekommen, "
                         "nicht %4 × grün und %5 × gelb.")
            .arg(row->row)
            .arg(row->wouldHaveScored.rightPlace)
            .arg(row->wouldHaveScored.wrongPlace)
            .arg(row->scored.rightPlace)
            .arg(row->scored.wrongPlace);
    }
    const auto& hint = std::get<HintContradiction>(why);
    return Coach::tr("Diese Reihe kann nicht der Code sein: Der Hinweis hat an Stelle %1 %2 gezeigt.")
        .arg(hint.position)
        .arg(colourName(hint.revealed));
}

QString yesOrNo(bool yes)
{
    return yes ? Coach::tr("ja") : Coach::tr("nein");
}

// One line per checked row: the codes possible before and after it, whether it could have been the code, the most
// codes its verdict could have left, and the same for the best row there was.
QStringList review(const GameModel& game)
{
    QStringList lines {Coach::tr("Rückblick")};
    for (int row = 1; row <= RowCount; ++row) {
        if (!game.isChecked(row))
            continue;
        const Clues before = cluesBefore(game, row);
        const std::vector<Code> possible = possibleCodes(before);
        const Code& guess = game.guess(row);
        const bool solved = game.outcome() == GameModel::Outcome::Won && game.winningRow() == row;
        // For the winning row the count after it is replaced by "gelöst"; otherwise it counts the
        // codes left once this row's own clues are included, via cluesBefore(row + 1).
        const QString after =
            solved ? Coach::tr("gelöst") : QString::number(possibleCodes(cluesBefore(game, row + 1)).size());
        lines << Coach::tr("Zeile %1: vorher %2, danach %3, konnte der Code sein: %4, schlimmstenfalls %5, bester Zug "
                           "schlimmstenfalls %6")
                     .arg(row)
                     .arg(possible.size())
                     .arg(after, yesOrNo(isFull(guess) && !contradiction(guess, before)))
                     .arg(worstCase(guess, possible))
                     .arg(bestWorstCase(possible));
    }
    lines << Coach::tr("Mit bestem Spiel ist jedes Spiel in höchstens 5 Zeilen gelöst.");
    return lines;
}

} // namespace

Clues cluesBefore(const GameModel& game, int row)
{
    Clues clues;
    // Rows are taken strictly before row, capped at RowCount, so cluesBefore(game, RowCount + 1)
    // uses every row. A hintedPosition of 0 means the row had no hint; a non-zero one fixes the
    // code's colour at that position.
    for (int earlier = 1; earlier < row && earlier <= RowCount; ++earlier) {
        if (game.isChecked(earlier))
            clues.rows.push_back({earlier, game.guess(earlier), scoreOfRow(game, earlier)});
        if (const int position = game.hintedPosition(earlier))
            clues.revealed[position - 1] = game.code(position);
    }
    return clues;
}

RowFit activeRowFit(const GameModel& game)
{
    const Code& guess = game.guess(game.rowCounter());
    if (!isFull(guess))
        return RowFit::NotFull;
    // The guess is tested only against clues from earlier rows, never against its own row.
    return contradiction(guess, cluesBefore(game, game.rowCounter())) ? RowFit::CannotBeTheCode : RowFit::CanBeTheCode;
}

QString activeRowLine(const GameModel& game)
{
    switch (activeRowFit(game)) {
    case RowFit::NotFull:
        return Coach::tr("Diese Reihe ist noch nicht voll.");
    case RowFit::CanBeTheCode:
        return Coach::tr("Diese Reihe kann der Code sein.");
    case RowFit::CannotBeTheCode:
        break;
    }
    const int row = game.rowCounter();
    // Reached only when activeRowFit found a contradiction for this same guess and these same
    // clues, so there is one to dereference.
    return contradictionLine(*contradiction(game.guess(row), cluesBefore(game, row)));
}

QString strictRefusal(const GameModel& game)
{
    // The refusal is the strict-mode rule followed by the active row's own line.
    return Coach::tr("Im strengen Modus muss jede Reihe der Code sein können.") + u' ' + activeRowLine(game);
}

QStringList coachLines(const GameModel& game)
{
    // The first line counts all CodeCount codes, before any clue is known.
    QStringList lines {Coach::tr("%n Codes sind möglich.", nullptr, CodeCount)};
    // German says "1 möglicher Code" but "81 mögliche Codes", which one source text with %n cannot say both.
    for (int row = 1; row <= RowCount; ++row) {
        // A row with neither a check nor a hint adds no line.
        if (!game.isChecked(row) && !game.hintedPosition(row))
            continue;
        // Counts the codes possible with the clues up to and including this row.
        const int left = int(possibleCodes(cluesBefore(game, row + 1)).size());
        if (!game.isChecked(row)) {
            lines << (left == 1 ? Coach::tr("Nach dem Hinweis: noch 1 möglicher Code.")
                                : Coach::tr("Nach dem Hinweis: noch %n mögliche Codes.", nullptr, left));
        } else {
            lines << (left == 1 ? Coach::tr("Nach Zeile %1: noch 1 möglicher Code.")
                                : Coach::tr("Nach Zeile %1: noch %n mögliche Codes.", nullptr, left))
                         .arg(row);
        }
    }
    // Once the game is no longer running, the review is appended instead of the active-row line.
    if (!game.isRunning())
        return lines + review(game);
    // The active-row line appears only while the counter names an active row.
    if (game.isActiveRow(game.rowCounter()))
        lines << activeRowLine(game);
    return lines;
}
