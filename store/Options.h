#pragma once

#include <QString>

// The player's choices that outlive a run, kept in the high-score list's store under a key of their
// own. A store that cannot be read or written keeps the defaults, or the choice for this run only,
// without a word: a choice is not worth an error message.
bool storedSymbolsShown();
void storeSymbolsShown(bool shown);
// The language's code; empty, and nothing stored, for the system's.
QString storedLanguage();
void storeLanguage(const QString& language);
