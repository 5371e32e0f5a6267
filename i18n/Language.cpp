#include "Language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>

namespace {

const QString German = QStringLiteral("de");
// Where qt_add_translations puts the game's .qm files among the program's resources.
const QString GameTexts = QStringLiteral(":/i18n");
const QString GameTextsPrefix = QStringLiteral("tupfolino_");

//: The name of your language, written in it, as the menu "Language" lists it beside the others.
const char* const OwnName = QT_TRANSLATE_NOOP("Language", "Deutsch");

bool loadGameTexts(QTranslator& translator, const QString& language)
{
    return language != German && translator.load(GameTextsPrefix + language, GameTexts);
}

// Qt's own texts, such as the name field's context menu: in Qt's folder, or beside the program on Windows, where the
// game brings its own Qt.
QString qtTexts()
{
#if defined(Q_OS_WIN)
    return QCoreApplication::applicationDirPath() + QStringLiteral("/translations");
#else
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
#endif
}

} // namespace

QStringList shippedLanguages()
{
    QStringList languages {German};
    const QStringList files =
        QDir(GameTexts).entryList({GameTextsPrefix + QStringLiteral("*.qm")}, QDir::Files, QDir::Name);
    for (const QString& file : files)
        languages += file.sliced(GameTextsPrefix.size()).chopped(3);
    return languages;
}

QString gameLanguage(const QString& chosen, const QStringList& systemLanguages)
{
    const QStringList shipped = shippedLanguages();
    if (shipped.contains(chosen))
        return chosen;
    for (const QString& name : systemLanguages) {
        const QLocale::Language language = QLocale(name).language();
        // "C" and "POSIX" ask for no language at all.
        if (language == QLocale::C)
            break;
        const QString code = QLocale::languageToCode(language);
        if (shipped.contains(code))
            return code;
    }
    return German;
}

QString languageName(const QString& language)
{
    QTranslator translator;
    const QString name = loadGameTexts(translator, language) ? translator.translate("Language", OwnName) : QString();
    return name.isEmpty() ? QString::fromUtf8(OwnName) : name;
}

Translation::Translation(const QString& language)
    : language_(language)
{
    loadGameTexts(game_, language);
}

QString Translation::text(const char* context, const char* source) const
{
    const QString translated = game_.translate(context, source);
    return translated.isEmpty() ? QString::fromUtf8(source) : translated;
}

void Translation::install()
{
    if (qt_.load(QStringLiteral("qtbase_") + language_, qtTexts()))
        QCoreApplication::installTranslator(&qt_);
    if (!game_.isEmpty())
        QCoreApplication::installTranslator(&game_);
}
