/*
 * Checks what the game decides before Qt starts: earlyAnswer turns arguments, environment and a
 * translation into an optional exit status with text, where an empty answer means the game starts.
 * Rows cover display detection per platform, help and version, refusals of unknown or bad options,
 * and the first game number. A further test hands the same arguments to a real QApplication to
 * prove that withoutQtOptions removes exactly what Qt consumes.
 */
#include "Language.h"
#include "StartupCheck.h"

#include <QTemporaryDir>
#include <QTest>

#include <vector>

using namespace Qt::StringLiterals;

// Windows draws its windows without a display variable, so there the game starts where X11 and Wayland are missing.
#if defined(Q_OS_WIN)
constexpr bool DefaultPlatformNeedsDisplay = false;
#else
constexpr bool DefaultPlatformNeedsDisplay = true;
#endif

class TestStartup : public QObject {
    Q_OBJECT

    const Translation German {u"de"_s};

private slots:
    // Qt aborts when it cannot reach a display, so every way of naming or missing one must be told apart first.
    void earlyAnswer_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<int>("exitStatus"); // -1: the game starts
        // The answer only has to contain this text, so a row may name a fragment such as the
        // quoted option.
        QTest::addColumn<QString>("says");

        const QString neither = u"Keine grafische Anzeige: weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt."_s;
        const QString noX11 = u"Keine grafische Anzeige: DISPLAY ist nicht gesetzt."_s;
        const QString noWayland = u"Keine grafische Anzeige: WAYLAND_DISPLAY ist nicht gesetzt."_s;
        const QString usage = u"Aufruf: derizi [--help | --version | --spiel N]"_s;
        const QString version = u"derizi (Tupfolino) "_s;

        QTest::newRow("X11") << QStringList {} << QStringList {u"DISPLAY=:0"_s} << -1 << QString();
        QTest::newRow("Wayland") << QStringList {} << QStringList {u"WAYLAND_DISPLAY=wayland-0"_s} << -1 << QString();
        // Rows without any usable display depend on the platform: where a display variable is
        // needed they end with status 1 and the neither text, elsewhere the game starts silently.
        const int withoutDisplay = DefaultPlatformNeedsDisplay ? 1 : -1;
        const QString saysWithoutDisplay = DefaultPlatformNeedsDisplay ? neither : QString();
        QTest::newRow("no display") << QStringList {} << QStringList {} << withoutDisplay << saysWithoutDisplay;
        // An empty DISPLAY counts as missing and gives the same outcome as no variable.
        QTest::newRow("empty display") << QStringList {} << QStringList {u"DISPLAY="_s} << withoutDisplay
                                       << saysWithoutDisplay;
        QTest::newRow("offscreen") << QStringList {} << QStringList {u"QT_QPA_PLATFORM=offscreen"_s} << -1 << QString();
        QTest::newRow("platform options")
            << QStringList {} << QStringList {u"QT_QPA_PLATFORM=offscreen:fontengine=freetype"_s} << -1 << QString();
        // An explicitly named platform is checked against its own variable only: xcb needs DISPLAY
        // even though WAYLAND_DISPLAY is set.
        QTest::newRow("xcb on Wayland") << QStringList {}
                                        << QStringList {u"QT_QPA_PLATFORM=xcb"_s, u"WAYLAND_DISPLAY=wayland-0"_s} << 1
                                        << noX11;
        QTest::newRow("wayland on X11") << QStringList {} << QStringList {u"QT_QPA_PLATFORM=wayland"_s, u"DISPLAY=:0"_s}
                                        << 1 << noWayland;
        // A semicolon list names fallbacks: the game starts if any one is usable, offscreen
        // needing none, and when none is, the text names the missing variables in list order.
        QTest::newRow("fallbacks, none usable") << QStringList {} << QStringList {u"QT_QPA_PLATFORM=wayland;xcb"_s} << 1
                                                << u"weder WAYLAND_DISPLAY noch DISPLAY ist gesetzt."_s;
        QTest::newRow("fallbacks, second usable")
            << QStringList {} << QStringList {u"QT_QPA_PLATFORM=wayland;xcb"_s, u"DISPLAY=:0"_s} << -1 << QString();
        QTest::newRow("fallback without display")
            << QStringList {} << QStringList {u"QT_QPA_PLATFORM=xcb;offscreen"_s} << -1 << QString();
        QTest::newRow("-platform") << QStringList {u"-platform"_s, u"offscreen"_s} << QStringList {} << -1 << QString();
        QTest::newRow("--platform") << QStringList {u"--platform"_s, u"minimal"_s} << QStringList {} << -1 << QString();
        // The command line's platform overrides QT_QPA_PLATFORM.
        QTest::newRow("-platform wins over the variable")
            << QStringList {u"-platform"_s, u"xcb"_s} << QStringList {u"QT_QPA_PLATFORM=offscreen"_s} << 1 << noX11;
        // A trailing -platform names nothing, so the default platform's rule applies.
        QTest::newRow("-platform without a name")
            << QStringList {u"-platform"_s} << QStringList {} << withoutDisplay << saysWithoutDisplay;
        QTest::newRow("other Qt options")
            << QStringList {u"-style"_s, u"fusion"_s} << QStringList {u"DISPLAY=:0"_s} << -1 << QString();
        // Help and version answer with 0 even without a display, so options are looked at before
        // the display; of two, the first given wins.
        QTest::newRow("--help without display") << QStringList {u"--help"_s} << QStringList {} << 0 << usage;
        QTest::newRow("-h with display") << QStringList {u"-h"_s} << QStringList {u"DISPLAY=:0"_s} << 0 << usage;
        QTest::newRow("--version without display") << QStringList {u"--version"_s} << QStringList {} << 0 << version;
        QTest::newRow("first of --version and --help")
            << QStringList {u"--version"_s, u"--help"_s} << QStringList {} << 0 << version;
        QTest::newRow("-v without display") << QStringList {u"-v"_s} << QStringList {} << 0 << version;
        // An unknown option is refused with 2 even after --help, so every argument is checked
        // before help is answered.
        QTest::newRow("a refusal before --help, without display")
            << QStringList {u"--help"_s, u"--bogus"_s} << QStringList {} << 2 << u"„--bogus“"_s;
    }

    void earlyAnswer()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, environment);
        QFETCH(int, exitStatus);
        QFETCH(QString, says);

        Environment variables;
        // Each entry splits at its first '='; section(u'=', 1) keeps any later '=' in the value,
        // and "DISPLAY=" gives an empty value.
        for (const QString& variable : environment)
            variables.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
        // The program name comes first, as in the process's own argument list.
        const auto answer = ::earlyAnswer(QStringList {u"derizi"_s} + arguments, variables, German);

        if (exitStatus < 0) {
            // On failure the message shows the unexpected answer's text.
            QVERIFY2(!answer, answer ? qPrintable(answer->text) : "");
            return;
        }
        QVERIFY(answer);
        QCOMPARE(answer->exitStatus, exitStatus);
        QVERIFY2(answer->text.contains(says), qPrintable(answer->text));
        QVERIFY(answer->text.endsWith(u'\n'));
    }

    // The game reads its own options and refuses whatever else it does not understand; Qt's own go to Qt.
    void commandLine_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitStatus"); // -1: the game starts
        QTest::addColumn<int>("game"); // the first game, when it starts
        QTest::addColumn<QString>("says");

        // Rows that start expect no answer plus the first game number; refusals expect status 2
        // and the whole text, compared exactly below.
        const auto starts = [](const char* name, const QStringList& arguments, int game) {
            QTest::newRow(name) << arguments << -1 << game << QString();
        };
        const auto refuses = [](const char* name, const QStringList& arguments, const QString& says) {
            QTest::newRow(name) << arguments << 2 << 0 << says;
        };
        // The option is quoted in one form: "--spiel=abc" and "--spiel abc" both read "--spiel
        // abc", and a missing value just "--spiel".
        const auto noGame = [](const QString& typed) {
            return u"derizi: %1: Bitte eine Zahl von 1 bis 999999 eingeben.\n"_s.arg(typed);
        };
        const auto unknown = [](const QString& option) { return u"derizi: Unbekannte Option „%1“.\n"_s.arg(option); };

        // Game 0 means no game was asked for.
        starts("nothing", {}, 0);
        starts("--spiel 5", {u"--spiel"_s, u"5"_s}, 5);
        starts("--spiel=5", {u"--spiel=5"_s}, 5);
        starts("the first game", {u"--spiel"_s, u"1"_s}, 1);
        starts("the last game", {u"--spiel=999999"_s}, 999999);
        starts("-platform offscreen", {u"-platform"_s, u"offscreen"_s}, 0);
        starts("Qt's options around --spiel",
               {u"-style"_s, u"fusion"_s, u"--spiel"_s, u"48213"_s, u"-reverse"_s, u"--platform"_s, u"offscreen"_s},
               48213);
        starts("Qt's options with their values attached", {u"-style=fusion"_s, u"--stylesheet=a.qss"_s, u"--spiel=7"_s},
               7);
        // Qt takes the argument after its option, whatever it looks like.
        starts("a value of Qt's that looks like the game's", {u"-qwindowtitle"_s, u"--spiel"_s, u"--spiel"_s, u"3"_s},
               3);
        starts("the X11 options", {u"-display"_s, u":0"_s, u"-geometry"_s, u"10x10"_s, u"-nograb"_s, u"--spiel=4"_s},
               4);

        // The game's option needs two dashes, unlike Qt's, which are accepted with one or two.
        refuses("-spiel 5", {u"-spiel"_s, u"5"_s}, unknown(u"-spiel"_s));
        refuses("--bogus", {u"--bogus"_s}, unknown(u"--bogus"_s));
        refuses("-x", {u"-x"_s}, unknown(u"-x"_s));
        refuses("a value for --help", {u"--help=1"_s}, unknown(u"--help=1"_s));
        refuses("an unknown option after a game", {u"--spiel"_s, u"5"_s, u"-x"_s}, unknown(u"-x"_s));
        // A bad value is refused whether it comes before or after a good one, so every occurrence
        // is checked.
        refuses("a bad game before a good one", {u"--spiel"_s, u"abc"_s, u"--spiel"_s, u"5"_s},
                noGame(u"--spiel abc"_s));
        refuses("a bad game after a good one", {u"--spiel"_s, u"5"_s, u"--spiel"_s, u"abc"_s},
                noGame(u"--spiel abc"_s));
        refuses("--spiel without a number", {u"--spiel"_s}, noGame(u"--spiel"_s));
        refuses("--spiel= without a number", {u"--spiel="_s}, noGame(u"--spiel"_s));
        refuses("--spiel 0", {u"--spiel"_s, u"0"_s}, noGame(u"--spiel 0"_s));
        refuses("--spiel 1000000", {u"--spiel"_s, u"1000000"_s}, noGame(u"--spiel 1000000"_s));
        refuses("--spiel=abc", {u"--spiel=abc"_s}, noGame(u"--spiel abc"_s));
        // Naming a game twice is refused even when both are valid, and the text lists both as
        // given.
        refuses("two games", {u"--spiel"_s, u"5"_s, u"--spiel=7"_s},
                u"derizi: --spiel 5 --spiel 7: Bitte nur ein Spiel nennen.\n"_s);
        refuses("a positional argument", {u"48213"_s}, u"derizi: Unerwartetes Argument „48213“.\n"_s);
        // After "--" everything counts as a positional argument, so "--spiel" is refused rather
        // than read as an option.
        refuses("an option after --", {u"--"_s, u"--spiel"_s, u"5"_s}, u"derizi: Unerwartetes Argument „--spiel“.\n"_s);
    }

    void commandLine()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitStatus);
        QFETCH(int, game);
        QFETCH(QString, says);

        const QStringList line = QStringList {u"derizi"_s} + arguments;
        // A display is always set here, so starts and refusals depend on the arguments alone.
        Environment display;
        display.insert(u"DISPLAY"_s, u":0"_s);
        const auto answer = ::earlyAnswer(line, display, German);

        if (exitStatus < 0) {
            QVERIFY2(!answer, answer ? qPrintable(answer->text) : "");
            // The first game number is read from the same line that earlyAnswer let through.
            QCOMPARE(firstGameNumber(line), game);
            return;
        }
        QVERIFY(answer);
        QCOMPARE(answer->exitStatus, exitStatus);
        QCOMPARE(answer->text, says);
    }

    void refusalsInThePlayersLanguage()
    {
        const Translation english {u"en"_s};
        const auto refusal = [&](const QStringList& arguments) {
            // value() throws if there is no answer; with no display set, the option refusal is
            // still expected, so it comes before the display check.
            return ::earlyAnswer(QStringList {u"derizi"_s} + arguments, Environment(), english).value().text;
        };
        QCOMPARE(refusal({u"--bogus"_s}), u"derizi: Unknown option “--bogus”.\n"_s);
        QCOMPARE(refusal({u"--spiel=0"_s}), u"derizi: --spiel 0: Please give a number from 1 to 999999.\n"_s);
    }

    // What the game sets aside as Qt's must be what Qt takes: a value left over would be refused as an argument, and an
    // option of the game's taken for Qt's value would be lost. (The X11 options need an X server to be taken.)
    void qtTakesWhatTheGameSetsAside()
    {
        const QTemporaryDir plugins;
        // Qt's options appear with separate values, with attached values and without values, with
        // the game's own arguments in between; the last value of -qwindowtitle looks like the
        // game's option.
        const QStringList arguments =
            u"derizi -platform offscreen --spiel 5 --platformtheme none -qwindowgeometry 1x1 -qwindowicon none "
            "-qwindowtitle --spiel -reverse -session s -style fusion --style=fusion -stylesheet none.qss "
            "-stylesheet=none.qss -widgetcount -qmljsdebugger port:1 -qmljsdebugger=port:1 -qdevel -qdebug --bogus 48213"_s
                .split(u' ')
            + QStringList {u"-platformpluginpath"_s, plugins.path()};
        // Only the program name, the game's option with its value and what the game will later
        // refuse may remain.
        QCOMPARE(withoutQtOptions(arguments), u"derizi --spiel 5 --bogus 48213"_s.split(u' '));

        // QApplication takes argc by reference and removes the arguments it consumes from argv in
        // place, so argv points into byte arrays that outlive the application and ends with a null
        // pointer.
        QList<QByteArray> bytes;
        for (const QString& argument : arguments)
            bytes += argument.toLocal8Bit();
        std::vector<char*> argv;
        for (QByteArray& argument : bytes)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        int argc = int(arguments.size());
        {
            // Created in its own scope, so it is gone before the check; the offscreen platform
            // from the arguments lets it start without a display.
            const QApplication application(argc, argv.data());
        }
        QStringList left;
        for (int i = 0; i < argc; ++i)
            left += QString::fromLocal8Bit(argv[size_t(i)]);
        // What Qt leaves must equal the game's own filter, element by element.
        QCOMPARE(left, withoutQtOptions(arguments));
    }

    // The player who starts the game from a terminal without a desktop must learn what to do.
    void noDisplaySaysTheGameNeedsADesktop()
    {
        // Where no display variable is needed, the game starts instead of answering, so there is
        // nothing to check.
        if (!DefaultPlatformNeedsDisplay)
            QSKIP("This platform needs no display variable.");
        const auto answer = ::earlyAnswer({u"derizi"_s}, Environment(), German);
        QVERIFY(answer);
        QVERIFY(answer->text.startsWith(u"derizi: "_s));
        QVERIFY2(answer->text.contains(u"braucht eine grafische Arbeitsfläche (X11 oder Wayland)"_s),
                 qPrintable(answer->text));
    }
};

// Runs without an application object, so the one test that needs a QApplication can construct it
// itself.
QTEST_APPLESS_MAIN(TestStartup)
#include "tst_startup.moc"
