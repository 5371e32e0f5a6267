#pragma once

#include "Statistics.h"

#include <QList>
#include <QString>

#include <functional>
#include <utility>

// The record as the store keeps it: each count a decimal string value under its own name, Gewonnen, Verloren,
// Abgebrochen, Serie, BesteSerie, Zeile1 to Zeile9, Tagesserie, BesteTagesserie, LetztesTagesraetsel, listed in that
// order.
using StoredValues = QList<std::pair<QString, QString>>;
StoredValues storedValues(const Statistics& statistics);
// The record from what the store holds under each of those names. A value that is missing or no decimal count
// from 0 to LargestCount reads as 0, and only that one.
Statistics statisticsFrom(const std::function<QString(const QString& name)>& storedValue);
