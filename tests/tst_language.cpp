#include "Game.h"
#include "LanguageRows.h"
#include "Reference.h"

#include "Hilfe.h"
#include "Info.h"
#include "Language.h"
#include "Statistik.h"

#include <QAbstractButton>
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

using namespace Qt::StringLiterals;

namespace {

const QString German = u"de"_s;
const QString English = u"en"_s;

QStringList translationFiles()
{
    return QString::fromUtf8(TUPFOLINO_TRANSLATIONS).split(u'|');
}

// One text of a translation file.
struct Message {
    QString context;
    bool numerus = false;
    QString source;
    QString type; // "unfinished", "vanished", "obsolete" or empty
    QStringList translations; // one, or one per plural form
};

QList<Message> readTranslationFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    QXmlStreamReader xml(&file);
    QList<Message> messages;
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"message") {
            messages.append({context, xml.attributes().value(u"numerus"_s) == u"yes", {}, {}, {}});
        } else if (xml.name() == u"source") {
            messages.last().source = xml.readElementText();
        } else if (xml.name() == u"translation") {
            messages.last().type = xml.attributes().value(u"type"_s).toString();
            // A text with plural forms has them in elements of their own.
            if (!messages.last().numerus)
                messages.last().translations << xml.readElementText();
        } else if (xml.name() == u"numerusform") {
            messages.last().translations << xml.readElementText();
        }
    }
    if (xml.hasError())
        qFatal("%s: %s", qPrintable(path), qPrintable(xml.errorString()));
    return messages;
}

// The messages of a language's file; German's are the source texts, the same in every file.
QList<Message> messagesOf(const QString& language)
{
    const QStringList files = translationFiles();
    const auto file = std::ranges::find_if(files, [&](const QString& path) {
        return language == German || QFileInfo(path).fileName() == u"tupfolino_"_s + language + u".ts"_s;
    });
    if (file == files.end())
        qFatal("no translation file for %s", qPrintable(language));
    return readTranslationFile(*file);
}

// One text as the language's file says it: the first in `context` whose German source begins with `beginning`.
QString said(const QString& language, const QString& context, const QString& beginning)
{
    const QList<Message> messages = messagesOf(language);
    const auto message = std::ranges::find_if(messages, [&](const Message& each) {
        return each.context == context && each.source.startsWith(beginning) && !each.translations.isEmpty();
    });
    if (message == messages.end())
        qFatal("no text \"%s\" in %s", qPrintable(beginning), qPrintable(language));
    return language == German ? message->source : message->translations.first();
}

// The language when the game has it, German otherwise: for a translation still to come.
QString shippedOrGerman(const QString& language)
{
    return shippedLanguages().contains(language) ? language : German;
}

const QRegularExpression Placeholder(u"%(n|L?\\d+)"_s);

// %1 to %99 and %n as Qt fills them in, each as often as it comes.
QStringList placeholders(const QString& text)
{
    QStringList found;
    for (const QRegularExpressionMatch& match : Placeholder.globalMatch(text))
        found << match.captured();
    found.sort();
    return found;
}

bool hasLetters(const QString& text)
{
    static const QRegularExpression letter(u"\\p{L}"_s);
    return text.contains(letter);
}

// Every text a language may show, as its own file says it, each %1 or %n standing for any text. A shown text is known
// when it is one of them and every part filled in that holds a word is known too, so that a German colour name in an
// English sentence is caught.
class Phrasebook {
public:
    explicit Phrasebook(const QString& language)
    {
        for (const Message& message : messagesOf(language)) {
            for (const QString& phrase : language == German ? QStringList {message.source} : message.translations) {
                QStringList pieces;
                for (const QString& piece : phrase.split(Placeholder))
                    pieces << QRegularExpression::escape(piece);
                phrases_.append(QRegularExpression(QRegularExpression::anchoredPattern(pieces.join(u"(.*)"_s)),
                                                   QRegularExpression::DotMatchesEverythingOption));
            }
        }
    }

    bool knows(const QString& text) const
    {
        return std::ranges::any_of(phrases_, [&](const QRegularExpression& phrase) {
            const QRegularExpressionMatch match = phrase.match(text);
            if (!match.hasMatch())
                return false;
            for (int part = 1; part <= match.lastCapturedIndex(); ++part) {
                if (hasLetters(match.captured(part)) && !knows(match.captured(part)))
                    return false;
            }
            return true;
        });
    }

private:
    QList<QRegularExpression> phrases_;
};

// What the player can read or hear of the windows: captions, labels, buttons, menus, tooltips and what a screen
// reader says.
QStringList shownTexts(const QList<QWidget*>& windows)
{
    QStringList texts;
    for (QWidget* window : windows) {
        texts << window->windowTitle();
        QList<QWidget*> widgets = window->findChildren<QWidget*>();
        widgets << window;
        for (QWidget* widget : widgets) {
            if (const auto* label = qobject_cast<QLabel*>(widget))
                texts << label->text();
            if (const auto* button = qobject_cast<QAbstractButton*>(widget))
                texts << button->text();
            if (const auto* menu = qobject_cast<QMenu*>(widget))
                texts << menu->title();
            texts << widget->toolTip() << widget->accessibleName() << widget->accessibleDescription();
        }
        for (QWidget* widget : widgets) {
            for (const QAction* action : widget->actions())
                texts << action->text();
        }
    }
    return texts;
}

// What the dialogs said, without the double's own words.
QStringList saidTexts(const QStringList& journal)
{
    QStringList texts;
    for (const QString& entry : journal) {
        const QString kind = entry.section(u": "_s, 0, 0);
        const QString text = entry.section(u": "_s, 1);
        if (kind == u"prompt")
            texts << text.split(u" | "_s);
        else if (kind == u"message" || kind == u"question" || kind == u"confirmation" || kind == u"error")
            texts << text;
    }
    return texts;
}

// The texts that are no language's: the game's name, and each language's own name in the language menu.
QStringList names()
{
    QStringList names {u"Tupfolino"_s};
    for (const QString& language : shippedLanguages())
        names << languageName(language);
    return names;
}

// Texts the phrasebook does not know, each once.
QStringList unknownTexts(const QStringList& texts, const QString& language)
{
    const Phrasebook phrasebook(language);
    const QStringList allowed = names();
    QStringList unknown;
    for (const QString& text : texts) {
        if (hasLetters(text) && !allowed.contains(text) && !phrasebook.knows(text) && !unknown.contains(text))
            unknown << text;
    }
    return unknown;
}

QList<QWidget*> gameWindows(Game& game)
{
    GameApplication& app = game.app();
    return {&game.board(), &game.hint(), &game.highScores(), &app.Statistik(), &app.Infof(), &app.Hilf()};
}

void showAll(const QList<QWidget*>& windows)
{
    for (QWidget* window : windows)
        window->show();
}

void clickHint(Game& game, int position)
{
    static const char* circles[] = {"Shape1", "Shape4", "Shape3", "Shape2"};
    QTest::mouseClick(&component<TShape>(game.hint(), QLatin1String(circles[position - 1])), Qt::LeftButton);
}

void checkWrongRow(Game& game)
{
    game.paintRow(game.counter(), {"Fuchsia", "Fuchsia", "Fuchsia", "Fuchsia"});
    game.check();
}

// Everything the game says in a run: a refused circle and hint, checked rows, a bought hint, a loss, a check after
// the end, a new game, a win with its entry and its result shared, a game number refused, the day's puzzle, the
// statistics' question and the list read afresh. Gives the shared result.
QString playEverything(Game& game)
{
    showAll(gameWindows(game));
    game.click(u"p5"_s);
    checkWrongRow(game);
    clickHint(game, 1);
    while (game.counter() < 7)
        checkWrongRow(game);
    clickHint(game, 2);
    while (game.counter() <= RowCount)
        checkWrongRow(game);
    game.check();

    game.queueCode({1, 2, 3, 4});
    game.menu("ns");
    game.paintRow(1, {"red", "blue", "Yellow", "Green"});
    game.check();
    game.menu("ErgebnisKopieren1");
    const QString shared = QGuiApplication::clipboard()->text();
    game.dialogs.promptReplies = {u"x"_s};
    game.menu("SpielNummer1");
    game.menu("Tagesraetsel1");

    game.dialogs.answers = {Dialogs::Answer::No};
    QTest::mouseClick(&component<QPushButton>(game.app().Statistik(), u"ResetButton"_s), Qt::LeftButton);
    game.highScores().hide();
    game.highScores().show();
    return shared;
}

QString helpAnswer(const QString& lang, const QString& languages, const QString& chosen)
{
    QTemporaryDir config;
    if (!chosen.isEmpty()) {
        QDir(config.path()).mkpath(u"Quorvant"_s);
        QFile store(config.filePath(u"Quorvant/Tupfolino.conf"_s));
        if (!store.open(QIODevice::WriteOnly))
            return {};
        store.write("[Optionen]\nSprache=" + chosen.toUtf8() + '\n');
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"})
        environment.remove(QString::fromLatin1(variable));
    environment.insert(u"LANG"_s, lang);
    if (!languages.isEmpty())
        environment.insert(u"LANGUAGE"_s, languages);
    environment.insert(u"XDG_CONFIG_HOME"_s, config.path());
    QProcess game;
    game.setProcessEnvironment(environment);
    game.start(QStringLiteral(DERIZI), {u"--help"_s});
    if (!game.waitForFinished(10000))
        return {};
    return QString::fromLocal8Bit(game.readAllStandardOutput());
}

} // namespace

class TestLanguage : public QObject {
    Q_OBJECT
private slots:
    void translationFilesAreComplete_data()
    {
        QTest::addColumn<QString>("file");
        for (const QString& file : translationFiles())
            QTest::newRow(qPrintable(QFileInfo(file).fileName())) << file;
    }

    // A text left unfinished would show German in the middle of another language; a lost %1 would drop a number.
    void translationFilesAreComplete()
    {
        QFETCH(QString, file);
        const QList<Message> messages = readTranslationFile(file);
        QVERIFY(messages.size() > 100);
        for (const Message& message : messages) {
            const QString where = message.context + u": "_s + message.source;
            QVERIFY2(message.type.isEmpty(), qPrintable(message.type + u" "_s + where));
            QVERIFY2(!message.translations.isEmpty(), qPrintable(where));
            for (const QString& translation : message.translations) {
                QVERIFY2(!translation.isEmpty(), qPrintable(where));
                QVERIFY2(placeholders(translation) == placeholders(message.source),
                         qPrintable(where + u" -> "_s + translation));
            }
        }
    }

    void translationFilesFollowTheCode_data() { translationFilesAreComplete_data(); }

    // Every text of the code is in each file and no other: what update_translations would write is what is there.
    void translationFilesFollowTheCode()
    {
        QFETCH(QString, file);
        QTemporaryDir folder;
        const QString copy = folder.filePath(QFileInfo(file).fileName());
        QVERIFY(QFile::copy(file, copy));
        QProcess lupdate;
        lupdate.start(QStringLiteral(TUPFOLINO_LUPDATE),
                      QString::fromUtf8(TUPFOLINO_LUPDATE_OPTIONS).split(u'|')
                          + QStringList {u"@"_s + QStringLiteral(TUPFOLINO_TRANSLATED_SOURCES), u"-ts"_s, copy});
        QVERIFY(lupdate.waitForFinished(60000));
        QCOMPARE(lupdate.exitCode(), 0);
        QFile original(file);
        QFile updated(copy);
        QVERIFY(original.open(QIODevice::ReadOnly) && updated.open(QIODevice::ReadOnly));
        QVERIFY2(updated.readAll() == original.readAll(),
                 "the file differs from what `cmake --build <build> --target update_translations` makes of the code");
    }

    void languageFollowsSystemAndChoice_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("languages"); // LANGUAGE, a list of fallbacks
        QTest::addColumn<QString>("chosen"); // the stored Sprache; empty when none
        QTest::addColumn<QString>("speaks");

        QTest::newRow("de_DE") << "de_DE.UTF-8"
                               << ""
                               << "" << German;
        QTest::newRow("en_US") << "en_US.UTF-8"
                               << ""
                               << "" << English;
        QTest::newRow("en_GB") << "en_GB.UTF-8"
                               << ""
                               << "" << English;
        QTest::newRow("it_IT") << "it_IT.UTF-8"
                               << ""
                               << "" << German;
        QTest::newRow("es_ES") << "es_ES.UTF-8"
                               << ""
                               << "" << shippedOrGerman(u"es"_s);
        QTest::newRow("es_MX") << "es_MX.UTF-8"
                               << ""
                               << "" << shippedOrGerman(u"es"_s);
        QTest::newRow("fr_FR") << "fr_FR.UTF-8"
                               << ""
                               << "" << u"fr"_s;
        QTest::newRow("fr_CA") << "fr_CA.UTF-8"
                               << ""
                               << "" << u"fr"_s;
        QTest::newRow("pt_BR") << "pt_BR.UTF-8"
                               << ""
                               << "" << shippedOrGerman(u"pt_BR"_s);
        // Brazil's Portuguese is not Portugal's; a player there can say LANGUAGE=pt_PT:pt_BR or choose it.
        QTest::newRow("pt_PT") << "pt_PT.UTF-8"
                               << ""
                               << "" << German;
        QTest::newRow("ru_RU") << "ru_RU.UTF-8"
                               << ""
                               << "" << u"ru"_s;
        QTest::newRow("zh_CN") << "zh_CN.UTF-8"
                               << ""
                               << "" << u"zh_CN"_s;
        QTest::newRow("C") << "C"
                           << ""
                           << "" << German;
        QTest::newRow("C.UTF-8") << "C.UTF-8"
                                 << ""
                                 << "" << German;
        QTest::newRow("POSIX") << "POSIX"
                               << ""
                               << "" << German;
        QTest::newRow("it_IT, English second") << "it_IT.UTF-8"
                                               << "it:en"
                                               << "" << English;
        QTest::newRow("en_US, German chosen") << "en_US.UTF-8"
                                              << ""
                                              << "de" << German;
        QTest::newRow("de_DE, English chosen") << "de_DE.UTF-8"
                                               << ""
                                               << "en" << English;
        QTest::newRow("C, English chosen") << "C.UTF-8"
                                           << ""
                                           << "en" << English;
        QTest::newRow("en_US, a language the game lacks chosen") << "en_US.UTF-8"
                                                                 << ""
                                                                 << "it" << English;
        QTest::newRow("de_DE, a language the game lacks chosen") << "de_DE.UTF-8"
                                                                 << ""
                                                                 << "it" << German;
        QTest::newRow("de_DE, Simplified Chinese chosen") << "de_DE.UTF-8"
                                                          << ""
                                                          << "zh_CN" << u"zh_CN"_s;
    }

    // The game's own answer to --help, which it gives in the language its windows will speak.
    void languageFollowsSystemAndChoice()
    {
        QFETCH(QString, lang);
        QFETCH(QString, languages);
        QFETCH(QString, chosen);
        QFETCH(QString, speaks);
        const QString answer = helpAnswer(lang, languages, chosen);
        QVERIFY2(answer.startsWith(said(speaks, u"StartupCheck"_s, u"Aufruf: derizi "_s)), qPrintable(answer));
    }

    void languageMatchesTheSystem_data()
    {
        QTest::addColumn<QStringList>("system"); // the system's UI languages, as Qt names them
        QTest::addColumn<QStringList>("shipped");
        QTest::addColumn<QString>("speaks");

        // The game's languages once all its translations are in.
        const QStringList planned {German, English, u"es"_s, u"fr"_s, u"pt_BR"_s, u"ru"_s, u"zh_CN"_s};
        const auto row = [&](const char* name, const QStringList& system, const QString& speaks,
                             const QStringList& shipped) { QTest::newRow(name) << system << shipped << speaks; };
        row("de_AT", {u"de-AT"_s}, German, planned);
        row("en_GB", {u"en-GB"_s}, English, planned);
        row("es_MX", {u"es-MX"_s, u"es-Latn-MX"_s}, u"es"_s, planned);
        row("fr_CA", {u"fr-CA"_s}, u"fr"_s, planned);
        row("ru_UA", {u"ru-UA"_s}, u"ru"_s, planned);
        row("pt_BR", {u"pt-BR"_s, u"pt-Latn-BR"_s, u"pt"_s}, u"pt_BR"_s, planned);
        row("pt", {u"pt"_s}, u"pt_BR"_s, planned);
        row("pt_PT", {u"pt-PT"_s, u"pt-Latn-PT"_s}, German, planned);
        row("pt_PT, then pt_BR", {u"pt-PT"_s, u"pt-BR"_s}, u"pt_BR"_s, planned);
        row("zh_CN", {u"zh-CN"_s}, u"zh_CN"_s, planned);
        row("zh", {u"zh"_s}, u"zh_CN"_s, planned);
        row("zh_SG", {u"zh-SG"_s, u"zh-Hans-SG"_s}, u"zh_CN"_s, planned);
        row("zh_Hans", {u"zh-Hans"_s}, u"zh_CN"_s, planned);
        row("zh_Hans_HK", {u"zh-Hans-HK"_s}, u"zh_CN"_s, planned);
        row("zh_TW", {u"zh-TW"_s, u"zh-Hant-TW"_s}, German, planned);
        row("zh_Hant", {u"zh-Hant"_s}, German, planned);
        row("zh_HK", {u"zh-HK"_s}, German, planned);
        row("zh_TW, then English", {u"zh-TW"_s, u"en"_s}, English, planned);
        row("it_IT", {u"it-IT"_s}, German, planned);
        row("C", {u"C"_s}, German, planned);
        row("C before English", {u"C"_s, u"en"_s}, German, planned);
        row("nothing", {}, German, planned);
        row("pt_BR without Brazil's file", {u"pt-BR"_s, u"pt"_s}, German, {German, English});
        // A translation for the territory wins over one for the language or the script alone.
        row("pt_BR beside pt", {u"pt-BR"_s}, u"pt_BR"_s, {German, u"pt"_s, u"pt_BR"_s});
        row("pt_PT beside pt_BR", {u"pt-PT"_s}, u"pt"_s, {German, u"pt"_s, u"pt_BR"_s});
        row("zh_SG beside zh_CN", {u"zh-SG"_s}, u"zh_SG"_s, {German, u"zh_CN"_s, u"zh_SG"_s});
        row("zh_HK beside zh_CN and zh_TW", {u"zh-HK"_s}, u"zh_TW"_s, {German, u"zh_CN"_s, u"zh_TW"_s});
        row("sr_Latn_RS, Serbian in Cyrillic", {u"sr-Latn-RS"_s}, German, {German, u"sr_RS"_s});
    }

    // Which of the files a system's language takes, whatever the game ships today.
    void languageMatchesTheSystem()
    {
        QFETCH(QStringList, system);
        QFETCH(QStringList, shipped);
        QFETCH(QString, speaks);
        QCOMPARE(matchingLanguage(system, shipped), speaks);
    }

    void fontsDrawWhatTheyHave_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("drawn");
        QTest::newRow("Latin") << u"Français"_s << true;
        QTest::newRow("Cyrillic") << u"Русский"_s << true;
        // The test command installs a Chinese font, as the Debian package recommends one.
        QTest::newRow("Chinese") << u"简体中文"_s << true;
        QTest::newRow("a character no font has") << QString::fromUcs4(U"Tupfolino \U0010FFFD") << false;
    }

    void fontsDrawWhatTheyHave()
    {
        QFETCH(QString, text);
        QFETCH(bool, drawn);
        QCOMPARE(fontsDraw(text), drawn);
    }

    void languageNameNeedsAFontThatDrawsIt_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("drawable");
        QTest::addColumn<QString>("name");
        QTest::newRow("Chinese") << u"zh_CN"_s << true << u"简体中文"_s;
        QTest::newRow("Chinese without a Chinese font") << u"zh_CN"_s << false << u"Chinese (Simplified)"_s;
        QTest::newRow("Russian without Cyrillic") << u"ru"_s << false << u"Russian"_s;
        QTest::newRow("German") << German << true << u"Deutsch"_s;
    }

    // A menu of boxes would help nobody: where no font draws a language's own name, it goes by its English one.
    void languageNameNeedsAFontThatDrawsIt()
    {
        QFETCH(QString, language);
        QFETCH(bool, drawable);
        QFETCH(QString, name);
        QCOMPARE(languageName(language, [&](const QString&) { return drawable; }), name);
    }

    void everythingIsSaidInTheLanguage_data() { addLanguageRows(); }

    // No text is left in the other language, and none is missing from the translation files.
    void everythingIsSaidInTheLanguage()
    {
        QFETCH(QString, language);
        Game game;
        game.store().writeOption(u"Sprache"_s, language);
        game.start();
        const QString shared = playEverything(game);

        QVERIFY(game.journal.contains(u"prompt: Tupfolino | "_s
                                      + said(language, u"ScoreEntry"_s, u"Bitte geben Sie ihren Namen ein."_s)
                                      + u" | "_s + said(language, u"ScoreEntry"_s, u"inkognito"_s)));
        QVERIFY2(shared.startsWith(said(language, u"SharedResult"_s, u"Tupfolino Spiel %1"_s).section(u"%1"_s, 0, 0)),
                 qPrintable(shared));
        const QStringList unknown = unknownTexts(shownTexts(gameWindows(game)) + saidTexts(game.journal), language);
        QVERIFY2(unknown.isEmpty(), qPrintable(unknown.join(u"\n"_s)));
    }

    // Every open window changes at once, and the game remembers the choice in its store.
    void languageMenuSwitchesEveryWindowAndIsRemembered()
    {
        Game game;
        game.store().writeOption(u"Sprache"_s, German);
        game.start();
        const QList<QWidget*> windows = gameWindows(game);
        showAll(windows);

        game.menu("Sprache_en");
        // The windows hear of the change as soon as the game goes back to its event loop.
        QCoreApplication::processEvents();
        QVERIFY(game.action(u"Sprache_en"_s).isChecked());
        QVERIFY(!game.action(u"Sprache_de"_s).isChecked());
        QVERIFY2(unknownTexts(shownTexts(windows), English).isEmpty(),
                 qPrintable(unknownTexts(shownTexts(windows), English).join(u"\n"_s)));
        game.settle();
        QVERIFY(game.store().text().contains("Sprache=en"));

        game.create();
        game.board().show();
        QCOMPARE(game.action(u"ns"_s).text(), u"New Game"_s);
        QVERIFY(game.action(u"Sprache_en"_s).isChecked());

        game.menu("Sprache_de");
        QCoreApplication::processEvents();
        QVERIFY(unknownTexts(shownTexts(gameWindows(game)), German).isEmpty());
        game.settle();
        QVERIFY(game.store().text().contains("Sprache=de"));
        game.menu("Sprache_System");
        QVERIFY(game.action(u"Sprache_System"_s).isChecked());
        game.settle();
        QVERIFY(!game.store().text().contains("Sprache"));
    }

    // The program reads the choice and loads its translation before the application exists, for what it says before
    // its first window; the game speaks that translation from its first window on, and reads neither again.
    void startsWithWhatWasReadBefore()
    {
        Game game;
        game.store().writeOption(u"Sprache"_s, German);
        Preferences stored;
        stored.setValue(Preferences::Key::Language, English);
        ReadBeforeStart read {stored, std::make_unique<Translation>(English)};
        game.create(&read);
        QCOMPARE(game.app().Infof().windowTitle(), u"About"_s);
        game.board().show();
        QCOMPARE(game.action(u"ns"_s).text(), u"New Game"_s);
        QVERIFY(game.action(u"Sprache_en"_s).isChecked());
    }

    void textsFitTheirRoom_data() { everythingIsSaidInTheLanguage_data(); }

    // Each window keeps its size whatever the language, so every text has to fit in the room the layout gives it.
    void textsFitTheirRoom()
    {
        QFETCH(QString, language);
        Game game;
        game.store().writeOption(u"Sprache"_s, language);
        game.start();
        for (QWidget* window : gameWindows(game)) {
            window->show();
            for (const auto* label : window->findChildren<TLabel*>()) {
                const QString where = window->objectName() + u"/"_s + label->objectName() + u": "_s + label->text();
                const QWidget* room = label->parentWidget();
                QVERIFY2(label->geometry().bottom() < room->height(), qPrintable(where));
                // A label that wraps its text keeps the width its layout gives it, even one that runs a pixel or two
                // past the window's edge; its text must fit its height. Any other label must fit the window.
                if (label->wordWrap())
                    QVERIFY2(label->heightForWidth(label->width()) <= label->height(), qPrintable(where));
                else
                    QVERIFY2(label->geometry().right() < room->width(), qPrintable(where));
            }
            for (const auto* button : window->findChildren<QPushButton*>()) {
                const QString where = window->objectName() + u"/"_s + button->objectName() + u": "_s + button->text();
                const int glyph = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
                QVERIFY2(button->fontMetrics().horizontalAdvance(button->text()) + glyph + 8 <= button->width(),
                         qPrintable(where));
                for (const auto* label : button->parentWidget()->findChildren<TLabel*>(Qt::FindDirectChildrenOnly))
                    QVERIFY2(!label->geometry().intersects(button->geometry()),
                             qPrintable(where + u" / "_s + label->text()));
            }
        }
    }

    // English grabs beside the German ones: the same windows, the same places, only the words differ.
    void englishWindowsLookRight()
    {
        Game game;
        game.store().writeOption(u"Sprache"_s, English);
        game.start();
        Reference::compare(game.board(), u"board-new-game-en"_s);
        game.paintRow(1, {"red", "Fuchsia", "Green", "blue"});
        game.check();
        game.paintRow(2, {"Yellow", "blue"});
        game.select("Fuchsia");
        game.click(u"L3"_s);
        Reference::compare(game.board(), u"board-played-en"_s);
        Reference::compare(game.hint(), u"hint-en"_s);
        Reference::compare(game.highScores(), u"high-scores-en"_s);
        TInfof about;
        Reference::compare(about, u"about-en"_s);
        THilf help;
        Reference::compare(help, u"help-en"_s);
    }
};

QTEST_MAIN(TestLanguage)
#include "tst_language.moc"
