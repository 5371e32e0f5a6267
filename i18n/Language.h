#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTranslator>

#include <functional>
#include <mutex>

// The languages the game speaks, each named by its code: German ("de"), the language its texts are written in, and
// every translation built into it, named as its file ("en", "zh_CN").

// German first, then the translations in the order of their names.
QStringList shippedLanguages();

// The language to speak: the player's `chosen` one when the game has it (empty for the system's); otherwise the one
// matchingLanguage() finds among those it has.
QString gameLanguage(const QString& chosen, const QStringList& systemLanguages = QLocale::system().uiLanguages());

// The one of the `shipped` languages that serves the first of the system's UI languages any of them serves; German,
// the game's own, for "C" and where none serves. A translation named by its language alone ("fr") serves every
// variant of that language, French of Canada too. One named with a territory ("pt_BR") serves that territory's
// variant and the language asked for without a territory ("pt"), not Portugal's; but where territories write the
// language in different scripts, it serves every territory that writes its script: "zh_CN" serves Simplified Chinese
// in China, Singapore or as "zh_Hans", not the Traditional of Taiwan or Hong Kong. Of two that serve, the one named
// the closer.
QString matchingLanguage(const QStringList& systemLanguages, const QStringList& shipped);

// Whether the fonts at hand draw every character of a text, in the application's font or one Qt falls back to.
// Needs the application.
bool fontsDraw(const QString& text);

// The language's name in that language itself, as a speaker looks for it in a list: "Deutsch", "English", "简体中文";
// in English where the fonts cannot draw it, so that the list never shows boxes: "Chinese (Simplified)".
QString languageName(const QString& language, const std::function<bool(const QString&)>& drawable = fontsDraw);

// Qt's own texts in one language, such as the name field's context menu, from Qt's catalogue of it. The catalogue is
// read when Qt first asks for one of its texts: a German game's own texts pass through here too, and Qt asks for the
// layout direction whenever a translation comes or goes, but neither needs it.
class QtTexts : public QTranslator {
public:
    explicit QtTexts(const QString& language);

    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* disambiguation = nullptr,
                      int n = -1) const override;

private:
    QString language_;
    mutable std::once_flag read_;
    mutable QTranslator catalogue_;
};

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
    QtTexts qt_;
};
