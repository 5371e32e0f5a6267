/*
 * Tests a file replacement that goes through a copy beside the target, a sweep for copies left
 * behind, and a lock file that never blocks. replaceFile takes a FileCalls set, so failingAt can
 * swap one system call for a failing one while the others stay real. Each row then checks the
 * target's contents, that no copy is left in the folder, and that the file's permission bits
 * survive. The lock tests put a different kind of entry at the lock's path and expect Locked, Held
 * or Refused from FileLock::state.
 */
#include "FileLock.h"
#include "FileReplace.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Which call failingAt breaks; None leaves every call as the system's.
enum class FailingCall { None, Create, WriteAtStart, WriteMidway, Sync, Close, Rename, FolderSync };

QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    // A marker instead of empty bytes, so an unreadable file cannot pass for an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

void writeFile(const QString& path, const QByteArray& contents)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(contents), contents.size());
}

// The system's calls, but a full disk at one point: a write that takes a few bytes and then no more, or a call that
// fails outright as a full or failing disk makes it.
FileCalls failingAt(FailingCall failing)
{
    FileCalls calls = systemFileCalls();
    const auto fail = [](int error) {
        errno = error;
        return -1;
    };
    // Shared, because the sync lambda is held by value in FileCalls and its count must survive any
    // copy of it.
    auto syncs = std::make_shared<int>(0);
    switch (failing) {
    case FailingCall::None:
        break;
    case FailingCall::Create:
        calls.createTemporary = [fail](QByteArray&) { return fail(ENOSPC); };
        break;
    case FailingCall::WriteAtStart:
        calls.write = [fail](int, const char*, unsigned long) { return long {fail(ENOSPC)}; };
        break;
    case FailingCall::WriteMidway:
        // With a 24-byte list, the first write gets 5 bytes and sets room to 0; the next write
        // fails with ENOSPC, so the copy stays partly written.
        calls.write = [fail, room = std::make_shared<unsigned long>(5)](int fd, const char* data, unsigned long size) {
            if (*room == 0)
                return long {fail(ENOSPC)};
            const long written = static_cast<long>(::write(fd, data, std::min(size, *room)));
            *room -= static_cast<unsigned long>(written);
            return written;
        };
        break;
    case FailingCall::Sync:
        calls.sync = [fail](int) { return fail(EIO); };
        break;
    case FailingCall::Close:
        calls.close = [fail](int fd) {
            ::close(fd);
            return fail(ENOSPC);
        };
        break;
    case FailingCall::Rename:
        calls.rename = [fail](const char*, const char*) { return fail(ENOSPC); };
        break;
    case FailingCall::FolderSync:
        // The copy is synced first, the folder after the rename.
        calls.sync = [fail, syncs](int fd) { return ++*syncs == 2 ? fail(EIO) : ::fsync(fd); };
        break;
    }
    return calls;
}

} // namespace

class TestFileStore : public QObject {
    Q_OBJECT

    QTemporaryDir folder_;

    QString path(const QString& name) const { return folder_.filePath(name); }
    // QDir::System also lists links, pipes and other non-regular entries, so a stray entry of any
    // such kind shows up in the comparisons.
    QStringList filesInFolder() const { return QDir(folder_.path()).entryList(QDir::Files | QDir::System); }

private slots:
    void init() { QVERIFY(folder_.isValid()); }

    // The folder outlives the rows, so each row is cleared here, whether it left files, links, a
    // pipe or a folder.
    void cleanup()
    {
        for (const QString& name :
             QDir(folder_.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot))
            QVERIFY(QFile::remove(path(name)) || QDir(path(name)).removeRecursively());
    }

    void replaceFails_data()
    {
        QTest::addColumn<FailingCall>("failing");
        QTest::addColumn<bool>("replaced");
        QTest::newRow("nothing fails") << FailingCall::None << true;
        QTest::newRow("no room for a copy") << FailingCall::Create << false;
        QTest::newRow("no room for a byte") << FailingCall::WriteAtStart << false;
        QTest::newRow("room for a few bytes") << FailingCall::WriteMidway << false;
        QTest::newRow("sync of the copy") << FailingCall::Sync << false;
        QTest::newRow("close of the copy") << FailingCall::Close << false;
        QTest::newRow("rename") << FailingCall::Rename << false;
        QTest::newRow("sync of the folder") << FailingCall::FolderSync << true;
    }

    // A full disk once replaced the list with an empty copy: up to the rename, any failure leaves the old file.
    void replaceFails()
    {
        QFETCH(FailingCall, failing);
        QFETCH(bool, replaced);
        const QByteArray before("[High]\n1=Anna}3\n");
        const QByteArray after("[High]\n1=Eva}2\n2=Anna}3\n");
        writeFile(path(QStringLiteral("list.conf")), before);
        // A mode the process would not give a fresh file by default, so the last check shows the
        // replacement kept it.
        QCOMPARE(::chmod(QFile::encodeName(path(QStringLiteral("list.conf"))).constData(), 0640), 0);

        QCOMPARE(replaceFile(path(QStringLiteral("list.conf")), after, failingAt(failing)),
                 failing == FailingCall::None);
        QCOMPARE(contentsOf(path(QStringLiteral("list.conf"))), replaced ? after : before);
        // Also proves that no temporary copy is left behind, whichever call failed.
        QCOMPARE(filesInFolder(), QStringList {QStringLiteral("list.conf")});
        // Zero-filled before stat fills it.
        struct stat status { };
        QCOMPARE(::stat(QFile::encodeName(path(QStringLiteral("list.conf"))).constData(), &status), 0);
        QCOMPARE(status.st_mode & 0777, 0640u);
    }

    void replaceKeepsLink()
    {
        writeFile(path(QStringLiteral("real.conf")), "old");
        QVERIFY(QFile::link(path(QStringLiteral("real.conf")), path(QStringLiteral("list.conf"))));
        QVERIFY(replaceFile(path(QStringLiteral("list.conf")), "new"));
        // The link itself stays a link, and the new text lands in the file it points to.
        QVERIFY(QFileInfo(path(QStringLiteral("list.conf"))).isSymLink());
        QCOMPARE(contentsOf(path(QStringLiteral("real.conf"))), QByteArray("new"));
    }

    // A copy left by a game killed part-way holds an entry that never counted; a fresh one is another game's.
    void leftoverCopiesGo()
    {
        const QStringList kept = {QStringLiteral("list.conf"),         QStringLiteral("list.conf.update.lock"),
                                  QStringLiteral("list.conf.fresh1"),  QStringLiteral("list.conf.old-12"),
                                  QStringLiteral("other.conf.Ab12Cd"), QStringLiteral("list.conf.link12")};
        for (const QString& name : kept)
            writeFile(path(name), "x");
        // The one name expected to go: the target's name with a suffix, aged past the limit below.
        writeFile(path(QStringLiteral("list.conf.Ab12Cd")), "x");
        QVERIFY(QFile::remove(path(QStringLiteral("list.conf.link12"))));
        QVERIFY(QFile::link(path(QStringLiteral("other.conf.Ab12Cd")), path(QStringLiteral("list.conf.link12"))));
        // Two minutes back, twice the 60-second limit given to removeLeftoverCopies.
        const QDateTime longAgo = QDateTime::currentDateTime().addSecs(-120);
        for (const QString& name : QDir(folder_.path()).entryList(QDir::Files | QDir::System)) {
            // fresh1 keeps its current time, so it stays under the limit.
            if (name != u"list.conf.fresh1") {
                QFile file(path(name));
                // QFile sets a file's time only through an open handle.
                QVERIFY(file.open(QIODevice::ReadWrite));
                QVERIFY(file.setFileTime(longAgo, QFileDevice::FileModificationTime));
            }
        }

        removeLeftoverCopies(path(QStringLiteral("list.conf")), std::chrono::seconds {60});
        QStringList expected = kept;
        expected.sort();
        // Everything in kept survives: the lock, the fresh copy, names of other patterns and the
        // link.
        QCOMPARE(filesInFolder(), expected);
    }

    void lock_data()
    {
        QTest::addColumn<QByteArray>("setUp");
        QTest::addColumn<FileLock::State>("state");
        QTest::newRow("no file yet") << QByteArray("none") << FileLock::State::Locked;
        // What a game killed between making its lock and filling it leaves, or an older game's lock.
        QTest::newRow("empty file") << QByteArray("empty") << FileLock::State::Locked;
        QTest::newRow("garbage") << QByteArray("garbage") << FileLock::State::Locked;
        QTest::newRow("file nobody may write") << QByteArray("read-only") << FileLock::State::Locked;
        QTest::newRow("held by another") << QByteArray("held") << FileLock::State::Held;
        QTest::newRow("pipe") << QByteArray("pipe") << FileLock::State::Refused;
        QTest::newRow("folder") << QByteArray("folder") << FileLock::State::Refused;
        QTest::newRow("link") << QByteArray("link") << FileLock::State::Refused;
    }

    // Never waits, whatever stands at the lock's path: a pipe opened for reading would wait for a writer for ever.
    void lock()
    {
        QFETCH(QByteArray, setUp);
        QFETCH(FileLock::State, state);
        const QString lockPath = path(QStringLiteral("list.conf.update.lock"));
        std::unique_ptr<FileLock> other;
        if (setUp == "empty" || setUp == "read-only")
            writeFile(lockPath, {});
        if (setUp == "garbage")
            writeFile(lockPath, QByteArray("\xff\0x", 3));
        if (setUp == "read-only")
            QVERIFY(QFile::setPermissions(lockPath, QFile::ReadOwner));
        if (setUp == "held")
            other = std::make_unique<FileLock>(lockPath);
        if (setUp == "pipe")
            QCOMPARE(::mkfifo(QFile::encodeName(lockPath).constData(), 0600), 0);
        if (setUp == "folder")
            QVERIFY(QDir().mkpath(lockPath));
        if (setUp == "link") {
            writeFile(path(QStringLiteral("elsewhere")), {});
            QVERIFY(QFile::link(path(QStringLiteral("elsewhere")), lockPath));
        }

        const FileLock lock(lockPath);
        QCOMPARE(lock.state(), state);
        // The system lets go with the holder.
        if (other) {
            other.reset();
            // Once the holder is gone, a new lock on the same path is Locked again.
            QCOMPARE(FileLock(lockPath).state(), FileLock::State::Locked);
        }
    }
};

// The file tests need no windows, so no GUI application is made.
QTEST_GUILESS_MAIN(TestFileStore)
#include "tst_filestore.moc"
