#include "Game.h"

#include "Hilfe.h"
#include "Info.h"

#include <QDir>
#include <QImage>

namespace {

// Grabs are held against pictures of the windows as they looked before anything was added on top
// of them. TUPFOLINO_WRITE_REFERENCE=1 writes the grabs as the new pictures instead, for a change
// that is meant to alter the look.
QString referencePath(const QString& name)
{
    return QStringLiteral(TUPFOLINO_REFERENCE_DIR "/%1.png").arg(name);
}

void compareWithReference(QWidget& window, const QString& name)
{
    const QImage grab = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    if (qEnvironmentVariableIntValue("TUPFOLINO_WRITE_REFERENCE") == 1) {
        QVERIFY(grab.save(referencePath(name)));
        return;
    }
    const QImage reference = QImage(referencePath(name)).convertToFormat(QImage::Format_RGB32);
    QVERIFY2(!reference.isNull(), qPrintable(referencePath(name)));
    if (grab != reference) {
        const QString shown = QDir::temp().filePath(name + QStringLiteral("-grab.png"));
        grab.save(shown);
        QFAIL(qPrintable(QStringLiteral("%1 differs from its reference; the grab is in %2").arg(name, shown)));
    }
}

} // namespace

class TestLook : public QObject {
    Q_OBJECT
private slots:
    void boardLooksAsItAlwaysHas()
    {
        Game game;
        game.start();
        compareWithReference(game.board(), QStringLiteral("board-new-game"));

        game.paintRow(1, {"red", "Fuchsia", "Green", "blue"});
        game.check();
        game.paintRow(2, {"Yellow", "blue"});
        game.select("Fuchsia");
        game.click(QStringLiteral("L3"));
        compareWithReference(game.board(), QStringLiteral("board-played"));
    }

    void otherWindowsLookAsTheyAlwaysHave()
    {
        Game game;
        game.start();
        compareWithReference(game.hint(), QStringLiteral("hint"));
        compareWithReference(game.highScores(), QStringLiteral("high-scores"));
        TInfof about;
        compareWithReference(about, QStringLiteral("about"));
        THilf help;
        compareWithReference(help, QStringLiteral("help"));
    }

    void outlinesStayWholeAtEveryScale_data()
    {
        QTest::addColumn<qreal>("scale");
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
        QImage image(QSize(qCeil(client.width() * scale), qCeil(client.height() * scale)), QImage::Format_RGB32);
        image.setDevicePixelRatio(scale);
        client.render(&image);
        const auto darkAt = [&image](int x, int y) { return qGray(image.pixel(x, y)) < 128; };
        for (const QString& name : {QStringLiteral("Shape1"), QStringLiteral("Shape14"), QStringLiteral("Shape36"),
                                    QStringLiteral("P1"), QStringLiteral("p27")}) {
            const QRectF bounds(QRectF(game.find<QWidget>(name).geometry()).topLeft() * scale,
                                QRectF(game.find<QWidget>(name).geometry()).size() * scale);
            const int left = qFloor(bounds.left());
            const int top = qFloor(bounds.top());
            const int right = qCeil(bounds.right()) - 1;
            const int bottom = qCeil(bounds.bottom()) - 1;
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
