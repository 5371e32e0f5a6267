#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The stored high-score list: up to ten string values "1" to "10", the rank in decimal, under one
// key (the store's highScoreKey()). Each holds the player's name, "}", and the winning row in
// decimal, so Anna winning in row 5 is stored as Anna}5. Names may contain "}" themselves.

inline constexpr int MaxHighScores = 10;

QString rankValueName(int rank);

// The part of text after the last ch; empty when ch is last or does not occur at all.
QString TextAfterLast(const QString& text, QChar ch);

// The score of a stored entry as text: what follows its last "}".
QString scoreText(const QString& entry);
// The name of a stored entry: what precedes its first "}", or the whole entry without one.
QString nameText(const QString& entry);
QString entryText(const QString& name, int score);

// The score of a stored entry as a number. Throws GameError when its score text is no decimal integer.
int storedScore(const QString& entry);
// The rank a new entry with this score takes in a list ranked best first, or none when the list is
// full of entries that are better or just as good: a tie goes below the entries it ties with.
// Throws as storedScore does for the entries it has to compare.
std::optional<int> rankOf(const QStringList& entries, int score);
