#include "sound/SdlSoundPlayer.h"
#include "sound/WaveFile.h"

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

using namespace Qt::StringLiterals;
using Mode = SoundPlayer::Mode;

namespace {

constexpr int Rate = 22050;

// A buzz without a single zero sample, so that silence on the device never passes for the sound.
QList<qint16> buzz(int milliseconds)
{
    QList<qint16> samples(Rate * milliseconds / 1000);
    for (qsizetype i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<qint16>(1000 + i * 7919 % 5000);
    return samples;
}

template <class T>
QByteArray littleEndian(T value)
{
    QByteArray bytes(sizeof(T), Qt::Uninitialized);
    qToLittleEndian(value, bytes.data());
    return bytes;
}

// A chunk's header claiming any size, for files that lie about what follows.
QByteArray chunkHeader(const char* id, quint32 size)
{
    return QByteArray(id, 4) + littleEndian(size);
}

// A chunk as RIFF lays it out: an odd body is followed by one pad byte.
QByteArray chunk(const char* id, const QByteArray& body)
{
    return chunkHeader(id, static_cast<quint32>(body.size())) + body + QByteArray(body.size() % 2, '\0');
}

QByteArray riff(const QByteArray& chunks)
{
    return "RIFF" + littleEndian(static_cast<quint32>(4 + chunks.size())) + "WAVE" + chunks;
}

// The body of a plain "fmt " chunk; WAVE_FORMAT_EXTENSIBLE appends to it.
QByteArray format(quint16 tag, quint16 channels, quint32 rate, quint16 bits)
{
    const auto frameSize = static_cast<quint16>(channels * bits / 8);
    return littleEndian(tag) + littleEndian(channels) + littleEndian(rate) + littleEndian(rate * frameSize)
        + littleEndian(frameSize) + littleEndian(bits);
}

QByteArray pcmFormat(quint16 channels, quint32 rate, quint16 bits)
{
    return chunk("fmt ", format(1, channels, rate, bits));
}

// The subformat is a GUID whose first two bytes are the plain format tag: 1 for PCM, 3 for IEEE float.
QByteArray extensibleFormat(quint16 channels, quint16 bits, quint16 subformatTag)
{
    const QByteArray guidTail = QByteArray::fromHex("000000001000800000aa00389b71");
    return chunk("fmt ",
                 format(0xFFFE, channels, 8000, bits) + littleEndian(quint16 { 22 }) + littleEndian(bits)
                     + littleEndian(quint32 { channels == 1 ? 0x4U : 0x3U }) + littleEndian(subformatTag) + guidTail);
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
    return { end - start, std::all_of(output + end, output + count, [](qint16 sample) { return sample == 0; }) };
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

    // The board changes a circle only after its click, so the whole click must be out before play() returns.
    void synchronousReturnsAfterTheWholeClip()
    {
        const QList<qint16> clip = buzz(300);
        const QString sound = write(u"once.wav"_s, wav(clip));
        const QString raw = folder.filePath(u"once.raw"_s);
        qint64 waited = 0;
        {
            const DiskOutput output(raw);
            SdlSoundPlayer player;
            waited = millisecondsFor([&] { player.play(sound, Mode::Synchronous); });
            QVERIFY(!player.isPlaying());
        }
        QCOMPARE_GE(waited, 250);
        const Played played = analyse(raw, clip);
        QCOMPARE(played.samples, clip.size());
        QVERIFY(played.onlySilenceAfter);
    }

    void asynchronousReturnsAtOnceAndPlaysOn()
    {
        SdlSoundPlayer player;
        const QString sound = tone(u"async.wav"_s, 300);
        QElapsedTimer clock;
        clock.start();
        player.play(sound, Mode::Asynchronous);
        QCOMPARE_LT(clock.elapsed(), 100);
        QVERIFY(player.isPlaying());
        QTRY_VERIFY_WITH_TIMEOUT(!player.isPlaying(), 3000);
        QCOMPARE_GE(clock.elapsed(), 250);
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
            QCOMPARE_LT(clock.elapsed(), 100);
            QTest::qWait(800);
            QVERIFY(player.isPlaying());
            QCOMPARE_LT(millisecondsFor([&] { player.play({}, Mode::Synchronous); }), 100);
            stoppedAfter = clock.elapsed();
            QVERIFY(!player.isPlaying());
            QTest::qWait(400);
        }
        const Played played = analyse(raw, clip);
        QCOMPARE_GE(played.samples, 2 * clip.size());
        QVERIFY(played.onlySilenceAfter);
        QCOMPARE_LE(played.samples * 1000 / Rate, stoppedAfter + 100);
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
        QCOMPARE_LT(millisecondsFor([&] { player.play(path, mode); }), 100);
        QVERIFY(!player.isPlaying());
    }

    void bareNameLookup_data()
    {
        QTest::addColumn<bool>("copyInCurrentFolder");
        QTest::addColumn<qint64>("atLeast");
        QTest::addColumn<qint64>("below");
        QTest::newRow("current folder first") << true << qint64 { 250 } << qint64 { 1000 };
        // The game's own win fanfare is about one and a half seconds long.
        QTest::newRow("then the game's sound folder") << false << qint64 { 1000 } << qint64 { 5000 };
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

    void waveThatPlays_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<PcmSound::Sample>("sample");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("rate");
        QTest::addColumn<QByteArray>("frames");
        const auto s16 = PcmSound::Sample::Signed16LittleEndian;
        const QByteArray mono = pcmFormat(1, 8000, 16);
        const QByteArray samples = QByteArray::fromHex("0100ff7f0080feff");
        const QByteArray plain = riff(mono + chunk("data", samples));
        QTest::newRow("mono 16-bit") << plain << s16 << 1 << 8000 << samples;
        QTest::newRow("stereo 8-bit") << riff(pcmFormat(2, 11025, 8) + chunk("data", samples))
                                      << PcmSound::Sample::Unsigned8 << 2 << 11025 << samples;
        QTest::newRow("LIST chunk before data")
            << riff(mono + chunk("LIST", "INFOISFT" + littleEndian(quint32 { 4 }) + "Tupf") + chunk("data", samples))
            << s16 << 1 << 8000 << samples;
        QTest::newRow("odd chunk and its pad byte before data")
            << riff(mono + chunk("note", "odd") + chunk("data", samples)) << s16 << 1 << 8000 << samples;
        QTest::newRow("fmt with an empty extension")
            << riff(chunk("fmt ", format(1, 1, 8000, 16) + littleEndian(quint16 { 0 })) + chunk("data", samples)) << s16
            << 1 << 8000 << samples;
        QTest::newRow("extensible PCM") << riff(extensibleFormat(2, 16, 1) + chunk("data", samples)) << s16 << 2 << 8000
                                        << samples;
        QTest::newRow("RIFF size of a streamed file")
            << QByteArray(plain).replace(4, 4, "\xff\xff\xff\xff") << s16 << 1 << 8000 << samples;
        QTest::newRow("data size beyond the end of the file")
            << riff(mono + chunkHeader("data", 1000) + samples) << s16 << 1 << 8000 << samples;
        QTest::newRow("data not a whole number of frames")
            << riff(pcmFormat(2, 8000, 16) + chunk("data", samples + "\x01\x02")) << s16 << 2 << 8000 << samples;
    }

    void waveThatPlays()
    {
        QFETCH(QByteArray, file);
        QFETCH(PcmSound::Sample, sample);
        QFETCH(int, channels);
        QFETCH(int, rate);
        QFETCH(QByteArray, frames);
        const std::optional<PcmSound> sound = parseWave(file);
        QVERIFY(sound);
        QCOMPARE(sound->sample, sample);
        QCOMPARE(sound->channels, channels);
        QCOMPARE(sound->rate, rate);
        QCOMPARE(sound->frames, frames);
    }

    void waveThatCannotPlay_data()
    {
        QTest::addColumn<QByteArray>("file");
        const QByteArray mono = pcmFormat(1, 8000, 16);
        const QByteArray data = chunk("data", QByteArray::fromHex("0100ff7f0080feff00010002"));
        const QByteArray plain = riff(mono + data);
        QByteArray wrongBlockAlign = format(1, 2, 8000, 16);
        wrongBlockAlign.replace(12, 2, littleEndian(quint16 { 2 }));
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("truncated RIFF header") << plain.left(10);
        QTest::newRow("big-endian RIFX") << QByteArray(plain).replace(0, 4, "RIFX");
        QTest::newRow("RIFF but not WAVE") << QByteArray(plain).replace(8, 4, "AVI ");
        QTest::newRow("fmt beyond the end of the file") << plain.left(30);
        QTest::newRow("chunk beyond the end of the file hides data")
            << riff(mono + chunkHeader("LIST", 1000) + "INFO" + data);
        QTest::newRow("missing fmt") << riff(data);
        QTest::newRow("missing data") << riff(mono + chunk("LIST", "INFO"));
        QTest::newRow("data before fmt") << riff(data + mono);
        QTest::newRow("fmt shorter than 16 bytes") << riff(chunk("fmt ", format(1, 1, 8000, 16).left(14)) + data);
        QTest::newRow("IEEE float") << riff(chunk("fmt ", format(3, 1, 8000, 32)) + data);
        QTest::newRow("ADPCM") << riff(chunk("fmt ", format(2, 1, 8000, 4)) + data);
        QTest::newRow("24-bit") << riff(pcmFormat(1, 8000, 24) + data);
        QTest::newRow("zero channels") << riff(pcmFormat(0, 8000, 16) + data);
        QTest::newRow("three channels") << riff(pcmFormat(3, 8000, 16) + data);
        QTest::newRow("zero rate") << riff(pcmFormat(1, 0, 16) + data);
        QTest::newRow("rate beyond any recorder") << riff(pcmFormat(1, 4'000'000'000, 16) + data);
        QTest::newRow("block align not one frame") << riff(chunk("fmt ", wrongBlockAlign) + data);
        QTest::newRow("extensible float") << riff(extensibleFormat(1, 16, 3) + data);
        QTest::newRow("extensible cut short")
            << riff(chunk("fmt ", format(0xFFFE, 1, 8000, 16) + littleEndian(quint16 { 22 })) + data);
        QTest::newRow("zero-length data") << riff(mono + chunk("data", {}));
        QTest::newRow("less than one frame") << riff(pcmFormat(2, 8000, 16) + chunk("data", "\x01\x02\x03"));
    }

    // The device would take any bytes as samples: a file we cannot read exactly must give nothing, not noise.
    void waveThatCannotPlay()
    {
        QFETCH(QByteArray, file);
        QVERIFY(!parseWave(file));
    }

    void soundFolderHoldsTheGameSounds()
    {
        const QString sounds = SoundFolder();
        QVERIFY(QFileInfo(sounds).isAbsolute());
        QVERIFY(sounds.endsWith(u'/'));
        QCOMPARE(QDir::cleanPath(sounds) + u'/', sounds);
        for (const QString& name : { u"Start.wav"_s, u"1.wav"_s, u"2.wav"_s, u"3.wav"_s })
            QVERIFY2(QFileInfo(sounds + name).isFile(), qPrintable(name));
    }
};

QTEST_GUILESS_MAIN(TestSound)
#include "tst_sound.moc"
