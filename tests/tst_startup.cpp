#include "Language.h"
#include "StartupCheck.h"

#include <QTest>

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
        QTest::addColumn<QString>("says");

        const QString neither = u"Keine grafische Anzeige: weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt."_s;
        const QString noX11 = u"Keine grafische Anzeige: DISPLAY ist nicht gesetzt."_s;
        const QString noWayland = u"Keine grafische Anzeige: WAYLAND_DISPLAY ist nicht gesetzt."_s;
        const QString usage = u"Aufruf: derizi [--help | --version | --spiel N]"_s;
        const QString version = u"derizi (Tupfolino) "_s;

        QTest::newRow("X11") << QStringList {} << QStringList {u"DISPLAY=:0"_s} << -1 << QString();
        QTest::newRow("Wayland") << QStringList {} << QStringList {u"WAYLAND_DISPLAY=wayland-0"_s} << -1 << QString();
        const int withoutDisplay = DefaultPlatformNeedsDisplay ? 1 : -1;
        const QString saysWithoutDisplay = DefaultPlatformNeedsDisplay ? neither : QString();
        QTest::newRow("no display") << QStringList {} << QStringList {} << withoutDisplay << saysWithoutDisplay;
        QTest::newRow("empty display") << QStringList {} << QStringList {u"DISPLAY="_s} << withoutDisplay
                                       << saysWithoutDisplay;
        QTest::newRow("offscreen") << QStringList {} << QStringList {u"QT_QPA_PLATFORM=offscreen"_s} << -1 << QString();
        QTest::newRow("platform options")
            << QStringList {} << QStringList {u"QT_QPA_PLATFORM=offscreen:fontengine=freetype"_s} << -1 << QString();
        QTest::newRow("xcb on Wayland") << QStringList {}
                                        << QStringList {u"QT_QPA_PLATFORM=xcb"_s, u"WAYLAND_DISPLAY=wayland-0"_s} << 1
                                        << noX11;
        QTest::newRow("wayland on X11") << QStringList {} << QStringList {u"QT_QPA_PLATFORM=wayland"_s, u"DISPLAY=:0"_s}
                                        << 1 << noWayland;
        QTest::newRow("fallbacks, none usable") << QStringList {} << QStringList {u"QT_QPA_PLATFORM=wayland;xcb"_s} << 1
                                                << u"weder WAYLAND_DISPLAY noch DISPLAY ist gesetzt."_s;
        QTest::newRow("fallbacks, second usable")
            << QStringList {} << QStringList {u"QT_QPA_PLATFORM=wayland;xcb"_s, u"DISPLAY=:0"_s} << -1 << QString();
        QTest::newRow("fallback without display")
            << QStringList {} << QStringList {u"QT_QPA_PLATFORM=xcb;offscreen"_s} << -1 << QString();
        QTest::newRow("-platform") << QStringList {u"-platform"_s, u"offscreen"_s} << QStringList {} << -1 << QString();
        QTest::newRow("--platform") << QStringList {u"--platform"_s, u"minimal"_s} << QStringList {} << -1 << QString();
        QTest::newRow("-platform wins over the variable")
            << QStringList {u"-platform"_s, u"xcb"_s} << QStringList {u"QT_QPA_PLATFORM=offscreen"_s} << 1 << noX11;
        QTest::newRow("-platform without a name")
            << QStringList {u"-platform"_s} << QStringList {} << withoutDisplay << saysWithoutDisplay;
        QTest::newRow("other Qt options")
            << QStringList {u"-style"_s, u"fusion"_s} << QStringList {u"DISPLAY=:0"_s} << -1 << QString();
        QTest::newRow("--help without display") << QStringList {u"--help"_s} << QStringList {} << 0 << usage;
        QTest::newRow("-h with display") << QStringList {u"-h"_s} << QStringList {u"DISPLAY=:0"_s} << 0 << usage;
        QTest::newRow("--version without display") << QStringList {u"--version"_s} << QStringList {} << 0 << version;
        QTest::newRow("first of --version and --help")
            << QStringList {u"--version"_s, u"--help"_s} << QStringList {} << 0 << version;
        const QString noGame = u"--spiel: Bitte eine Zahl von 1 bis 999999 eingeben."_s;
        QTest::newRow("--spiel with a game")
            << QStringList {u"--spiel"_s, u"48213"_s} << QStringList {u"DISPLAY=:0"_s} << -1 << QString();
        QTest::newRow("--spiel without a number")
            << QStringList {u"--spiel"_s} << QStringList {u"DISPLAY=:0"_s} << 2 << noGame;
        QTest::newRow("--spiel 0") << QStringList {u"--spiel"_s, u"0"_s} << QStringList {u"DISPLAY=:0"_s} << 2
                                   << noGame;
        QTest::newRow("--spiel with letters")
            << QStringList {u"--spiel"_s, u"abc"_s} << QStringList {u"DISPLAY=:0"_s} << 2 << noGame;
    }

    void earlyAnswer()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, environment);
        QFETCH(int, exitStatus);
        QFETCH(QString, says);

        QProcessEnvironment variables;
        for (const QString& variable : environment)
            variables.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
        const auto answer = ::earlyAnswer(QStringList {u"derizi"_s} + arguments, variables, German);

        if (exitStatus < 0) {
            QVERIFY2(!answer, answer ? qPrintable(answer->text) : "");
            return;
        }
        QVERIFY(answer);
        QCOMPARE(answer->exitStatus, exitStatus);
        QVERIFY2(answer->text.contains(says), qPrintable(answer->text));
        QVERIFY(answer->text.endsWith(u'\n'));
    }

    // The player who starts the game from a terminal without a desktop must learn what to do.
    void noDisplaySaysTheGameNeedsADesktop()
    {
        if (!DefaultPlatformNeedsDisplay)
            QSKIP("This platform needs no display variable.");
        const auto answer = ::earlyAnswer({u"derizi"_s}, QProcessEnvironment(), German);
        QVERIFY(answer);
        QVERIFY(answer->text.startsWith(u"derizi: "_s));
        QVERIFY2(answer->text.contains(u"braucht eine grafische Arbeitsfläche (X11 oder Wayland)"_s),
                 qPrintable(answer->text));
    }
};

QTEST_APPLESS_MAIN(TestStartup)
#include "tst_startup.moc"
