/*
 * Checks that the game's windows still look as they were recorded, and that control outlines stay
 * whole when a screen scales the window by a fraction. The first two tests start a Game, drive it
 * into a known state, then pass a window and a reference name to Reference::compare. The scale
 * test renders the board's central widget into an image itself and samples single pixels on each
 * side of chosen controls.
 */
#include "Game.h"
#include "Reference.h"

#include "Hilfe.h"
#include "Info.h"

class TestLook : public QObject {
    Q_OBJECT
private slots:
    void boardLooksAsItAlwaysHas()
    {
        Game game;
        game.start();
        Reference::compare(game.board(), QStringLiteral("board-new-game"));

        // Row 1 is fully painted and checked so the reference shows judged boxes, while row 2
        // stays partly painted and a solution circle is coloured, so unjudged and solution states
        // are covered too.
        game.paintRow(1, {"red", "Fuchsia", "Green", "blue"});
        game.check();
        game.paintRow(2, {"Yellow", "blue"});
        game.select("Fuchsia");
        game.click(QStringLiteral("L3"));
        Reference::compare(game.board(), QStringLiteral("board-played"));
    }

    void otherWindowsLookAsTheyAlwaysHave()
    {
        Game game;
        game.start();
        Reference::compare(game.hint(), QStringLiteral("hint"));
        Reference::compare(game.highScores(), QStringLiteral("high-scores"));
        // The about and help windows are built directly rather than through the game, so they are
        // compared as freshly constructed.
        TInfof about;
        Reference::compare(about, QStringLiteral("about"));
        THilf help;
        Reference::compare(help, QStringLiteral("help"));
    }

    void outlinesStayWholeAtEveryScale_data()
    {
        QTest::addColumn<qreal>("scale");
        // The fractional ratios put control edges between device pixels, while 1.0 and 2.0 act as
        // whole-number baselines.
        for (const qreal scale : {1.0, 1.25, 1.5, 1.75, 2.0})
            QTest::newRow(qPrintable(QString::number(scale))) << scale;
    }

    // A screen that scales the window paints each control at a fraction of its pixels; no side of an
    // outline may fall off between them.
    void outlinesStayWholeAtEveryScale()
    {
        QFETCH(qreal, scale);
        Game game;
        game.start();
        QWidget& client = *game.board().centralWidget();
        // Sizes are rounded up so that no edge is lost: a widget 301 pixels wide at 1.25 gives
        // 376.25, so the image gets 377 columns.
        QImage image(QSize(qCeil(client.width() * scale), qCeil(client.height() * scale)), QImage::Format_RGB32);
        image.setDevicePixelRatio(scale);
        client.render(&image);
        const auto darkAt = [&image](int x, int y) { return qGray(image.pixel(x, y)) < 128; };
        for (const QString& name : {QStringLiteral("Shape1"), QStringLiteral("Shape14"), QStringLiteral("Shape36"),
                                    QStringLiteral("P1"), QStringLiteral("p27")}) {
            const QRectF bounds(QRectF(game.find<QWidget>(name).geometry()).topLeft() * scale,
                                QRectF(game.find<QWidget>(name).geometry()).size() * scale);
            // Edges are taken outward. With a right edge at 46.5, qCeil gives 47, and minus one
            // gives 46, the last column the control touches.
            const int left = qFloor(bounds.left());
            const int top = qFloor(bounds.top());
            const int right = qCeil(bounds.right()) - 1;
            const int bottom = qCeil(bounds.bottom()) - 1;
            // Sampling at the midpoints keeps each probe away from the corners, where two sides
            // meet.
            const int midX = qRound(bounds.center().x());
            const int midY = qRound(bounds.center().y());
            // Each side's line must darken one of the two device pixels at its edge.
            QVERIFY2(darkAt(midX, top) || darkAt(midX, top + 1), qPrintable(name + QStringLiteral(" top")));
            QVERIFY2(darkAt(left, midY) || darkAt(left + 1, midY), qPrintable(name + QStringLiteral(" left")));
            QVERIFY2(darkAt(right, midY) || darkAt(right - 1, midY), qPrintable(name + QStringLiteral(" right")));
            QVERIFY2(darkAt(midX, bottom) || darkAt(midX, bottom - 1), qPrintable(name + QStringLiteral(" bottom")));
        }
    }
};

QTEST_MAIN(TestLook)
#include "tst_look.moc"
