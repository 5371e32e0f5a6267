#pragma once

#include <QApplication>
#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

// What the program says and the status it ends with before any window exists. Status 0 goes to
// standard output, anything else is an error for standard error.
struct EarlyAnswer {
    int exitStatus = 0;
    QString text;
};

class Translation;

// Environment variables by name, as the checks before start-up read them.
using Environment = QHash<QString, QString>;

// The answer to --help and --version, the error for a command line the game does not understand (status 2) or for a
// start with no display to show the game on (status 1), in the language given; nothing when the game may start.
// Needs no application object.
std::optional<EarlyAnswer> earlyAnswer(const QStringList& arguments, const Environment& environment,
                                       const Translation& language);

// The game named by --spiel N or --spiel=N on a command line that earlyAnswer() lets start, 0 where none is named.
int firstGameNumber(const QStringList& arguments);

// The command line without Qt's own options and their values, which QApplication takes out when it is constructed:
// what is left is the game's to read.
QStringList withoutQtOptions(const QStringList& arguments);

// earlyAnswer() for this process: prints the answer and gives the status to end with.
std::optional<int> answerBeforeStart(int argc, char* argv[], const Translation& language);

// Constructs the application. Where Qt finds no platform plugin it can start, this says so in the language given
// on standard error and ends the process with status 1.
std::unique_ptr<QApplication> startApplication(int& argc, char* argv[], const Translation& language);
