#pragma once

#include <QString>

// The stored high-score list: up to ten string values "1" to "10", the rank in decimal, under one
// key. Each holds the player's name, "}", and the winning row in decimal, so Anna winning in row 5
// is stored as Anna}5. Names may contain "}" themselves.

inline constexpr int MaxHighScores = 10;

QString highScoreKey();
QString rankValueName(int rank);

// The part of text after the last ch; empty when ch is last or does not occur at all.
QString TextAfterLast(const QString& text, QChar ch);

// The score of a stored entry as text: what follows its last "}".
QString scoreText(const QString& entry);
// The name of a stored entry: what precedes its first "}", or the whole entry without one.
QString nameText(const QString& entry);
QString entryText(const QString& name, int score);
