#include "SdlSoundPlayer.h"
#include "SpecialFiles.h"
#include "WaveBuilder.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <algorithm>
#include <functional>
#include <optional>

using namespace Qt::StringLiterals;
using Mode = SoundPlayer::Mode;

namespace {

constexpr int Rate = 22050;

// A call that must not wait for a sound returns well within this. It is far below the length of every
// sound it is measured against, yet loose enough for a sanitizer build sharing the processor with other tests.
constexpr qint64 AtOnce = 1000;

// A buzz without a single zero sample, so that silence on the device never passes for the sound.
QList<qint16> buzz(int milliseconds)
{
    QList<qint16> samples(Rate * milliseconds / 1000);
    for (qsizetype i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<qint16>(1000 + i * 7919 % 5000);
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

// SDL's disk driver writes what the sound card would get into a file, in real time.
class DiskOutput {
public:
    explicit DiskOutput(const QString& path)
        : previousDriver(qgetenv("SDL_AUDIODRIVER"))
    {
        qputenv("SDL_AUDIODRIVER", "disk");
        qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(path));
    }
    ~DiskOutput()
    {
        if (previousDriver.isNull())
            qunsetenv("SDL_AUDIODRIVER");
        else
            qputenv("SDL_AUDIODRIVER", previousDriver);
        qunsetenv("SDL_DISKAUDIOFILE");
    }
    DiskOutput(const DiskOutput&) = delete;
    DiskOutput& operator=(const DiskOutput&) = delete;

private:
    QByteArray previousDriver;
};

struct Played {
    qsizetype samples = 0; // of the clip, repeated without a gap, after the device's leading silence
    bool onlySilenceAfter = false;
};

Played analyse(const QString& rawPath, const QList<qint16>& clip)
{
    QFile file(rawPath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    const auto* output = reinterpret_cast<const qint16*>(bytes.constData());
    const qsizetype count = bytes.size() / 2;
    qsizetype start = 0;
    while (start < count && output[start] == 0)
        ++start;
    qsizetype end = start;
    while (end < count && output[end] == clip[(end - start) % clip.size()])
        ++end;
    return {end - start, std::all_of(output + end, output + count, [](qint16 sample) { return sample == 0; })};
}

} // namespace

class TestSound : public QObject {
    Q_OBJECT

    QTemporaryDir folder;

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
    void initTestCase() { QVERIFY(folder.isValid()); }

    void synchronousPlay_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<qint64>("atLeast");
        QTest::addColumn<bool>("whole");
        // The board changes a circle only after its click, so the whole click must be out before play() returns.
        QTest::newRow("returns after the whole clip") << 300 << qint64 {250} << true;
        // A long file as the click sound froze the board for as long as it lasted; now the wait ends, and so does the
        // sound. The game's own sounds, two seconds at most, still play whole.
        QTest::newRow("a long sound is cut off") << 10000 << qint64 {2000} << false;
    }

    void synchronousPlay()
    {
        QFETCH(int, length);
        QFETCH(qint64, atLeast);
        QFETCH(bool, whole);
        const QList<qint16> clip = buzz(length);
        const QString sound = write(u"sync.wav"_s, wav(clip));
        const QString raw = folder.filePath(u"sync.raw"_s);
        qint64 waited = 0;
        {
            const DiskOutput output(raw);
            SdlSoundPlayer player;
            waited = millisecondsFor([&] { player.play(sound, Mode::Synchronous); });
            QVERIFY(!player.isPlaying());
            QTest::qWait(500);
        }
        QCOMPARE_GE(waited, atLeast);
        QCOMPARE_LT(waited, 5 * AtOnce);
        const Played played = analyse(raw, clip);
        QCOMPARE(played.samples == clip.size(), whole);
        QVERIFY(played.onlySilenceAfter);
        QCOMPARE_LE(played.samples * 1000 / Rate, waited + 250);
    }

    void asynchronousReturnsAtOnceAndPlaysOn()
    {
        SdlSoundPlayer player;
        const QString sound = tone(u"async.wav"_s, 2 * AtOnce);
        QElapsedTimer clock;
        clock.start();
        player.play(sound, Mode::Asynchronous);
        QCOMPARE_LT(clock.elapsed(), AtOnce);
        QVERIFY(player.isPlaying());
        QTRY_VERIFY_WITH_TIMEOUT(!player.isPlaying(), 6 * AtOnce);
        QCOMPARE_GE(clock.elapsed(), 2 * AtOnce - 50);
    }

    // The start sound must loop without a gap at the seam and fall silent as soon as the game asks.
    void loopRepeatsSeamlesslyUntilEmptyRequest()
    {
        const QList<qint16> clip = buzz(300);
        const QString sound = write(u"loop.wav"_s, wav(clip));
        const QString raw = folder.filePath(u"loop.raw"_s);
        QElapsedTimer clock;
        qint64 stoppedAfter = 0;
        {
            const DiskOutput output(raw);
            SdlSoundPlayer player;
            clock.start();
            player.play(sound, Mode::Looping);
            QCOMPARE_LT(clock.elapsed(), AtOnce);
            QTest::qWait(800);
            QVERIFY(player.isPlaying());
            QCOMPARE_LT(millisecondsFor([&] { player.play({}, Mode::Synchronous); }), AtOnce);
            stoppedAfter = clock.elapsed();
            QVERIFY(!player.isPlaying());
            QTest::qWait(400);
        }
        const Played played = analyse(raw, clip);
        QCOMPARE_GE(played.samples, 2 * clip.size());
        QVERIFY(played.onlySilenceAfter);
        // The device runs in real time, so what it took after the stop is at most a buffer or two.
        QCOMPARE_LE(played.samples * 1000 / Rate, stoppedAfter + 250);
    }

    void newRequestEndsPlayingSound_data()
    {
        QTest::addColumn<Mode>("earlier");
        QTest::newRow("asynchronous") << Mode::Asynchronous;
        QTest::newRow("looping") << Mode::Looping;
    }

    void newRequestEndsPlayingSound()
    {
        QFETCH(Mode, earlier);
        SdlSoundPlayer player;
        player.play(tone(u"long.wav"_s, 3000), earlier);
        QTest::qWait(100);
        const qint64 waited = millisecondsFor([&] { player.play(tone(u"short.wav"_s, 300), Mode::Synchronous); });
        QCOMPARE_GE(waited, 250);
        QCOMPARE_LT(waited, 2000);
        QVERIFY(!player.isPlaying());
    }

    void unplayableFileReturnsAtOnce_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<Mode>("mode");
        const QByteArray valid = wav(buzz(300));
        const QString folderPath = folder.filePath(u"folder.wav"_s);
        QVERIFY(QDir().mkpath(folderPath));
        QTest::newRow("missing") << folder.filePath(u"missing.wav"_s) << Mode::Synchronous;
        QTest::newRow("garbage") << write(u"garbage.wav"_s, QByteArray(4000, 'Z')) << Mode::Synchronous;
        QTest::newRow("truncated header") << write(u"truncated.wav"_s, valid.left(30)) << Mode::Looping;
        QTest::newRow("no audio, synchronous") << write(u"empty-sync.wav"_s, wav({})) << Mode::Synchronous;
        QTest::newRow("no audio, looping") << write(u"empty-loop.wav"_s, wav({})) << Mode::Looping;
        QTest::newRow("folder") << folderPath << Mode::Asynchronous;
        // Even a well-formed file is refused beyond the size cap, so that reading it cannot hold up the board.
        const QByteArray huge = riff(pcmFormat(1, Rate, 16) + chunk("data", QByteArray(17 << 20, '\x10')));
        QTest::newRow("over 16 MiB") << write(u"huge.wav"_s, huge) << Mode::Asynchronous;
    }

    // A broken file must neither hold up the game nor leave the previous sound running.
    void unplayableFileReturnsAtOnce()
    {
        QFETCH(QString, path);
        QFETCH(Mode, mode);
        SdlSoundPlayer player;
        player.play(tone(u"background.wav"_s, 3000), Mode::Looping);
        QCOMPARE_LT(millisecondsFor([&] { player.play(path, mode); }), AtOnce);
        QVERIFY(!player.isPlaying());
    }

    void specialFileReturnsAtOnce_data() { addSpecialFileRows(); }

    // A pipe as a sound file held up the start for good: opening it waited for a writer.
    void specialFileReturnsAtOnce()
    {
        QFETCH(SpecialFile, special);
        const QString path = folder.filePath(QString::fromLatin1(QTest::currentDataTag()) + u".wav"_s);
        QVERIFY(makeSpecialFile(special, path));
        const PipeWatchdog watchdog(path, std::chrono::milliseconds {AtOnce});
        SdlSoundPlayer player;
        for (const Mode mode : {Mode::Looping, Mode::Synchronous}) {
            QCOMPARE_LT(millisecondsFor([&] { player.play(path, mode); }), AtOnce);
            QVERIFY(!player.isPlaying());
        }
    }

    void destroyedWhilePlaying_data()
    {
        QTest::addColumn<Mode>("mode");
        QTest::newRow("asynchronous") << Mode::Asynchronous;
        QTest::newRow("looping") << Mode::Looping;
    }

    // Quitting the game in the middle of a sound must neither wait for it nor leave the device feeding
    // from freed memory.
    void destroyedWhilePlaying()
    {
        QFETCH(Mode, mode);
        std::optional<SdlSoundPlayer> player;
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
        SdlSoundPlayer player;
        const qint64 waited = millisecondsFor([&] { player.play(u"1.wav"_s, Mode::Synchronous); });
        QCOMPARE_GE(waited, atLeast);
        QCOMPARE_LT(waited, below);
    }

    void audioStopsWhenIdleAndStartsAgain_data()
    {
        QTest::addColumn<bool>("deviceOpens");
        QTest::newRow("sound card") << true;
        QTest::newRow("no sound card, dummy driver") << false;
    }

    // SDL's ALSA driver wakes ten times a second while audio is up; the next sound must restart it, fallback included.
    void audioStopsWhenIdleAndStartsAgain()
    {
        QFETCH(bool, deviceOpens);
        const QList<qint16> clip = buzz(300);
        const QString sound = write(u"idle.wav"_s, wav(clip));
        // The disk driver starts but opens no device when it cannot create its file, like ALSA without a card.
        const QString raw = folder.filePath(deviceOpens ? u"idle.raw"_s : u"no-such-folder/idle.raw"_s);
        const DiskOutput output(raw);
        SdlSoundPlayer player;
        QVERIFY(!player.audioStarted());
        for (int round = 1; round <= 2; ++round) {
            QFile::remove(raw);
            QCOMPARE_GE(millisecondsFor([&] { player.play(sound, Mode::Synchronous); }), 250);
            // The next click of a run must not wait for SDL to start again.
            QVERIFY(player.audioStarted());
            QTRY_VERIFY_WITH_TIMEOUT(!player.audioStarted(), 10000);
            if (deviceOpens)
                QCOMPARE(analyse(raw, clip).samples, clip.size());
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
