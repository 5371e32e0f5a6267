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
};

QTEST_MAIN(TestLook)
#include "tst_look.moc"
