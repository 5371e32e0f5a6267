#include "Game.h"

#include "Hilfe.h"
#include "Info.h"
#include "Statistik.h"

#include <QMainWindow>
#include <QMenuBar>
#include <QStyle>

#include <functional>
#include <map>

// Every window has its client size under the Windows style, as on Windows, and not only under the style the other
// tests happen to get. The board's client is the area below its menu bar, which the Windows styles draw with a row
// of background below it that the bar's size hint leaves out.
class TestClientSizes : public QObject {
    Q_OBJECT
public:
    // Before the application exists: so that every widget, the menu bar with its own style included, gets this one.
    static void initMain() { qputenv("QT_STYLE_OVERRIDE", "windows"); }

private slots:
    // Under wine as on Linux: the sizes below are the Windows style's, not those of whatever style came by default.
    void initTestCase() { QCOMPARE(qApp->style()->metaObject()->className(), "QWindowsStyle"); }

    void cleanup() { qApp->setStyleSheet(QString()); }

    void windowHasItsClientSize_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("styleSheet");
        QTest::addColumn<QSize>("clientSize");
        QTest::newRow("board") << "Tupfolino" << QString() << QSize(378, 358);
        QTest::newRow("board, menu bar with room around its items")
            << "Tupfolino" << QStringLiteral("QMenuBar { padding: 7px; }") << QSize(378, 358);
        QTest::newRow("board, menu bar in a large font")
            << "Tupfolino" << QStringLiteral("QMenuBar { font-size: 30px; }") << QSize(378, 358);
        QTest::newRow("hint") << "opt" << QString() << QSize(317, 230);
        QTest::newRow("high scores") << "Form1" << QString() << QSize(298, 254);
        QTest::newRow("statistics") << "Statistik" << QString() << QSize(300, 284);
        QTest::newRow("about") << "Infof" << QString() << QSize(298, 211);
        QTest::newRow("help") << "Hilf" << QString() << QSize(327, 285);
    }

    void windowHasItsClientSize()
    {
        QFETCH(QString, window);
        QFETCH(QString, styleSheet);
        QFETCH(QSize, clientSize);
        qApp->setStyleSheet(styleSheet);
        Game game;
        GameApplication& app = game.create();
        const std::map<QString, std::function<QWidget&()>> windows {
            {QStringLiteral("Tupfolino"), [&]() -> QWidget& { return app.Tupfolino(); }},
            {QStringLiteral("opt"), [&]() -> QWidget& { return app.opt(); }},
            {QStringLiteral("Form1"), [&]() -> QWidget& { return app.Form1(); }},
            {QStringLiteral("Statistik"), [&]() -> QWidget& { return app.Statistik(); }},
            {QStringLiteral("Infof"), [&]() -> QWidget& { return app.Infof(); }},
            {QStringLiteral("Hilf"), [&]() -> QWidget& { return app.Hilf(); }},
        };
        QWidget& shown = windows.at(window)();
        shown.show();
        QVERIFY(QTest::qWaitForWindowExposed(&shown));

        auto* mainWindow = qobject_cast<QMainWindow*>(&shown);
        if (!mainWindow) {
            QCOMPARE(shown.size(), clientSize);
            return;
        }
        // Nothing between the bar and the client, and nothing of the window below the client.
        const QRect bar = mainWindow->menuBar()->geometry();
        QCOMPARE(mainWindow->centralWidget()->geometry(), QRect(QPoint(0, bar.bottom() + 1), clientSize));
        QCOMPARE(mainWindow->size(), QSize(clientSize.width(), bar.height() + clientSize.height()));
    }
};

QTEST_MAIN(TestClientSizes)
#include "tst_clientsizes.moc"
