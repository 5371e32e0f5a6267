#include "Entry.h"
#include "ErrorOf.h"
#include "FileSizeLimit.h"
#include "HighScoreList.h"
#include "Registry.h"
#include "ScoreList.h"
#include "StoreKeys.h"

#include "ScriptedDialogs.h"
#include "SpecialFiles.h"
#include "StoreKeys.h"
#include "TemporaryStore.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <functional>
#include <optional>

#include <csignal>

namespace {

const QString NamePrompt = QStringLiteral("prompt: Tupfolino | Bitte geben Sie ihren Namen ein. | inkognito");

// 255 characters with everything the store's file format has to escape, the separator and umlauts.
const QString LongName = QStringLiteral("@Jürgen }Öl, \"der Große\"; =\\ ").leftJustified(255, u'ß');

QStringList ranked(std::initializer_list<int> scores)
{
    QStringList entries;
    for (int score : scores)
        entries << QStringLiteral("Spieler %1}%2").arg(entries.size() + 1).arg(score);
    return entries;
}

void makeRegularFile(const QString& path)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
}

// What Qt itself writes when it changes, in a file of this text, the ranks where the two lists differ: the bytes
// the game has always written.
QByteArray rewrittenByQt(const QByteArray& text, const QStringList& before, const QStringList& after)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("copy.conf"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        return {};
    file.close();
    {
        QSettings settings(path, QSettings::NativeFormat);
        settings.beginGroup(QStringLiteral("High"));
        for (int rank = 1; rank <= after.size(); ++rank) {
            if (rank > before.size() || before[rank - 1] != after[rank - 1])
                settings.setValue(QString::number(rank), after[rank - 1]);
        }
    }
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Runs the other game, a program of its own on the same store, to its end.
void runOtherGame(const QStringList& arguments)
{
    QProcess game;
    game.start(QStringLiteral(OTHER_GAME), arguments);
    QVERIFY(game.waitForFinished());
    QCOMPARE(game.readAllStandardError(), QByteArray());
    QCOMPARE(game.exitCode(), 0);
}

// Answers the name prompt only after spinning the event loop, as the real modal dialog does, and
// lets the test look at the store meanwhile.
class WatchedDialogs : public ScriptedDialogs {
public:
    using ScriptedDialogs::ScriptedDialogs;

    std::function<void()> whilePrompting;

    std::optional<QString> textEntry(const QString& caption, const QString& label, const QString& defaultText) override
    {
        QCoreApplication::processEvents();
        whilePrompting();
        return ScriptedDialogs::textEntry(caption, label, defaultText);
    }
};

} // namespace

class TestHighScoreList : public QObject {
    Q_OBJECT

    std::optional<TemporaryStore> store_;
    QStringList journal_;
    WriteQueue writes_;

private slots:
    void init()
    {
        store_.emplace();
        journal_.clear();
    }

    void readString_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("error");

        const QString typeError = QStringLiteral("Ungültiger Datentyp für '1'");
        QTest::newRow("string") << QByteArray("1=Anna}5") << QStringLiteral("Anna}5") << QString();
        QTest::newRow("cut at the first NUL") << QByteArray("1=Anna\\0}5") << QStringLiteral("Anna") << QString();
        QTest::newRow("empty string") << QByteArray("1=") << QString() << QString();
        QTest::newRow("missing") << QByteArray("2=Anna}5") << QString() << QString();
        QTest::newRow("empty byte array") << QByteArray("1=@ByteArray()") << QString() << QString();
        QTest::newRow("no value") << QByteArray("1=@Invalid()") << QString() << QString();
        QTest::newRow("byte array") << QByteArray("1=@ByteArray(Anna}5)") << QString() << typeError;
        QTest::newRow("unquoted list") << QByteArray("1=Anna, Ben}5") << QString() << typeError;
        QTest::newRow("integer") << QByteArray("1=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x5)") << QString() << typeError;
        QTest::newRow("rectangle") << QByteArray("1=@Rect(1 2 3 4)") << QString() << typeError;
    }

    void readString()
    {
        // The store reads like the registry: up to the first NUL, and empty data of any type as empty text.
        QFETCH(QByteArray, line);
        QFETCH(QString, text);
        QFETCH(QString, error);

        store_->write("[High]\n" + line + '\n');
        TRegistry registry;
        QVERIFY(registry.openKey(highScoreKey(), false));
        QString read;
        QCOMPARE(errorOf([&] { read = registry.readString(QStringLiteral("1")); }), error);
        QCOMPARE(read, text);
    }

    void readingWithoutKeyCreatesEmptyKey()
    {
        TRegistry registry;
        QVERIFY(!registry.openKey(highScoreKey(), false));
        QVERIFY(!QFileInfo::exists(store_->fileName()));

        QVERIFY(registry.openKey(highScoreKey(), true));
        QVERIFY(QFileInfo(store_->fileName()).isFile());
        QVERIFY(!registry.valueExists(QStringLiteral("1")));
        QCOMPARE(registry.readString(QStringLiteral("1")), QString());
        QVERIFY(registry.openKey(highScoreKey(), false));
    }

    void writesReachStoreOnlyWithSync()
    {
        // QSettings flushes from the event loop by itself; a half-done entry must never reach the file.
        store_->writeList({QStringLiteral("Anna}5")});
        const QByteArray before = store_->text();
        TRegistry registry;
        registry.openKey(highScoreKey(), true);
        registry.writeString(QStringLiteral("1"), QStringLiteral("Ben}2"));
        registry.writeString(QStringLiteral("2"), QStringLiteral("Anna}5"));
        QVERIFY(registry.valueExists(QStringLiteral("2")));
        QCOMPARE(registry.readString(QStringLiteral("1")), QStringLiteral("Ben}2"));

        QCoreApplication::processEvents();
        QCOMPARE(store_->text(), before);
        registry.openKey(highScoreKey(), true);
        registry.sync();
        QCOMPARE(store_->list(), QStringList {QStringLiteral("Anna}5")});

        registry.writeString(QStringLiteral("2"), QStringLiteral("Ben}7"));
        registry.sync();
        QCOMPARE(store_->list(), (QStringList {QStringLiteral("Anna}5"), QStringLiteral("Ben}7")}));
    }

    void removedValueGoesWithSync()
    {
        store_->write("[High]\n1=Anna}5\n[Optionen]\n; mine\nSprache=en\nFarbsymbole=1\n");
        TRegistry registry;
        registry.openKey(gameStoreKey(QStringLiteral("Optionen")), true);
        registry.deleteValue(QStringLiteral("Sprache"));
        QVERIFY(!registry.valueExists(QStringLiteral("Sprache")));
        QCOMPARE(registry.readString(QStringLiteral("Sprache")), QString());
        registry.writeString(QStringLiteral("Sprache"), QStringLiteral("de"));
        QVERIFY(registry.valueExists(QStringLiteral("Sprache")));
        registry.deleteValue(QStringLiteral("Sprache"));
        // Removing what is not there is no error.
        registry.deleteValue(QStringLiteral("Nichts"));
        QVERIFY(store_->text().contains("Sprache=en"));

        registry.sync();
        QCOMPARE(store_->text(), QByteArray("[High]\n1=Anna}5\n[Optionen]\n; mine\nFarbsymbole=1\n"));
    }

    void unreadableStoreGivesReadError()
    {
        // Root reads any file, so the store is made unreadable by a folder standing in its place.
        QVERIFY(QDir().mkpath(store_->fileName()));
        TRegistry registry;
        QVERIFY(!registry.openKey(highScoreKey(), true));
        QCOMPARE(errorOf([&] { registry.readString(QStringLiteral("1")); }),
                 QStringLiteral("Konnte Daten für '1' nicht holen"));
        QCOMPARE(errorOf([&] { registry.writeString(QStringLiteral("1"), QStringLiteral("Anna}5")); }),
                 QStringLiteral("Konnte Daten für '1' nicht setzen"));
    }

    void unreachableStoreGivesWriteErrorAfterPrompt()
    {
        // Root may write into read-only folders, so the store is put out of reach instead: its config
        // folder would have to be made inside a regular file.
        const QString blocker = store_->filePath(QStringLiteral("blocker"));
        makeRegularFile(blocker);
        TemporaryStore::useFolder(blocker + QStringLiteral("/config"));

        HighScoreList list(writes_);
        ScriptedDialogs dialogs(journal_);
        dialogs.promptReplies = {QStringLiteral("Anna")};
        QCOMPARE(errorOf([&] { enterHighScore(list, dialogs, 4); }),
                 QStringLiteral("Konnte Daten für '1' nicht setzen"));
        QCOMPARE(journal_, QStringList {NamePrompt});
    }

    void failedSyncLeavesStoreAsItWas_data()
    {
        QTest::addColumn<int>("room"); // bytes the disk takes; -1 for a store out of reach
        QTest::newRow("store out of reach") << -1;
        QTest::newRow("disk takes no bytes") << 0;
        QTest::newRow("disk takes a few bytes") << 10;
    }

    void failedSyncLeavesStoreAsItWas()
    {
        // Qt keeps what it could not write for every reader of the file in this process and writes it later.
        QFETCH(int, room);
        store_->writeList({QStringLiteral("Anna}5")});
        const QByteArray before = store_->text();
        TRegistry registry;
        registry.openKey(highScoreKey(), true);
        registry.writeString(QStringLiteral("2"), QStringLiteral("Anna}5"));
        registry.writeString(QStringLiteral("1"), QStringLiteral("Ben}2"));

        if (room >= 0) {
            // The file can still be read; only the write of its new contents fails, as on a full disk.
            const FileSizeLimit full(static_cast<rlim_t>(room));
            QCOMPARE(errorOf([&] { registry.sync(); }), QStringLiteral("Konnte Daten für '2' nicht setzen"));
        } else {
            // The store goes out of reach between the writes and the flush: its folder makes way for a file.
            const QString folder = store_->filePath(QStringLiteral("Quorvant"));
            QVERIFY(QDir().rename(folder, folder + QStringLiteral(".away")));
            makeRegularFile(folder);
            QCOMPARE(errorOf([&] { registry.sync(); }), QStringLiteral("Konnte Daten für '2' nicht setzen"));
            QVERIFY(QFile::remove(folder));
            QVERIFY(QDir().rename(folder + QStringLiteral(".away"), folder));
        }

        TRegistry reader;
        reader.openKey(highScoreKey(), true);
        QCOMPARE(reader.readString(QStringLiteral("1")), QStringLiteral("Anna}5"));
        QVERIFY(!reader.valueExists(QStringLiteral("2")));
        QCOMPARE(store_->text(), before);

        // Nor does this game's next entry undo what another program has written since.
        runOtherGame({QStringLiteral("enter"), QStringLiteral("1"), QStringLiteral("Ida")});
        ScriptedDialogs dialogs(journal_);
        dialogs.promptReplies = {QStringLiteral("Dörte")};
        HighScoreList list(writes_);
        enterHighScore(list, dialogs, 3);
        QCOMPARE(store_->list(),
                 (QStringList {QStringLiteral("Ida}1"), QStringLiteral("Dörte}3"), QStringLiteral("Anna}5")}));
    }

    void entry_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<int>("score");
        QTest::addColumn<QStringList>("replies");
        QTest::addColumn<QStringList>("after");

        const QString eva = QStringLiteral("Eva");
        QTest::newRow("empty list, win in row 4")
            << QStringList() << 4 << QStringList {QStringLiteral("Anna")} << QStringList {QStringLiteral("Anna}4")};

        const QStringList ties = ranked({3, 5, 5, 8});
        QTest::newRow("a tie goes below") << ties << 5 << QStringList {eva}
                                          << QStringList {ties[0], ties[1], ties[2], QStringLiteral("Eva}5"), ties[3]};

        const QStringList full = ranked({3, 3, 4, 4, 5, 6, 7, 8, 8, 9});
        QTest::newRow("first place pushes out rank 10")
            << full << 2 << QStringList {eva} << (QStringList {QStringLiteral("Eva}2")} + full.first(9));
        QTest::newRow("rank 10 replaced")
            << full << 8 << QStringList {eva} << (full.first(9) + QStringList {QStringLiteral("Eva}8")});

        const QStringList nine = ranked({1, 2, 2, 3, 4, 5, 5, 5, 5});
        QTest::newRow("last place of nine")
            << nine << 9 << QStringList {eva} << (nine + QStringList {QStringLiteral("Eva}9")});

        const QStringList upToSix = ranked({1, 2, 2, 3, 4, 5, 6, 6, 6, 6});
        QTest::newRow("full list, no rank for a tie with the last") << upToSix << 6 << QStringList {eva} << upToSix;

        QTest::newRow("cancel gives inkognito")
            << QStringList {QStringLiteral("Anna}3")} << 5 << QStringList()
            << QStringList {QStringLiteral("Anna}3"), QStringLiteral("inkognito}5")};
        QTest::newRow("empty name") << QStringList() << 4 << QStringList {QString()}
                                    << QStringList {QStringLiteral("}4")};
        QTest::newRow("long name with separator and umlauts")
            << ranked({2}) << 7 << QStringList {LongName}
            << (ranked({2}) + QStringList {LongName + QStringLiteral("}7")});
    }

    void entry()
    {
        QFETCH(QStringList, before);
        QFETCH(int, score);
        QFETCH(QStringList, replies);
        QFETCH(QStringList, after);

        store_->writeList(before);
        const QByteArray seeded = store_->text();
        ScriptedDialogs dialogs(journal_);
        for (const QString& reply : replies)
            dialogs.promptReplies << reply;
        HighScoreList list(writes_);
        enterHighScore(list, dialogs, score);

        QCOMPARE(store_->list(), after);
        QCOMPARE(store_->text(), rewrittenByQt(seeded, before, after));
        QCOMPARE(journal_, after == before ? QStringList() : QStringList {NamePrompt});
    }

    void rejectedStore_data()
    {
        QTest::addColumn<QByteArray>("store");
        QTest::addColumn<int>("score");
        QTest::addColumn<QString>("error");
        QTest::addColumn<bool>("prompted");

        QTest::newRow("score not a number") << QByteArray("[High]\n1=Anna}3\n2=Ben}x5\n") << 4
                                            << QStringLiteral("'x5' ist kein gültiger Integerwert") << false;
        QTest::newRow("score missing") << QByteArray("[High]\n1=Anna}\n") << 4
                                       << QStringLiteral("'' ist kein gültiger Integerwert") << false;
        QTest::newRow("no separator") << QByteArray("[High]\n1=Anna\n") << 4
                                      << QStringLiteral("'' ist kein gültiger Integerwert") << false;
        // Binary data is refused for its type before anything decodes it: its lengths could ask for any memory.
        QTest::newRow("unreadable variant") << QByteArray("[High]\n1=@Variant(garbage)\n") << 4
                                            << QStringLiteral("Ungültiger Datentyp für '1'") << false;
        QTest::newRow("byte array") << QByteArray("[High]\n1=@ByteArray(Anna}3)\n") << 4
                                    << QStringLiteral("Ungültiger Datentyp für '1'") << false;
        QTest::newRow("non-string met while making room") << QByteArray("[High]\n1=Anna}3\n2=@ByteArray(x)\n") << 1
                                                          << QStringLiteral("Ungültiger Datentyp für '2'") << false;
        // Far more than ten entries could ever take: refused unread, so the list looks empty.
        QTest::newRow("over the size limit") << QByteArray("[High]\n1=Anna}3\n" + QByteArray(1024 * 1024, ';')) << 4
                                             << QStringLiteral("Konnte Daten für '1' nicht setzen") << true;
        // A hand-edited last line that runs on over what is written after it: the reader would find the entry
        // nowhere, nor any entry or count after it, and the game would say nothing.
        QTest::newRow("open quote at the end")
            << QByteArray("[High]\n1=\"Anna}4") << 5 << QStringLiteral("Konnte Daten für '2' nicht setzen") << true;
        QTest::newRow("open quote at the end, moved down")
            << QByteArray("[High]\n1=\"Anna}4") << 3 << QStringLiteral("Konnte Daten für '2' nicht setzen") << true;
        QTest::newRow("backslash at the end") << QByteArray("[High]\n1=Anna}3\n\x01\x1b=\\") << 5
                                              << QStringLiteral("Konnte Daten für '2' nicht setzen") << true;
    }

    // Nothing the player typed by hand may be lost: a list the entry cannot use stays byte for byte.
    void rejectedStore()
    {
        QFETCH(QByteArray, store);
        QFETCH(int, score);
        QFETCH(QString, error);
        QFETCH(bool, prompted);

        store_->write(store);
        ScriptedDialogs dialogs(journal_);
        HighScoreList list(writes_);
        QCOMPARE(errorOf([&] { enterHighScore(list, dialogs, score); }), error);
        QCOMPARE(journal_, prompted ? QStringList {NamePrompt} : QStringList());
        QCOMPARE(store_->text(), store);
    }

    void handEditedStoreKeepsWhatEntryDoesNotChange_data()
    {
        QTest::addColumn<QByteArray>("store");
        QTest::addColumn<QByteArray>("after");

        QTest::newRow("byte order mark") << QByteArray("\xef\xbb\xbf[High]\n1=Anna}3\n")
                                         << QByteArray("\xef\xbb\xbf[High]\n1=Anna}3\n2=Eva}4\n");
        QTest::newRow("comments") << QByteArray("; my list\n[High]\n1=Anna}3 ; best\n2=Ben}5\n")
                                  << QByteArray("; my list\n[High]\n1=Anna}3 ; best\n2=Eva}4\n3=Ben}5\n");
        QTest::newRow("names that are not UTF-8") << QByteArray("[High]\n1=J\xfcrgen}3\n2=\xff\xfe}5\n")
                                                  << QByteArray("[High]\n1=J\xfcrgen}3\n2=Eva}4\n3=\xff\xfe}5\n");
        QTest::newRow("list in two sections")
            << QByteArray("[High]\n1=Anna}3\n[Optionen]\nFarbsymbole=1\n[High]\n2=Ben}5\n")
            << QByteArray("[High]\n1=Anna}3\n3=Ben}5\n[Optionen]\nFarbsymbole=1\n[High]\n2=Eva}4\n");
        QTest::newRow("lines Qt cannot read") << QByteArray("[High]\n1=Anna}3\nBen}5\n[Other\n")
                                              << QByteArray("[High]\n1=Anna}3\n2=Eva}4\nBen}5\n[Other\n");
        QTest::newRow("typed value elsewhere")
            << QByteArray("[High]\n1=Anna}3\n[Other]\nx=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x5)\n")
            << QByteArray("[High]\n1=Anna}3\n2=Eva}4\n[Other]\nx=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x5)\n");
        // The line end the player left is taken into the line by the backslash before it: another one ends it.
        QTest::newRow("backslash and carriage return at the end")
            << QByteArray("Farbe=1\n\x01\x02\\\r") << QByteArray("Farbe=1\n\x01\x02\\\r\n\n[High]\n1=Eva}4\n");
    }

    // Such a file once refused every entry, or lost what it held beyond the list on the first one.
    void handEditedStoreKeepsWhatEntryDoesNotChange()
    {
        QFETCH(QByteArray, store);
        QFETCH(QByteArray, after);
        store_->write(store);
        ScriptedDialogs dialogs(journal_);
        dialogs.promptReplies = {QStringLiteral("Eva")};
        HighScoreList list(writes_);
        enterHighScore(list, dialogs, 4);
        QCOMPARE(store_->text(), after);
    }

    void copiesLeftByKilledGamesGo()
    {
        // A game killed while it wrote leaves its copy, which holds an entry that never counted.
        store_->writeList({QStringLiteral("Anna}5")});
        const QString leftover = store_->fileName() + QStringLiteral(".Ab12Cd");
        const QString another = store_->fileName() + QStringLiteral(".Xy34Zw");
        for (const QString& copy : {leftover, another})
            makeRegularFile(copy);
        QFile old(leftover);
        QVERIFY(old.open(QIODevice::ReadWrite));
        QVERIFY(old.setFileTime(QDateTime::currentDateTime().addSecs(-120), QFileDevice::FileModificationTime));
        old.close();

        ScriptedDialogs dialogs(journal_);
        dialogs.promptReplies = {QStringLiteral("Eva")};
        HighScoreList list(writes_);
        enterHighScore(list, dialogs, 2);
        QVERIFY(!QFile::exists(leftover));
        QVERIFY(QFile::exists(another));
        QCOMPARE(store_->list(), (QStringList {QStringLiteral("Eva}2"), QStringLiteral("Anna}5")}));
    }

    void gapInHandEditedListIsFilled()
    {
        store_->write("[High]\n1=Anna}3\n3=Ben}5\n");
        ScriptedDialogs dialogs(journal_);
        dialogs.promptReplies = {QStringLiteral("Eva")};
        HighScoreList list(writes_);
        enterHighScore(list, dialogs, 9);
        QCOMPARE(store_->list(),
                 (QStringList {QStringLiteral("Anna}3"), QStringLiteral("Eva}9"), QStringLiteral("Ben}5")}));
    }

    void storeUnchangedWhilePromptIsOpen()
    {
        // A kill while the player types the name must leave the old list whole, not half moved down.
        const QStringList full = ranked({2, 3, 4, 5, 6, 7, 8, 8, 9, 9});
        store_->writeList(full);
        const QByteArray before = store_->text();
        WatchedDialogs dialogs(journal_);
        dialogs.whilePrompting = [&] { QCOMPARE(store_->text(), before); };
        dialogs.promptReplies = {QStringLiteral("Eva")};
        HighScoreList list(writes_);
        enterHighScore(list, dialogs, 1);
        QCOMPARE(store_->list(), QStringList {QStringLiteral("Eva}1")} + full.first(9));
    }

    void storeBehindLinkStaysThere()
    {
        // Some players keep their config files elsewhere and link to them: the entry goes where the link leads.
        const QString elsewhere = store_->filePath(QStringLiteral("dotfiles.conf"));
        store_->writeList({QStringLiteral("Anna}5")});
        QVERIFY(QFile::rename(store_->fileName(), elsewhere));
        QVERIFY(QFile::link(elsewhere, store_->fileName()));
        ScriptedDialogs dialogs(journal_);
        dialogs.promptReplies = {QStringLiteral("Ben")};
        HighScoreList list(writes_);
        enterHighScore(list, dialogs, 2);
        QVERIFY(QFileInfo(store_->fileName()).isSymLink());
        QCOMPARE(store_->list(), (QStringList {QStringLiteral("Ben}2"), QStringLiteral("Anna}5")}));
    }

    void specialFileAsStore_data() { addSpecialFileRows(); }

    // Only a regular file is the list: anything else is a store that cannot be read, met at once, and the entry
    // ends with the write error instead of waiting for a pipe or vanishing into a device.
    void specialFileAsStore()
    {
        QFETCH(SpecialFile, special);
        const QString path = store_->fileName();
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        QVERIFY(makeSpecialFile(special, path));
        const mode_t type = fileTypeAt(path);
        constexpr std::chrono::milliseconds bound {5000};
        const PipeWatchdog watchdog(path, bound);
        QElapsedTimer clock;
        clock.start();

        ScriptedDialogs dialogs(journal_);
        HighScoreList list(writes_);
        QCOMPARE(errorOf([&] { enterHighScore(list, dialogs, 4); }),
                 QStringLiteral("Konnte Daten für '1' nicht setzen"));
        TRegistry registry;
        QVERIFY(!registry.openKey(highScoreKey(), true));
        QCOMPARE(errorOf([&] { registry.readString(QStringLiteral("1")); }),
                 QStringLiteral("Konnte Daten für '1' nicht holen"));
        QCOMPARE_LT(clock.elapsed(), bound.count());
        QCOMPARE(journal_, QStringList {NamePrompt});
        QCOMPARE(fileTypeAt(path), type);
    }

    void twoGamesAtOnce_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<int>("prompted");
        QTest::addColumn<int>("meanwhile");
        QTest::addColumn<bool>("otherProgram");
        QTest::addColumn<QStringList>("after");

        const QStringList full = ranked({1, 2, 3, 4, 5, 6, 7, 8, 9, 9});
        const QString dorte = QStringLiteral("Dörte}3");
        const QString ida = QStringLiteral("Ida}5");
        const QStringList both =
            full.first(3) + QStringList {dorte} + full.mid(3, 2) + QStringList {ida} + full.mid(5, 3);
        QTest::newRow("both rank, same program") << full << 3 << 5 << false << both;
        QTest::newRow("both rank, other program") << full << 3 << 5 << true << both;
        QTest::newRow("the later entry ranks higher") << full << 5 << 3 << false
                                                      << full.first(3) + QStringList {QStringLiteral("Ida}3")}
                + full.mid(3, 2) + QStringList {QStringLiteral("Dörte}5")} + full.mid(5, 3);
        QTest::newRow("tie: the entry made first stays above")
            << full << 5 << 5 << false
            << full.first(5) + QStringList {QStringLiteral("Ida}5"), QStringLiteral("Dörte}5")} + full.mid(5, 3);
        const QStringList nine = ranked({1, 2, 3, 4, 5, 6, 7, 8, 9});
        QTest::newRow("no longer ranks") << nine << 9 << 2 << true
                                         << nine.first(2) + QStringList {QStringLiteral("Ida}2")} + nine.mid(2);
    }

    // Each game used to work out its moved-down list before its prompt, so the second to answer wrote over
    // the first one's entry.
    void twoGamesAtOnce()
    {
        QFETCH(QStringList, before);
        QFETCH(int, prompted);
        QFETCH(int, meanwhile);
        QFETCH(bool, otherProgram);
        QFETCH(QStringList, after);

        store_->writeList(before);
        WatchedDialogs dialogs(journal_);
        dialogs.promptReplies = {QStringLiteral("Dörte")};
        dialogs.whilePrompting = [&] {
            if (otherProgram) {
                runOtherGame({QStringLiteral("enter"), QString::number(meanwhile), QStringLiteral("Ida")});
                return;
            }
            QStringList otherJournal;
            ScriptedDialogs otherDialogs(otherJournal);
            otherDialogs.promptReplies = {QStringLiteral("Ida")};
            HighScoreList otherList(writes_);
            enterHighScore(otherList, otherDialogs, meanwhile);
        };
        HighScoreList list(writes_);
        enterHighScore(list, dialogs, prompted);
        QCOMPARE(store_->list(), after);
        QCOMPARE(journal_, QStringList {NamePrompt});
    }

    void lockFaults_data()
    {
        QTest::addColumn<QByteArray>("lock");
        QTest::addColumn<bool>("entered");
        QTest::addColumn<int>("waited"); // milliseconds the entry may take at most

        // Nothing a lock path can hold may hang the game: what is no lock file is reported at once.
        QTest::newRow("pipe") << QByteArray("pipe") << false << 1000;
        QTest::newRow("folder") << QByteArray("folder") << false << 1000;
        QTest::newRow("link") << QByteArray("link") << false << 1000;
        // A game killed between making its lock and filling it leaves an empty one; an older game left others.
        QTest::newRow("empty") << QByteArray("empty") << true << 1000;
        QTest::newRow("garbage") << QByteArray("garbage") << true << 1000;
        QTest::newRow("read-only") << QByteArray("read-only") << true << 1000;
        // A game that holds the lock far longer than a write takes is stuck: the entry gives up after two seconds.
        QTest::newRow("held by a stuck game") << QByteArray("held") << false << 4000;
    }

    void lockFaults()
    {
        QFETCH(QByteArray, lock);
        QFETCH(bool, entered);
        QFETCH(int, waited);
        store_->writeList({QStringLiteral("Anna}4")});
        const QByteArray before = store_->text();
        const QString lockPath = store_->fileName() + QStringLiteral(".update.lock");
        QProcess holder;
        if (lock == "pipe")
            QVERIFY(makeSpecialFile(SpecialFile::Pipe, lockPath));
        if (lock == "folder")
            QVERIFY(makeSpecialFile(SpecialFile::Folder, lockPath));
        if (lock == "link")
            QVERIFY(QFile::link(store_->fileName(), lockPath));
        if (lock == "empty" || lock == "read-only")
            makeRegularFile(lockPath);
        if (lock == "garbage") {
            QFile file(lockPath);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("12345\nsomewhere\nderizi\n\xff");
        }
        if (lock == "read-only")
            QVERIFY(QFile::setPermissions(lockPath, QFile::ReadOwner));
        if (lock == "held") {
            holder.start(QStringLiteral(OTHER_GAME), {QStringLiteral("hold"), QStringLiteral("8000"), QString()});
            QVERIFY(holder.waitForReadyRead());
        }
        const PipeWatchdog watchdog(lockPath, std::chrono::milliseconds {waited});

        QElapsedTimer clock;
        clock.start();
        ScriptedDialogs dialogs(journal_);
        dialogs.promptReplies = {QStringLiteral("Eva")};
        HighScoreList list(writes_);
        const QString error = errorOf([&] { enterHighScore(list, dialogs, 3); });
        QCOMPARE_LT(clock.elapsed(), waited);
        if (entered) {
            QCOMPARE(error, QString());
            QCOMPARE(store_->list(), (QStringList {QStringLiteral("Eva}3"), QStringLiteral("Anna}4")}));
        } else {
            QCOMPARE(error, QStringLiteral("Konnte Daten für '2' nicht setzen"));
            QCOMPARE(store_->text(), before);
        }
        if (lock == "held") {
            holder.kill();
            holder.waitForFinished();
        }
    }

    void lockOfAnotherGame_data()
    {
        QTest::addColumn<bool>("killed");
        QTest::newRow("held while it writes") << false;
        QTest::newRow("left by a killed game") << true;
    }

    // From its fresh read to its write an entry keeps other games out; a lock whose game was killed is taken over.
    void lockOfAnotherGame()
    {
        QFETCH(bool, killed);
        constexpr qint64 pause = 1000;
        store_->writeList({QStringLiteral("Anna}4")});
        QProcess holder;
        holder.start(QStringLiteral(OTHER_GAME),
                     {QStringLiteral("hold"), QString::number(pause), QStringLiteral("Ida}2")});
        QVERIFY(holder.waitForReadyRead());
        QCOMPARE(holder.readAllStandardOutput(), QByteArray("locked\n"));
        if (killed) {
            QCOMPARE(::kill(static_cast<pid_t>(holder.processId()), SIGKILL), 0);
            QVERIFY(holder.waitForFinished());
        }

        QElapsedTimer clock;
        clock.start();
        ScriptedDialogs dialogs(journal_);
        dialogs.promptReplies = {QStringLiteral("Dörte")};
        HighScoreList list(writes_);
        enterHighScore(list, dialogs, 3);
        if (killed) {
            QCOMPARE_LT(clock.elapsed(), pause);
            QCOMPARE(store_->list(), (QStringList {QStringLiteral("Dörte}3"), QStringLiteral("Anna}4")}));
        } else {
            QCOMPARE_GE(clock.elapsed(), pause / 2);
            QCOMPARE(store_->list(), (QStringList {QStringLiteral("Ida}2"), QStringLiteral("Dörte}3")}));
            // The game's wait keeps events flowing, so the holder's end may have been seen already.
            QVERIFY(holder.state() == QProcess::NotRunning || holder.waitForFinished());
            QCOMPARE(holder.exitCode(), 0);
        }
    }
};

QTEST_GUILESS_MAIN(TestHighScoreList)
#include "tst_highscorelist.moc"
