#include "WaveBuilder.h"
#include "WindowsSoundPlayer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <windows.h>

#include <mmsystem.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

using namespace Qt::StringLiterals;
using Mode = SoundPlayer::Mode;

namespace {

constexpr int Rate = 22050;

// A call that must not wait for a sound returns well within this, far below the length of every sound it is measured
// against. Under wine an asynchronous PlaySoundW itself takes up to a fifth of a second.
constexpr qint64 AtOnce = 1000;

QByteArray wav(int milliseconds)
{
    return riff(pcmFormat(1, Rate, 16) + chunk("data", QByteArray(Rate * milliseconds / 1000 * 2, '\x10')));
}

qint64 millisecondsFor(const std::function<void()>& action)
{
    QElapsedTimer clock;
    clock.start();
    action();
    return clock.elapsed();
}

// Stands in for PlaySoundW and writes down what it was asked, in words: "play <file>: async loop", or "stop", with
// the milliseconds since the recorder was made.
class Recorder {
public:
    explicit Recorder(bool succeeds = true)
        : succeeds_(succeeds)
    {
        clock_.start();
    }

    WindowsSoundPlayer::SoundCall call()
    {
        return [this](const wchar_t* fileName, unsigned long flags) {
            times << clock_.elapsed();
            requests << describe(fileName, flags);
            return succeeds_;
        };
    }

    QStringList requests;
    QList<qint64> times;

private:
    static QString describe(const wchar_t* fileName, unsigned long flags)
    {
        if (!fileName)
            return flags == 0 ? u"stop"_s : u"stop with flags %1"_s.arg(flags);
        QStringList words;
        const std::pair<unsigned long, QString> known[] = {
            {SND_FILENAME, u"file"_s}, {SND_NODEFAULT, u"nodefault"_s}, {SND_ASYNC, u"async"_s}, {SND_LOOP, u"loop"_s}};
        for (const auto& [flag, word] : known) {
            if (flags & flag)
                words << word;
            flags &= ~flag;
        }
        if (flags)
            words << QString::number(flags, 16);
        return u"play %1: %2"_s.arg(QString::fromWCharArray(fileName), words.join(u' '));
    }

    QElapsedTimer clock_;
    bool succeeds_;
};

// A named pipe with its server end open, so that a program may connect to it as to a file; reading it would wait for
// the server to write. Should the code under test do so, the server end is closed once the bound has passed, so that
// the test fails on the time taken instead of hanging.
class PipeServer {
public:
    PipeServer(const QString& name, std::chrono::milliseconds bound)
        : handle_(CreateNamedPipeW(reinterpret_cast<const wchar_t*>(name.utf16()), PIPE_ACCESS_OUTBOUND,
                                   PIPE_TYPE_BYTE | PIPE_WAIT, 1, 4096, 4096, 0, nullptr))
        , watchdog_([this, bound] {
            std::unique_lock lock(mutex_);
            if (!changed_.wait_for(lock, bound, [this] { return done_; }))
                CloseHandle(std::exchange(handle_, INVALID_HANDLE_VALUE));
        })
    {
    }

    ~PipeServer()
    {
        {
            const std::lock_guard lock(mutex_);
            done_ = true;
        }
        changed_.notify_all();
        watchdog_.join();
        if (handle_ != INVALID_HANDLE_VALUE)
            CloseHandle(handle_);
    }

    PipeServer(const PipeServer&) = delete;
    PipeServer& operator=(const PipeServer&) = delete;

    bool isOpen() const { return handle_ != INVALID_HANDLE_VALUE; }

private:
    HANDLE handle_;
    std::mutex mutex_;
    std::condition_variable changed_;
    bool done_ = false;
    std::thread watchdog_;
};

} // namespace

class TestWindowsSound : public QObject {
    Q_OBJECT

    QTemporaryDir folder;

    QString write(const QString& name, const QByteArray& bytes)
    {
        const QString path = QDir::toNativeSeparators(folder.filePath(name));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

private slots:
    void initTestCase() { QVERIFY(folder.isValid()); }

    void requests_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<Mode>("mode");
        QTest::addColumn<QStringList>("requests");
        QTest::addColumn<qint64>("atLeast");
        const QString sound = write(u"sound.wav"_s, wav(300));
        const QString longSound = write(u"long.wav"_s, wav(10000));
        const QString async = u"play %1: file nodefault async"_s;
        QTest::newRow("asynchronous") << sound << Mode::Asynchronous << QStringList {async.arg(sound)} << qint64 {0};
        QTest::newRow("looping") << sound << Mode::Looping << QStringList {async.arg(sound) + u" loop"_s} << qint64 {0};
        // The board changes a circle only after its click, so the click must be out before play() returns.
        QTest::newRow("synchronous, whole sound")
            << sound << Mode::Synchronous << QStringList {async.arg(sound), u"stop"_s} << qint64 {300};
        // A long file as the click sound froze the board for as long as it lasted; now the wait ends, and so does the
        // sound.
        QTest::newRow("synchronous, long sound cut off")
            << longSound << Mode::Synchronous << QStringList {async.arg(longSound), u"stop"_s} << qint64 {3000};
    }

    // A sound played synchronously by PlaySoundW itself could hold the board for good; it is played asynchronously and
    // stopped on time instead.
    void requests()
    {
        QFETCH(QString, path);
        QFETCH(Mode, mode);
        QFETCH(QStringList, requests);
        QFETCH(qint64, atLeast);
        Recorder recorder;
        WindowsSoundPlayer player(recorder.call());
        const qint64 waited = millisecondsFor([&] { player.play(path, mode); });
        QCOMPARE(recorder.requests, requests);
        QCOMPARE_GE(recorder.times.last(), atLeast);
        QCOMPARE_LT(waited, atLeast + AtOnce);
    }

    // PlaySoundW fails where there is nothing to play on; the board must not wait for a sound that never started.
    void failedCallReturnsAtOnce()
    {
        Recorder recorder(false);
        WindowsSoundPlayer player(recorder.call());
        QCOMPARE_LT(millisecondsFor([&] { player.play(write(u"sound.wav"_s, wav(2000)), Mode::Synchronous); }), AtOnce);
        QCOMPARE(recorder.requests.size(), 1);
    }

    void unplayableEndsTheSoundAtOnce_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<Mode>("mode");
        const QString folderPath = QDir::toNativeSeparators(folder.filePath(u"folder.wav"_s));
        QVERIFY(QDir().mkpath(folderPath));
        QTest::newRow("empty name") << QString() << Mode::Synchronous;
        QTest::newRow("missing") << QDir::toNativeSeparators(folder.filePath(u"missing.wav"_s)) << Mode::Synchronous;
        QTest::newRow("garbage") << write(u"garbage.wav"_s, QByteArray(4000, 'Z')) << Mode::Synchronous;
        QTest::newRow("truncated header") << write(u"truncated.wav"_s, wav(300).left(30)) << Mode::Looping;
        QTest::newRow("no audio") << write(u"empty.wav"_s, riff(pcmFormat(1, Rate, 16) + chunk("data", {})))
                                  << Mode::Looping;
        QTest::newRow("folder") << folderPath << Mode::Asynchronous;
        // Even a well-formed file is refused beyond the size cap, so that reading it cannot hold up the board.
        QTest::newRow("over 16 MiB") << write(
            u"huge.wav"_s, riff(pcmFormat(1, Rate, 16) + chunk("data", QByteArray(17 << 20, '\x10'))))
                                     << Mode::Asynchronous;
        QTest::newRow("device") << u"\\\\.\\NUL"_s << Mode::Synchronous;
        QTest::newRow("named pipe") << u"\\\\.\\pipe\\tupfolino-sound-test"_s << Mode::Synchronous;
    }

    // A file PlaySoundW cannot play must neither hold up the game nor leave the previous sound running; and it is never
    // handed to PlaySoundW, which would play the system's default sound for it.
    void unplayableEndsTheSoundAtOnce()
    {
        QFETCH(QString, path);
        QFETCH(Mode, mode);
        const PipeServer pipe(u"\\\\.\\pipe\\tupfolino-sound-test"_s, std::chrono::milliseconds {AtOnce});
        QVERIFY(pipe.isOpen());
        Recorder recorder;
        WindowsSoundPlayer player(recorder.call());
        player.play(write(u"background.wav"_s, wav(3000)), Mode::Looping);
        recorder.requests.clear();
        QCOMPARE_LT(millisecondsFor([&] { player.play(path, mode); }), AtOnce);
        QCOMPARE(recorder.requests, QStringList {u"stop"_s});
    }

    void bareNameLookup_data()
    {
        QTest::addColumn<bool>("copyInCurrentFolder");
        QTest::newRow("current folder first") << true;
        QTest::newRow("then the game's sound folder") << false;
    }

    void bareNameLookup()
    {
        QFETCH(bool, copyInCurrentFolder);
        const QString current = folder.filePath(QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY(QDir().mkpath(current));
        if (copyInCurrentFolder)
            QVERIFY(QFile::copy(write(u"short.wav"_s, wav(300)), current + u"/1.wav"_s));
        const QString previous = QDir::currentPath();
        const auto restore = qScopeGuard([&] { QDir::setCurrent(previous); });
        QVERIFY(QDir::setCurrent(current));
        Recorder recorder;
        WindowsSoundPlayer player(recorder.call());
        player.play(u"1.wav"_s, Mode::Asynchronous);
        // PlaySoundW gets the file that was read, by its whole path, so that it cannot find another one elsewhere.
        const QString expected =
            QDir::toNativeSeparators(copyInCurrentFolder ? current + u"/1.wav"_s : SoundFolder() + u"1.wav"_s);
        QCOMPARE(recorder.requests, QStringList {u"play %1: file nodefault async"_s.arg(expected)});
    }

    void destroyedWhilePlaying_data()
    {
        QTest::addColumn<bool>("playing");
        QTest::addColumn<QStringList>("requests");
        QTest::newRow("looping") << true << QStringList {u"stop"_s};
        QTest::newRow("nothing played") << false << QStringList {};
    }

    // Quitting the game must end the looping start sound, which PlaySoundW would otherwise play on.
    void destroyedWhilePlaying()
    {
        QFETCH(bool, playing);
        QFETCH(QStringList, requests);
        Recorder recorder;
        {
            WindowsSoundPlayer player(recorder.call());
            if (playing)
                player.play(write(u"loop.wav"_s, wav(300)), Mode::Looping);
            recorder.requests.clear();
        }
        QCOMPARE(recorder.requests, requests);
    }

    void withoutDeviceNeverHangs_data()
    {
        QTest::addColumn<Mode>("mode");
        QTest::addColumn<int>("length");
        QTest::addColumn<qint64>("atLeast");
        QTest::addColumn<qint64>("below");
        QTest::newRow("synchronous") << Mode::Synchronous << 300 << qint64 {300} << 3 * AtOnce;
        QTest::newRow("synchronous, cut off") << Mode::Synchronous << 10000 << qint64 {3000} << 4 * AtOnce;
        QTest::newRow("asynchronous") << Mode::Asynchronous << 10000 << qint64 {0} << AtOnce;
        QTest::newRow("looping") << Mode::Looping << 10000 << qint64 {0} << AtOnce;
    }

    // The real PlaySoundW, where no sound device may exist (a test machine, wine): silence, and the game goes on.
    void withoutDeviceNeverHangs()
    {
        QFETCH(Mode, mode);
        QFETCH(int, length);
        QFETCH(qint64, atLeast);
        QFETCH(qint64, below);
        std::optional<WindowsSoundPlayer> player;
        player.emplace();
        const QString sound = write(u"real.wav"_s, wav(length));
        const qint64 waited = millisecondsFor([&] { player->play(sound, mode); });
        QCOMPARE_GE(waited, atLeast);
        QCOMPARE_LT(waited, below);
        QCOMPARE_LT(millisecondsFor([&] { player->play({}, Mode::Synchronous); }), AtOnce);
        player->play(sound, Mode::Looping);
        QCOMPARE_LT(millisecondsFor([&] { player.reset(); }), AtOnce);
    }
};

QTEST_GUILESS_MAIN(TestWindowsSound)
#include "tst_windowssound.moc"
