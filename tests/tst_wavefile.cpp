/*
 * Tests for parseWave and asSigned16Stereo on WAVE files built in memory with the WaveBuilder
 * helpers. Files that should play are checked field by field against the expected sample type,
 * channel count, rate and raw frames. Files that should not play must give an empty optional. The
 * conversion table lists every expected left and right sample, and one slot checks that the parsed
 * frames share the buffer of the file moved in.
 */
#include "WaveBuilder.h"
#include "WaveFile.h"

#include <QTest>

#include <optional>
#include <utility>

class TestWaveFile : public QObject {
    Q_OBJECT
private slots:
    // Every playable row uses the same eight sample bytes and expects them back unchanged,
    // whatever surrounds the data chunk.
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
        // Chunks other than fmt and data are stepped over by their size when they stand before
        // data.
        QTest::newRow("LIST chunk before data")
            << riff(mono + chunk("LIST", "INFOISFT" + littleEndian(quint32 {4}) + "Tupf") + chunk("data", samples))
            << s16 << 1 << 8000 << samples;
        // A 3-byte chunk is followed by a pad byte to keep chunks at even offsets, and the parser
        // must step over that byte too.
        QTest::newRow("odd chunk and its pad byte before data")
            << riff(mono + chunk("note", "odd") + chunk("data", samples)) << s16 << 1 << 8000 << samples;
        // The fmt body may be 18 bytes long with a zero-length extension; the 16 standard bytes
        // still decide the format.
        QTest::newRow("fmt with an empty extension")
            << riff(chunk("fmt ", format(1, 1, 8000, 16) + littleEndian(quint16 {0})) + chunk("data", samples)) << s16
            << 1 << 8000 << samples;
        QTest::newRow("extensible PCM") << riff(extensibleFormat(2, 16, 1) + chunk("data", samples)) << s16 << 2 << 8000
                                        << samples;
        // Bytes 4 to 7 hold the RIFF size; here they are set to all ones, so the parser must not
        // rely on that size.
        QTest::newRow("RIFF size of a streamed file")
            << QByteArray(plain).replace(4, 4, "\xff\xff\xff\xff") << s16 << 1 << 8000 << samples;
        // The data header claims 1000 bytes but only 8 follow; the parser takes what is there.
        QTest::newRow("data size beyond the end of the file")
            << riff(mono + chunkHeader("data", 1000) + samples) << s16 << 1 << 8000 << samples;
        // A stereo 16-bit frame is 4 bytes, so of the 10 data bytes only the first 8 form whole
        // frames and the last 2 are dropped.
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

    // A start sound is tens of KiB: read once, it must not be held twice while it loads.
    void samplesKeepTheFilesBuffer()
    {
        const QByteArray samples = QByteArray::fromHex("0100ff7f0080feff");
        // The 9 data bytes of mono 16-bit audio give 4 two-byte frames, and the last byte is
        // dropped. The frames start 44 bytes in: 12 for the RIFF header, 24 for the fmt chunk and
        // 8 for the data header. So a pointer within the first 64 bytes of the old buffer shows
        // they point into it.
        QByteArray file = riff(pcmFormat(1, 8000, 16) + chunk("data", samples + "\x01"));
        const char* const buffer = file.constData();
        const std::optional<PcmSound> sound = parseWave(std::move(file));
        QVERIFY(sound);
        QCOMPARE(sound->frames, samples);
        QVERIFY(sound->frames.constData() >= buffer);
        QVERIFY(sound->frames.constData() < buffer + 64);
    }

    void conversionToSigned16Stereo_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QList<qint16>>("leftAndRight");
        // 8-bit silence is 128: below it the wave swings negative, and 0 is the full swing down.
        QTest::newRow("8-bit mono") << riff(pcmFormat(1, 8000, 8) + chunk("data", QByteArray::fromHex("80ff00")))
                                    << QList<qint16> {0, 0, 32512, 32512, -32768, -32768};
        // Each 8-bit sample becomes (value − 128) × 256. So 0x81 gives 256 and 0x7f gives −256,
        // and in the mono row 0xff gives 127 × 256 = 32512.
        QTest::newRow("8-bit stereo") << riff(pcmFormat(2, 8000, 8) + chunk("data", QByteArray::fromHex("817f")))
                                      << QList<qint16> {256, -256};
        // Each mono sample is written twice, once for each side, while 16-bit values keep their
        // own value.
        QTest::newRow("16-bit mono") << riff(pcmFormat(1, 8000, 16) + chunk("data", QByteArray::fromHex("e803feff")))
                                     << QList<qint16> {1000, 1000, -2, -2};
        QTest::newRow("16-bit stereo, as it was")
            << riff(pcmFormat(2, 8000, 16) + chunk("data", QByteArray::fromHex("0100ff7f0080feff")))
            << QList<qint16> {1, 32767, -32768, -2};
    }

    // Only for a device that refuses the file's own format; the sound must keep its pitch, length and shape.
    void conversionToSigned16Stereo()
    {
        QFETCH(QByteArray, file);
        QFETCH(QList<qint16>, leftAndRight);
        const std::optional<PcmSound> sound = parseWave(file);
        QVERIFY(sound);
        const PcmSound converted = asSigned16Stereo(*sound);
        QCOMPARE(converted.sample, PcmSound::Sample::Signed16LittleEndian);
        QCOMPARE(converted.channels, 2);
        QCOMPARE(converted.rate, sound->rate);
        // Equal rate and duration mean one output frame for each input frame.
        QCOMPARE(converted.duration(), sound->duration());
        QByteArray expected;
        for (const qint16 sample : leftAndRight)
            expected += littleEndian(sample);
        QCOMPARE(converted.frames, expected);
    }

    // Each row breaks one thing the parser checks: the RIFF/WAVE header, chunk bounds, chunk
    // order, the fmt fields, or the data length.
    void waveThatCannotPlay_data()
    {
        QTest::addColumn<QByteArray>("file");
        const QByteArray mono = pcmFormat(1, 8000, 16);
        const QByteArray data = chunk("data", QByteArray::fromHex("0100ff7f0080feff00010002"));
        const QByteArray plain = riff(mono + data);
        QByteArray wrongBlockAlign = format(1, 2, 8000, 16);
        // Bytes 12 and 13 of the fmt body hold the block align. Two channels of 16 bits make a
        // 4-byte frame, so a value of 2 does not match.
        wrongBlockAlign.replace(12, 2, littleEndian(quint16 {2}));
        QTest::newRow("empty") << QByteArray();
        // Ten bytes cannot hold the 12-byte RIFF header with its WAVE form type.
        QTest::newRow("truncated RIFF header") << plain.left(10);
        QTest::newRow("big-endian RIFX") << QByteArray(plain).replace(0, 4, "RIFX");
        QTest::newRow("RIFF but not WAVE") << QByteArray(plain).replace(8, 4, "AVI ");
        // The first 30 bytes end inside the 16-byte fmt body, which runs to byte 36.
        QTest::newRow("fmt beyond the end of the file") << plain.left(30);
        // LIST claims 1000 bytes and so swallows the data chunk behind it, leaving no data to
        // find. Unlike a data chunk, a chunk that overruns the file is not cut short at its end.
        QTest::newRow("chunk beyond the end of the file hides data")
            << riff(mono + chunkHeader("LIST", 1000) + "INFO" + data);
        QTest::newRow("missing fmt") << riff(data);
        QTest::newRow("missing data") << riff(mono + chunk("LIST", "INFO"));
        QTest::newRow("data before fmt") << riff(data + mono);
        // Cutting the body to 14 bytes drops the bits-per-sample field.
        QTest::newRow("fmt shorter than 16 bytes") << riff(chunk("fmt ", format(1, 1, 8000, 16).left(14)) + data);
        QTest::newRow("IEEE float") << riff(chunk("fmt ", format(3, 1, 8000, 32)) + data);
        QTest::newRow("ADPCM") << riff(chunk("fmt ", format(2, 1, 8000, 4)) + data);
        QTest::newRow("24-bit") << riff(pcmFormat(1, 8000, 24) + data);
        QTest::newRow("zero channels") << riff(pcmFormat(0, 8000, 16) + data);
        QTest::newRow("three channels") << riff(pcmFormat(3, 8000, 16) + data);
        QTest::newRow("zero rate") << riff(pcmFormat(1, 0, 16) + data);
        // 4,000,000,000 is above the largest int, 2,147,483,647.
        QTest::newRow("rate beyond any recorder") << riff(pcmFormat(1, 4'000'000'000, 16) + data);
        QTest::newRow("block align not one frame") << riff(chunk("fmt ", wrongBlockAlign) + data);
        QTest::newRow("extensible float") << riff(extensibleFormat(1, 16, 3) + data);
        // Tag 0xFFFE announces an extensible format with 22 extension bytes, but none follow.
        QTest::newRow("extensible cut short")
            << riff(chunk("fmt ", format(0xFFFE, 1, 8000, 16) + littleEndian(quint16 {22})) + data);
        QTest::newRow("zero-length data") << riff(mono + chunk("data", {}));
        // Three bytes are fewer than the 4 bytes of one stereo 16-bit frame.
        QTest::newRow("less than one frame") << riff(pcmFormat(2, 8000, 16) + chunk("data", "\x01\x02\x03"));
    }

    // The device would take any bytes as samples: a file we cannot read exactly must give nothing, not noise.
    void waveThatCannotPlay()
    {
        QFETCH(QByteArray, file);
        QVERIFY(!parseWave(file));
    }
};

// QTEST_APPLESS_MAIN runs these slots without creating any QApplication.
QTEST_APPLESS_MAIN(TestWaveFile)
#include "tst_wavefile.moc"
