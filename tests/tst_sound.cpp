#include "AlsaSoundPlayer.h"
#include "SpecialFiles.h"
#include "WaveBuilder.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <functional>
#include <optional>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using Mode = SoundPlayer::Mode;

namespace {

constexpr int Rate = 22050;

// A call that must not wait for a sound returns well within this. It is far below the length of every
// sound it is measured against, yet loose enough for a sanitizer build sharing the processor with other tests.
constexpr qint64 AtOnce = 1000;

// The device may take what is due a little ahead of the clock, and the player notices a stop a tick late.
constexpr qint64 AheadOfTheClock = 250;

// A buzz without a single zero sample, so that silence never passes for a sound. The second voice keeps to
// negative samples, so that where one sound gives way to the other shows in what the device got.
enum class Voice { First, Second };

QList<qint16> buzz(int milliseconds, Voice voice = Voice::First)
{
    QList<qint16> samples(Rate * milliseconds / 1000);
    const int sign = voice == Voice::First ? 1 : -1;
    for (qsizetype i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<qint16>(sign * (1000 + i * 7919 % 5000));
    return samples;
}

QByteArray wav(const QList<qint16>& samples)
{
    QByteArray data;
    for (const qint16 sample : samples)
        data += littleEndian(sample);
    return riff(pcmFormat(1, Rate, 16) + chunk("data", data));
}

qint64 millisecondsFor(const std::function<void()>& action)
{
    QElapsedTimer clock;
    clock.start();
    action();
    return clock.elapsed();
}

qint64 millisecondsOf(qsizetype samples)
{
    return samples * 1000 / Rate;
}

// What the device finds where it writes: the file a sound card's samples go to; a folder, which it cannot open, as
// on a machine without sound; a FIFO that nobody reads, as a sound server that is not running leaves it, where
// opening the device waits for good; or a FIFO whose reader has stopped reading, where the device opens and then a
// write waits for good.
enum class Device { SoundCard, None, UnreadFifo, FullFifo };

// ALSA's default device made a file that receives what a sound card would get, as the player hands it over.
// Its configuration lives in a throwaway HOME, so the tests need no sound card and never read the user's own.
class FileDevice {
public:
    explicit FileDevice(const QString& folder)
        : output(folder + u"/played.raw"_s)
    {
        const QString home = folder + u"/home"_s;
        QFile config(home + u"/.asoundrc"_s);
        const QByteArray text =
            "pcm.!default { type file slave.pcm \"null\" file \"" + QFile::encodeName(output) + "\" format \"raw\" }\n";
        if (!QDir().mkpath(home) || !config.open(QIODevice::WriteOnly) || config.write(text) != text.size())
            qFatal("cannot write %s", qPrintable(config.fileName()));
        qputenv("HOME", QFile::encodeName(home));
    }

    // Each opening of the device starts the file afresh; this forgets what an earlier test left.
    void clear() const { QFile::remove(output); }

    bool become(Device device)
    {
        clear();
        switch (device) {
        case Device::SoundCard:
            return true;
        case Device::None:
            return makeSpecialFile(SpecialFile::Folder, output);
        case Device::UnreadFifo:
            return makeSpecialFile(SpecialFile::Pipe, output);
        case Device::FullFifo:
            reader = makeSpecialFile(SpecialFile::Pipe, output)
                ? ::open(QFile::encodeName(output).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)
                : -1;
            // Room for a page only, which the device's first writes fill.
            return reader >= 0 && ::fcntl(reader, F_SETPIPE_SZ, 4096) >= 0;
        }
        return false;
    }

    // Back to the file. A reader of the FIFO comes and goes, so that a device left waiting on it carries on, into a
    // pipe without a reader.
    void restore()
    {
        const int passing = ::open(QFile::encodeName(output).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (passing >= 0)
            ::close(passing);
        if (reader >= 0)
            ::close(std::exchange(reader, -1));
        if (!QFile::remove(output))
            QDir().rmdir(output);
    }

    QList<qint16> samples() const
    {
        QFile file(output);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        const QByteArray bytes = file.readAll();
        QList<qint16> samples(bytes.size() / 2);
        std::memcpy(samples.data(), bytes.constData(), static_cast<std::size_t>(samples.size()) * 2);
        return samples;
    }

    const QString output;

private:
    int reader = -1;
};

// How many samples from `from` on repeat `clip` from its start, without a gap.
qsizetype runOf(const QList<qint16>& samples, qsizetype from, const QList<qint16>& clip)
{
    qsizetype end = from;
    while (end < samples.size() && samples[end] == clip[(end - from) % clip.size()])
        ++end;
    return end - from;
}

// What follows the first sound in a row of the modes table.
enum class Then { Nothing, EmptySynchronous, Click };

} // namespace

Q_DECLARE_METATYPE(Device)
Q_DECLARE_METATYPE(Then)

class TestSound : public QObject {
    Q_OBJECT

    QTemporaryDir folder;
    std::optional<FileDevice> device;

    QString write(const QString& name, const QByteArray& bytes)
    {
        const QString path = folder.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

    QString tone(const QString& name, int milliseconds) { return write(name, wav(buzz(milliseconds))); }

private slots:
    void initTestCase()
    {
        QVERIFY(folder.isValid());
        device.emplace(folder.path());
    }

    void init() { device->clear(); }

    void modes_data()
    {
        QTest::addColumn<Mode>("mode");
        QTest::addColumn<int>("length");
        QTest::addColumn<Then>("then");
        QTest::addColumn<int>("after"); // ms after the first call returned
        QTest::addColumn<qint64>("callAtLeast");
        QTest::addColumn<qint64>("callBelow");
        QTest::addColumn<qint64>("lastsAtLeast"); // ms from the first call until the player is quiet
        QTest::addColumn<qint64>("heardAtLeast"); // ms of the first sound the device got
        QTest::addColumn<qint64>("heardAtMost");
        // The board changes a circle only after its click, so the whole click must be out before play() returns.
        QTest::newRow("synchronous") << Mode::Synchronous << 300 << Then::Nothing << 0 << qint64 {250} << 5 * AtOnce
                                     << qint64 {250} << qint64 {300} << qint64 {300};
        // A long file as the click sound froze the board for as long as it lasted; now the wait ends, and so does
        // the sound. The game's own sounds, two seconds at most, still play whole.
        QTest::newRow("synchronous, cut off") << Mode::Synchronous << 10000 << Then::Nothing << 0 << qint64 {2900}
                                              << 5 * AtOnce << qint64 {2900} << qint64 {2800} << qint64 {3500};
        QTest::newRow("asynchronous") << Mode::Asynchronous << 1000 << Then::Nothing << 0 << qint64 {0} << AtOnce
                                      << qint64 {950} << qint64 {1000} << qint64 {1000};
        // The start sound must loop without a gap at the seam and fall silent as soon as the game asks.
        QTest::newRow("looping, then stopped") << Mode::Looping << 300 << Then::EmptySynchronous << 800 << qint64 {0}
                                               << AtOnce << qint64 {0} << qint64 {600} << 5 * AtOnce;
        QTest::newRow("asynchronous, stopped") << Mode::Asynchronous << 3000 << Then::EmptySynchronous << 500
                                               << qint64 {0} << AtOnce << qint64 {0} << qint64 {400} << 2 * AtOnce;
        QTest::newRow("looping, replaced by a click") << Mode::Looping << 3000 << Then::Click << 300 << qint64 {0}
                                                      << AtOnce << qint64 {250} << qint64 {200} << 2 * AtOnce;
    }

    // Checked against what the device got: the first sound from its start, repeated without a gap when it loops,
    // then the click whole if one replaced it, and nothing after.
    void modes()
    {
        QFETCH(Mode, mode);
        QFETCH(int, length);
        QFETCH(Then, then);
        QFETCH(int, after);
        QFETCH(qint64, callAtLeast);
        QFETCH(qint64, callBelow);
        QFETCH(qint64, lastsAtLeast);
        QFETCH(qint64, heardAtLeast);
        QFETCH(qint64, heardAtMost);
        const QList<qint16> first = buzz(length);
        const QList<qint16> click = buzz(300, Voice::Second);
        const QString firstPath = write(u"first.wav"_s, wav(first));
        const QString clickPath = write(u"click.wav"_s, wav(click));
        QElapsedTimer clock;
        qint64 quietAfter = 0;
        {
            AlsaSoundPlayer player;
            clock.start();
            const qint64 call = millisecondsFor([&] { player.play(firstPath, mode); });
            QCOMPARE_GE(call, callAtLeast);
            QCOMPARE_LT(call, callBelow);
            QCOMPARE(player.isPlaying(), mode != Mode::Synchronous);
            if (then == Then::Nothing) {
                QTRY_VERIFY_WITH_TIMEOUT(!player.isPlaying(), 6 * AtOnce);
            } else {
                QTest::qWait(after);
                QVERIFY(player.isPlaying());
                const qint64 second = millisecondsFor(
                    [&] { player.play(then == Then::Click ? clickPath : QString(), Mode::Synchronous); });
                QCOMPARE_GE(second, then == Then::Click ? 250 : 0);
                QCOMPARE_LT(second, then == Then::Click ? 2 * AtOnce : AtOnce);
                QVERIFY(!player.isPlaying());
            }
            quietAfter = clock.elapsed();
            QCOMPARE_GE(quietAfter, lastsAtLeast);
            // Nothing may follow, not even after the device was idle for a while.
            QTest::qWait(400);
        }
        const QList<qint16> heard = device->samples();
        const qsizetype firstHeard = runOf(heard, 0, first);
        QCOMPARE_GE(millisecondsOf(firstHeard), heardAtLeast);
        QCOMPARE_LE(millisecondsOf(firstHeard), heardAtMost);
        const qsizetype clickHeard = then == Then::Click ? runOf(heard, firstHeard, click) : 0;
        QCOMPARE(clickHeard, then == Then::Click ? click.size() : 0);
        QCOMPARE(heard.size(), firstHeard + clickHeard);
        // The device runs in real time, so what it took after the player fell quiet is at most the lead.
        QCOMPARE_LE(millisecondsOf(heard.size()), quietAfter + AheadOfTheClock);
    }

    void silentFiles_data()
    {
        QTest::addColumn<QString>("path");
        const QByteArray valid = wav(buzz(300));
        QTest::newRow("missing") << folder.filePath(u"missing.wav"_s);
        QTest::newRow("garbage") << write(u"garbage.wav"_s, QByteArray(4000, 'Z'));
        QTest::newRow("truncated header") << write(u"truncated.wav"_s, valid.left(30));
        QTest::newRow("no audio") << write(u"empty.wav"_s, wav({}));
        // Even a well-formed file is refused beyond the size cap, so that reading it cannot hold up the board.
        const QByteArray huge = riff(pcmFormat(1, Rate, 16) + chunk("data", QByteArray(17 << 20, '\x10')));
        QTest::newRow("over 16 MiB") << write(u"huge.wav"_s, huge);
        // A pipe as a sound file held up the start for good: opening it waited for a writer.
        for (const auto& [tag, special] : {std::pair {"pipe", SpecialFile::Pipe},
                                           {"link to a pipe", SpecialFile::LinkToPipe},
                                           {"link to a device", SpecialFile::LinkToDevice},
                                           {"folder", SpecialFile::Folder},
                                           {"link to a folder", SpecialFile::LinkToFolder}}) {
            const QString path = folder.filePath(QString::fromLatin1(tag) + u".wav"_s);
            QVERIFY(makeSpecialFile(special, path));
            QTest::newRow(tag) << path;
        }
    }

    // A broken file must neither hold up the game nor leave the previous sound running.
    void silentFiles()
    {
        QFETCH(QString, path);
        const PipeWatchdog watchdog(path, std::chrono::milliseconds {AtOnce});
        const QList<qint16> background = buzz(3000);
        const QString backgroundPath = write(u"background.wav"_s, wav(background));
        QElapsedTimer clock;
        qint64 quietAfter = 0;
        {
            AlsaSoundPlayer player;
            clock.start();
            player.play(backgroundPath, Mode::Looping);
            QTest::qWait(200);
            for (const Mode mode : {Mode::Looping, Mode::Synchronous}) {
                QCOMPARE_LT(millisecondsFor([&] { player.play(path, mode); }), AtOnce);
                QVERIFY(!player.isPlaying());
            }
            quietAfter = clock.elapsed();
            QTest::qWait(300);
        }
        const QList<qint16> heard = device->samples();
        QCOMPARE(runOf(heard, 0, background), heard.size());
        QCOMPARE_LE(millisecondsOf(heard.size()), quietAfter + AheadOfTheClock);
    }

    void destroyedWhilePlaying_data()
    {
        QTest::addColumn<Mode>("mode");
        QTest::addColumn<Device>("kind");
        QTest::newRow("asynchronous") << Mode::Asynchronous << Device::SoundCard;
        QTest::newRow("looping") << Mode::Looping << Device::SoundCard;
        // The start sound's device stuck opening the FIFO: the game's windows went, but its process waited for good.
        QTest::newRow("looping, FIFO nobody reads") << Mode::Looping << Device::UnreadFifo;
        // Leaving the FIFO, its reader ends the write that waited: into a broken pipe, whose signal ended the game.
        QTest::newRow("looping, FIFO read no more") << Mode::Looping << Device::FullFifo;
    }

    // Quitting the game in the middle of a sound must neither wait for it nor leave the device playing on, whatever
    // the device does.
    void destroyedWhilePlaying()
    {
        QFETCH(Mode, mode);
        QFETCH(Device, kind);
        QVERIFY(device->become(kind));
        const auto restore = qScopeGuard([&] { device->restore(); });
        std::optional<AlsaSoundPlayer> player;
        player.emplace();
        player->play(tone(u"playing.wav"_s, 3 * AtOnce), mode);
        QTest::qWait(200);
        QVERIFY(player->isPlaying());
        QCOMPARE_LT(millisecondsFor([&] { player.reset(); }), AtOnce);
    }

    void bareNameLookup_data()
    {
        QTest::addColumn<bool>("copyInCurrentFolder");
        QTest::addColumn<qint64>("atLeast");
        QTest::addColumn<qint64>("below");
        QTest::newRow("current folder first") << true << qint64 {250} << qint64 {1000};
        // The game's own win fanfare is about one and a half seconds long.
        QTest::newRow("then the game's sound folder") << false << qint64 {1000} << qint64 {5000};
    }

    void bareNameLookup()
    {
        QFETCH(bool, copyInCurrentFolder);
        QFETCH(qint64, atLeast);
        QFETCH(qint64, below);
        const QString current = folder.filePath(QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY(QDir().mkpath(current));
        if (copyInCurrentFolder)
            QVERIFY(QFile::copy(tone(u"short.wav"_s, 300), current + u"/1.wav"_s));
        const QString previous = QDir::currentPath();
        const auto restore = qScopeGuard([&] { QDir::setCurrent(previous); });
        QVERIFY(QDir::setCurrent(current));
        AlsaSoundPlayer player;
        const qint64 waited = millisecondsFor([&] { player.play(u"1.wav"_s, Mode::Synchronous); });
        QCOMPARE_GE(waited, atLeast);
        QCOMPARE_LT(waited, below);
    }

    void deviceClosesWhenIdleAndOpensAgain_data()
    {
        QTest::addColumn<Device>("kind");
        QTest::newRow("sound card") << Device::SoundCard;
        QTest::newRow("no sound card") << Device::None;
        // Each click held up the board for half a second more than it lasted.
        QTest::newRow("FIFO nobody reads") << Device::UnreadFifo;
    }

    // An open device keeps a sound server busy; the next sound must open it again. Without one, or with one that
    // never opens, the game keeps its rhythm: a synchronous sound lasts as long as it would be heard.
    void deviceClosesWhenIdleAndOpensAgain()
    {
        QFETCH(Device, kind);
        const bool deviceOpens = kind == Device::SoundCard;
        const QList<qint16> clip = buzz(300);
        const QString sound = write(u"idle.wav"_s, wav(clip));
        QVERIFY(device->become(kind));
        const auto restore = qScopeGuard([&] { device->restore(); });
        AlsaSoundPlayer player;
        QVERIFY(!player.deviceOpen());
        for (int round = 1; round <= 2; ++round) {
            if (deviceOpens)
                device->clear();
            const qint64 call = millisecondsFor([&] { player.play(sound, Mode::Synchronous); });
            QCOMPARE_GE(call, 250);
            QCOMPARE_LT(call, 2 * AtOnce);
            // The next click of a run must not wait for the device to open again.
            QCOMPARE(player.deviceOpen(), deviceOpens);
            QTRY_VERIFY_WITH_TIMEOUT(!player.deviceOpen(), 10000);
            if (deviceOpens)
                QCOMPARE(runOf(device->samples(), 0, clip), clip.size());
        }
    }

    void soundFolderHoldsTheGameSounds()
    {
        const QString sounds = SoundFolder();
        QVERIFY(QFileInfo(sounds).isAbsolute());
        QVERIFY(sounds.endsWith(u'/'));
        QCOMPARE(QDir::cleanPath(sounds) + u'/', sounds);
        for (const QString& name : {u"Start.wav"_s, u"1.wav"_s, u"2.wav"_s, u"3.wav"_s})
            QVERIFY2(QFileInfo(sounds + name).isFile(), qPrintable(name));
    }
};

QTEST_GUILESS_MAIN(TestSound)
#include "tst_sound.moc"
