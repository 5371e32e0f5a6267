/*
 * Tests the high-score window TForm1 by writing its list into a fresh TemporaryStore, showing the
 * window and reading back the captions of the labels named nN (name) and pN (score) for each rank.
 * init builds a new store, an empty journal, scripted dialogs and a window for every test, and
 * cleanup tears them down again. writes_ and highScores_ live as long as the test object, so a
 * score entered with enterHighScore reaches the window only through what the store holds at its
 * next showing. The scripted dialogs record into journal_, so an empty journal shows that no
 * message came up.
 */
#include "Controls.h"
#include "Forms.h"
#include "Hig.h"
#include "HighScoreList.h"
#include "Registry.h"
#include "ScoreList.h"

#include "Entry.h"
#include "ScriptedDialogs.h"
#include "SpecialFiles.h"
#include "TemporaryStore.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QTest>

#include <memory>
#include <optional>

class TestHighScoreWindow : public QObject {
    Q_OBJECT

    std::optional<TemporaryStore> store_;
    QStringList journal_;
    std::unique_ptr<ScriptedDialogs> dialogs_;
    WriteQueue writes_;
    // Built from writes_, so writes_ must stay declared above it: members are initialised in
    // declaration order.
    HighScoreList highScores_ {writes_};
    // Holds references to *dialogs_ and highScores_, which is why cleanup destroys it before the
    // dialogs.
    std::unique_ptr<TForm1> window_;

    // Finds the TLabel by object name and returns its text; name(1) reads "n1" and score(1) reads
    // "p1".
    QString caption(const QString& label) const { return component<TLabel>(*window_, label).text(); }
    QString name(int rank) const { return caption(QStringLiteral("n%1").arg(rank)); }
    QString score(int rank) const { return caption(QStringLiteral("p%1").arg(rank)); }

    // Clicking BitBtn1 hides the window, as readsListAgainWhenShownAgain checks.
    void closeWindow() { component<TBitBtn>(*window_, QStringLiteral("BitBtn1")).click(); }

private slots:
    void init()
    {
        // emplace destroys the previous test's store before it makes a new one, so no entries
        // carry over.
        store_.emplace();
        journal_.clear();
        dialogs_ = std::make_unique<ScriptedDialogs>(journal_);
        // Created after the dialogs it refers to, and reset before them in cleanup.
        window_ = std::make_unique<TForm1>(*dialogs_, highScores_);
    }

    void cleanup()
    {
        // Window first: it still refers to the dialogs while it is being destroyed.
        window_.reset();
        dialogs_.reset();
    }

    void emptyListShowsNobody()
    {
        window_->show();
        QCOMPARE(window_->windowTitle(), QStringLiteral("Highscorliste"));
        // Every rank from 1 to MaxHighScores falls back to the name "Niemand" and the score "0"
        // when nothing is stored.
        for (int rank = 1; rank <= MaxHighScores; ++rank) {
            QCOMPARE(name(rank), QStringLiteral("Niemand"));
            QCOMPARE(score(rank), QStringLiteral("0"));
        }
        // A label named with a capital "P1" must exist as well as the lower-case "p1" used by
        // score().
        QVERIFY(window_->findChild<TLabel*>(QStringLiteral("P1")));
        // The store's file must exist after a first showing even though the test wrote no entry.
        QVERIFY(QFileInfo::exists(store_->fileName()));
        QVERIFY(journal_.isEmpty());
    }

    void showsStoredEntry_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("score");

        // With two separators the name is the text before the first and the score the text after
        // the last, so "b" appears in neither column.
        QTest::newRow("separator in the name") << QStringLiteral("A}b}7") << QStringLiteral("A") << QStringLiteral("7");
        QTest::newRow("empty name") << QStringLiteral("}3") << QString() << QStringLiteral("3");
        // Without a separator the whole entry is the name and the score caption is empty rather
        // than "0".
        QTest::newRow("no separator") << QStringLiteral("Anna") << QStringLiteral("Anna") << QString();
        QTest::newRow("score shown as stored")
            << QStringLiteral("Anna}x5") << QStringLiteral("Anna") << QStringLiteral("x5");
        // leftJustified pads the non-ASCII name with 'ß' up to exactly 255 characters.
        const QString longName = QStringLiteral("Jürgen Öl").leftJustified(255, u'ß');
        QTest::newRow("name of 255 characters") << longName + QStringLiteral("}9") << longName << QStringLiteral("9");
    }

    void showsStoredEntry()
    {
        QFETCH(QString, entry);
        QFETCH(QString, name);
        QFETCH(QString, score);

        // Only rank 1 is written, so rank 2 must fall back to the defaults.
        store_->writeList({entry});
        window_->show();
        QCOMPARE(this->name(1), name);
        QCOMPARE(this->score(1), score);
        QCOMPARE(this->name(2), QStringLiteral("Niemand"));
        QCOMPARE(this->score(2), QStringLiteral("0"));
    }

    void readsListAgainWhenShownAgain()
    {
        store_->writeList({QStringLiteral("Anna}5"), QStringLiteral("Ben}6")});
        window_->show();
        closeWindow();
        QVERIFY(!window_->isVisible());

        // The prompt answers "Eva" and enterHighScore stores her with 3; the second showing must
        // reread the store and list 3 ahead of 5 and 6.
        dialogs_->promptReplies = {QStringLiteral("Eva")};
        enterHighScore(highScores_, *dialogs_, 3);
        window_->show();
        QCOMPARE((QStringList {name(1), score(1), name(2), score(2), name(3), score(3)}),
                 (QStringList {QStringLiteral("Eva"), QStringLiteral("3"), QStringLiteral("Anna"), QStringLiteral("5"),
                               QStringLiteral("Ben"), QStringLiteral("6")}));
    }

    void raisingAnOpenWindowKeepsWhatItShows()
    {
        store_->writeList({QStringLiteral("Anna}5")});
        window_->show();
        // Written while the window is still open: showing an already visible window must not
        // reread the store, so rank 1 stays "Anna".
        store_->writeList({QStringLiteral("Ben}2")});
        window_->show();
        window_->raise();
        window_->activateWindow();
        QCoreApplication::processEvents();
        QCOMPARE(name(1), QStringLiteral("Anna"));
    }

    void missingValuesKeepEarlierCaptions()
    {
        store_->writeList({QStringLiteral("Anna}5"), QStringLiteral("Ben}6"), QStringLiteral("Cem}7")});
        window_->show();
        closeWindow();
        // Changed by hand: the list is down to one entry.
        store_->write("[High]\n1=Eva}2\n");
        window_->show();
        QCOMPARE((QStringList {name(1), name(2), name(3), name(4)}),
                 (QStringList {QStringLiteral("Eva"), QStringLiteral("Ben"), QStringLiteral("Cem"),
                               QStringLiteral("Niemand")}));
        QCOMPARE(score(3), QStringLiteral("7"));
    }

    void unreadableStoreShowsNobody_data()
    {
        QTest::addColumn<bool>("pipe");
        QTest::addColumn<QByteArray>("text");
        // The pipe row writes no text: the store's path is made a link to a pipe instead.
        QTest::newRow("link to a pipe") << true << QByteArray();
        QTest::newRow("over the size limit")
            << false << QByteArray("[High]\n1=Anna}5\n" + QByteArray(1024 * 1024, ';'));
    }

    // A pipe as the store froze the game when the window opened, and a huge one slowed every showing. Neither is
    // read: like a key that cannot be opened, the window finds no values in it.
    void unreadableStoreShowsNobody()
    {
        QFETCH(bool, pipe);
        QFETCH(QByteArray, text);
        if (pipe) {
            QVERIFY(QDir().mkpath(QFileInfo(store_->fileName()).absolutePath()));
            QVERIFY(makeSpecialFile(SpecialFile::LinkToPipe, store_->fileName()));
        } else {
            store_->write(text);
        }
        // The showing must finish within the same 5000 ms bound that the watchdog is given for the
        // store's path.
        constexpr std::chrono::milliseconds bound {5000};
        const PipeWatchdog watchdog(store_->fileName(), bound);
        QElapsedTimer clock;
        clock.start();
        window_->show();
        QCOMPARE_LT(clock.elapsed(), bound.count());
        QCOMPARE(name(1), QStringLiteral("Niemand"));
        QVERIFY(journal_.isEmpty());
    }

    void namesShowAsTyped_data()
    {
        QTest::addColumn<QString>("name");
        // A picture is loaded as the label lays itself out: from a pipe it waited for ever, from /dev/zero until
        // memory ran out; the pipe stands beside the store.
        QTest::newRow("picture from a pipe") << QStringLiteral("<img src=\"%1\">");
        QTest::newRow("bold") << QStringLiteral("<b>Fett</b>");
        QTest::newRow("link") << QStringLiteral("<a href=\"x\">y</a>");
        QTest::newRow("entity") << QStringLiteral("&lt;Anna&gt;");
    }

    // Typed at the prompt, stored, and shown to the letter in the name and the score column.
    void namesShowAsTyped()
    {
        QFETCH(QString, name);
        // The pipe sits beside the store, so the picture path in the markup points at it.
        const QString pipe = store_->filePath(QStringLiteral("picture"));
        QVERIFY(makeSpecialFile(SpecialFile::Pipe, pipe));
        if (name.contains(u"%1"))
            name = name.arg(pipe);
        dialogs_->promptReplies = {name};
        enterHighScore(highScores_, *dialogs_, 3);
        // Keeps the entry just made as rank 1 and adds "Ben}" plus the markup, so the markup also
        // lands in the score column of rank 2.
        store_->writeList({store_->list().constFirst(), QStringLiteral("Ben}") + name});

        constexpr std::chrono::milliseconds bound {5000};
        const PipeWatchdog watchdog(pipe, bound);
        QElapsedTimer clock;
        clock.start();
        window_->show();
        QCOMPARE_LT(clock.elapsed(), bound.count());
        // Name 1 and score 2 must be the markup character for character, with score 1 still "3".
        QCOMPARE((QStringList {this->name(1), score(1), score(2)}), (QStringList {name, QStringLiteral("3"), name}));
        // Shown as rich text, the label would be as wide as what the markup leaves, not the whole name.
        const auto& label = component<TLabel>(*window_, QStringLiteral("n1"));
        // The label must be at least as wide as the full markup text in its font.
        QCOMPARE_GE(label.width(), label.fontMetrics().horizontalAdvance(name));
    }

    void nonStringValueEndsShowingWithError()
    {
        // Key 2 holds a typed @ByteArray value while keys 1 and 3 are plain text.
        store_->write("[High]\n1=Anna}3\n2=@ByteArray(Ben}5)\n3=Cem}7\n");
        window_->show();
        // Exactly one error, naming key '2'.
        QCOMPARE(journal_, QStringList {QStringLiteral("error: Ungültiger Datentyp für '2'")});
        // Showing stops at the bad value: rank 2 and the valid rank 3 both stay at the default,
        // while rank 1 was already shown.
        QCOMPARE((QStringList {name(1), score(1), name(2), name(3)}),
                 (QStringList {QStringLiteral("Anna"), QStringLiteral("3"), QStringLiteral("Niemand"),
                               QStringLiteral("Niemand")}));
        // The error does not close the window.
        QVERIFY(window_->isVisible());
    }
};

QTEST_MAIN(TestHighScoreWindow)
#include "tst_highscorewindow.moc"
