#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTranslator>

// The languages the game speaks, each named by its code: German ("de"), the language its texts are written in, and
// every translation built into it ("en").

// German first, then the translations.
QStringList shippedLanguages();

// The language to speak: the player's `chosen` one when the game has it (empty for the system's); otherwise the first
// of the system's UI languages that the game has. German, the game's own, for "C" and for languages it lacks.
QString gameLanguage(const QString& chosen, const QStringList& systemLanguages = QLocale::system().uiLanguages());

// The language's name in that language itself, as a speaker looks for it in a list: "Deutsch", "English".
QString languageName(const QString& language);

// The game's texts and Qt's own in one language. Installed, it is what tr() speaks and every window hears of the
// change; it leaves the application when it goes.
class Translation {
public:
    explicit Translation(const QString& language);
    Translation(const Translation&) = delete;
    Translation& operator=(const Translation&) = delete;

    const QString& language() const { return language_; }
    // One of the game's texts in this language, before the application exists to translate it.
    QString text(const char* context, const char* source) const;
    // Needs the application.
    void install();

private:
    QString language_;
    QTranslator game_;
    QTranslator qt_;
};
