#include "Language.h"

#include "GameTextContexts.h"

#include <QCoreApplication>
#include <QDir>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QTextLayout>

#include <algorithm>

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

// Whether some territory writes the language in another script than the locale's, as Taiwan writes Chinese in
// Traditional characters: then a translation for one territory is one for the script it writes.
bool territoriesDifferInScript(const QLocale& locale)
{
    const QList<QLocale> variants =
        QLocale::matchingLocales(locale.language(), QLocale::AnyScript, QLocale::AnyTerritory);
    return std::ranges::any_of(variants, [&](const QLocale& variant) {
        return QLocale(locale.language(), variant.territory()).script() != locale.script();
    });
}

// How closely a translation serves one of the system's languages: not at all (0), as one of its language (1), of its
// script (2) or of its very territory (3). A language asked for alone stands for its likeliest territory: "pt" for
// Brazil's Portuguese, "zh" for China's Chinese.
int closeness(const QString& translation, const QLocale& wanted)
{
    const QLocale offered(translation);
    if (offered.language() != wanted.language())
        return 0;
    if (!translation.contains(u'_'))
        return 1;
    if (offered.script() != wanted.script())
        return 0;
    if (offered.territory() == wanted.territory())
        return 3;
    return territoriesDifferInScript(offered) ? 2 : 0;
}

// In English, as Qt names languages, with the variant a translation named with a territory is for: its script where
// territories differ in script, otherwise its territory.
QString englishName(const QString& language)
{
    const QLocale locale(language);
    const QString name = QLocale::languageToString(locale.language());
    if (!language.contains(u'_'))
        return name;
    // Qt's "Simplified Han" is "Simplified" beside "Chinese".
    const QString variant = territoriesDifferInScript(locale)
        ? QLocale::scriptToString(locale.script()).section(u' ', 0, 0)
        : QLocale::territoryToString(locale.territory());
    return name + QStringLiteral(" (") + variant + u')';
}

} // namespace

QStringList shippedLanguages()
{
    QStringList languages {German};
    // Picked by hand: a name filter is a regular expression to Qt, whose library start-up would load for this alone.
    const QStringList files = QDir(GameTexts).entryList(QDir::Files, QDir::Name);
    for (const QString& file : files) {
        if (file.startsWith(GameTextsPrefix) && file.endsWith(u".qm"))
            languages += file.sliced(GameTextsPrefix.size()).chopped(3);
    }
    return languages;
}

QString gameLanguage(const QString& chosen, const QStringList& systemLanguages)
{
    const QStringList shipped = shippedLanguages();
    return shipped.contains(chosen) ? chosen : matchingLanguage(systemLanguages, shipped);
}

QString matchingLanguage(const QStringList& systemLanguages, const QStringList& shipped)
{
    for (const QString& name : systemLanguages) {
        const QLocale wanted(name);
        // "C" and "POSIX" ask for no language at all.
        if (wanted.language() == QLocale::C)
            break;
        const auto closest = std::ranges::max_element(
            shipped, {}, [&](const QString& translation) { return closeness(translation, wanted); });
        if (closest != shipped.end() && closeness(*closest, wanted) > 0)
            return *closest;
    }
    return German;
}

bool fontsDraw(const QString& text)
{
    QTextLayout layout(text, QGuiApplication::font());
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    // Glyph 0 is a font's box for a character it lacks.
    const QList<QGlyphRun> runs = layout.glyphRuns();
    return std::ranges::none_of(runs, [](const QGlyphRun& run) { return run.glyphIndexes().contains(0); });
}

QString languageName(const QString& language, const std::function<bool(const QString&)>& drawable)
{
    QTranslator translator;
    const QString translated =
        loadGameTexts(translator, language) ? translator.translate("Language", OwnName) : QString();
    const QString name = translated.isEmpty() ? QString::fromUtf8(OwnName) : translated;
    return drawable(name) ? name : englishName(language);
}

QtTexts::QtTexts(const QString& language)
    : language_(language)
{
}

QString QtTexts::translate(const char* context, const char* source, const char* disambiguation, int n) const
{
    const std::string_view contextName = context ? context : "";
    // What Qt's catalogue would answer, as each language's own locale data has it.
    if (contextName == "QGuiApplication" && qstrcmp(source, "QT_LAYOUT_DIRECTION") == 0)
        return QLocale(language_).textDirection() == Qt::RightToLeft ? QStringLiteral("RTL") : QStringLiteral("LTR");
    if (std::ranges::binary_search(GameTextContexts, contextName))
        return {};
    std::call_once(read_, [this] {
        // Without a catalogue of the language, Qt's texts stay as Qt writes them, in English.
        [[maybe_unused]] const bool read = catalogue_.load(QStringLiteral("qtbase_") + language_, qtTexts());
    });
    return catalogue_.translate(context, source, disambiguation, n);
}

Translation::Translation(const QString& language)
    : language_(language)
    , qt_(language)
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
    QCoreApplication::installTranslator(&qt_);
    if (!game_.isEmpty())
        QCoreApplication::installTranslator(&game_);
}
