#include "Game.h"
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

// Every text a language may show, each %1 or %n standing for any text. A shown text is known when it is one of them
// and every part filled in that holds a word is known too, so that a German colour name in an English sentence is
// caught.
class Phrasebook {
public:
    Phrasebook(const QString& language, const QList<Message>& messages)
    {
        for (const Message& message : messages) {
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
        for (const QAction* action : window->findChildren<QAction*>())
            texts << action->text();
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
    QList<Message> messages;
    for (const QString& file : translationFiles())
        messages += readTranslationFile(file);
    const Phrasebook phrasebook(language, messages);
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
        QTest::newRow("fr_FR") << "fr_FR.UTF-8"
                               << ""
                               << "" << German;
        QTest::newRow("C") << "C"
                           << ""
                           << "" << German;
        QTest::newRow("C.UTF-8") << "C.UTF-8"
                                 << ""
                                 << "" << German;
        QTest::newRow("POSIX") << "POSIX"
                               << ""
                               << "" << German;
        QTest::newRow("fr_FR, English second") << "fr_FR.UTF-8"
                                               << "fr:en"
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
                                                                 << "fr" << English;
        QTest::newRow("de_DE, a language the game lacks chosen") << "de_DE.UTF-8"
                                                                 << ""
                                                                 << "fr" << German;
    }

    // The game's own answer to --help, which it gives in the language its windows will speak.
    void languageFollowsSystemAndChoice()
    {
        QFETCH(QString, lang);
        QFETCH(QString, languages);
        QFETCH(QString, chosen);
        QFETCH(QString, speaks);
        const QString answer = helpAnswer(lang, languages, chosen);
        QVERIFY2(answer.startsWith(speaks == German ? u"Aufruf: derizi "_s : u"Usage: derizi "_s), qPrintable(answer));
    }

    void everythingIsSaidInTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("German") << German;
        QTest::newRow("English") << English;
    }

    // No text is left in the other language, and none is missing from the translation files.
    void everythingIsSaidInTheLanguage()
    {
        QFETCH(QString, language);
        Game game;
        game.store().writeOption(u"Sprache"_s, language);
        game.start();
        const QString shared = playEverything(game);

        QVERIFY(game.journal.contains(u"prompt: Tupfolino | "_s
                                      + (language == German ? u"Bitte geben Sie ihren Namen ein. | inkognito"_s
                                                            : u"Please enter your name. | incognito"_s)));
        QVERIFY2(shared.startsWith(language == German ? u"Tupfolino Spiel "_s : u"Tupfolino Game "_s),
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
        QVERIFY(game.find<QAction>(u"Sprache_en"_s).isChecked());
        QVERIFY(!game.find<QAction>(u"Sprache_de"_s).isChecked());
        QVERIFY2(unknownTexts(shownTexts(windows), English).isEmpty(),
                 qPrintable(unknownTexts(shownTexts(windows), English).join(u"\n"_s)));
        game.settle();
        QVERIFY(game.store().text().contains("Sprache=en"));

        game.create();
        game.board().show();
        QCOMPARE(game.find<QAction>(u"ns"_s).text(), u"New Game"_s);
        QVERIFY(game.find<QAction>(u"Sprache_en"_s).isChecked());

        game.menu("Sprache_de");
        QCoreApplication::processEvents();
        QVERIFY(unknownTexts(shownTexts(gameWindows(game)), German).isEmpty());
        game.settle();
        QVERIFY(game.store().text().contains("Sprache=de"));
        game.menu("Sprache_System");
        QVERIFY(game.find<QAction>(u"Sprache_System"_s).isChecked());
        game.settle();
        QVERIFY(!game.store().text().contains("Sprache"));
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
