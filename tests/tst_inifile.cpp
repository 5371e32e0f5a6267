/*
 * Checks the game's own INI code (parseIniFile, iniFileWithValue, iniFileWithout, iniStoredValue)
 * against QSettings in IniFormat. Each case writes bytes through files_.written and gets a path
 * that QSettings opens. readsAsQtDoes compares the keys and each value the two readers find,
 * writesAsQtDoes compares the bytes of a rewrite with those Qt writes, and
 * keepsWhatItDoesNotChange and removesEveryLineOfTheKey pin byte-exact edits of hand-written files
 * and parse the result again. serializedIsRecognised checks that values Qt would decode as typed
 * data are marked Serialized.
 */
#include "IniFile.h"
#include "QtIni.h"

#include <QFile>
#include <QSettings>
#include <QTest>

#include <algorithm>

using Kind = IniValue::Kind;

class TestIniFile : public QObject {
    Q_OBJECT

    FreshIniFiles files_;

private slots:
    // Without valid files no case can run, so the whole test fails up front.
    void initTestCase() { QVERIFY(files_.isValid()); }

    void readsAsQtDoes_data()
    {
        QTest::addColumn<QByteArray>("data");

        // Keys "1", "10" and "2" as strings, with a quoted value holding a comma that must stay
        // one text.
        QTest::newRow("list as the game writes it") << QByteArray("[High]\n1=Anna}5\n10=Ben}9\n2=\"C, D}6\"\n");
        QTest::newRow("CRLF line ends") << QByteArray("[High]\r\n1=Anna}5\r\n");
        QTest::newRow("byte order mark before a section") << QByteArray("\xef\xbb\xbf[High]\n1=Anna}5\n");
        QTest::newRow("byte order mark before a key") << QByteArray("\xef\xbb\xbf  1=x\n2=y\n");
        QTest::newRow("C escapes") << QByteArray("1=\\a\\b\\f\\n\\r\\t\\v\\\"\\?\\'\\\\ \\q\n");
        QTest::newRow("hex and octal escapes run on") << QByteArray("1=\\x41\\x00e4\\101\\0x\\x\n2=\\x1000041\n");
        QTest::newRow("escape at the very end") << QByteArray("1=abc \\\n2=abc \\x41\n3=abc \\x");
        QTest::newRow("spaces: unquoted trimmed, quoted and escaped kept")
            << QByteArray("1=  a b  \n2=\" a \"\n3=a \\t  \n4=a\" b \" c  \n");
        QTest::newRow("continued line") << QByteArray("1=first\\\nsecond\n2=one\\\r\ntwo\n");
        QTest::newRow("newline inside quotes") << QByteArray("1=\"a\nb\"\n2=x\n");
        QTest::newRow("comments") << QByteArray("; note\n[High]\n;1=x\n1=a ; after\n2=\"a;b\"\n");
        QTest::newRow("lists") << QByteArray("1=a, b\n2=a,\n3=@a, b\n4=\"a, b\"\n5=a\\, b\n");
        QTest::newRow("at signs") << QByteArray("1=@@J\xc3\xbcrgen\n2=@foo\n3=@String(A\\0}5)\n4=@Rect(1 2)\n"
                                                "5=@Variant(x\n6=@@Variant(x)\n7=\"@@a\"\n");
        QTest::newRow("typed values") << QByteArray("1=@Rect(1 2 3 4)\n2=@Size(1 2)\n3=@Point(1 2)\n"
                                                    "4=@ByteArray(x)\n5=@ByteArray()\n6=@Invalid()\n");
        QTest::newRow("escaped keys and sections")
            << QByteArray("[%48igh]\n%31=x\n%U0032=y\n[general]\nHigh\\3=z\n[%General]\n1=w\n[a%zz]\n%4=v\n");
        // [High] 2 and [General] High\2 name the same key High/2; both readers must pick the same
        // one of the two values.
        QTest::newRow("key in [General] and in its own section, this one first")
            << QByteArray("[High]\n2=own\n[General]\nHigh\\2=general\n");
        // Spaces around a key, a quoted key holding '=', and key 1 given twice.
        QTest::newRow("keys: spaces, quotes, duplicates, none")
            << QByteArray("[High]\n  1  =  x  \n\"a=b\"=c\n1=later\n");
        QTest::newRow("UTF-8 split by an escape, and broken") << QByteArray("1=\xc3\\q\xa4\n2=\xff\xfe\n3=\xc3");
        QTest::newRow("section without a bracket") << QByteArray("[High\n1=x\n");
        QTest::newRow("line without an equals sign") << QByteArray("[High]\n1=x\nBen}5\n2=y\n");
        // No bytes at all: both readers must find no keys.
        QTest::newRow("empty") << QByteArray();
    }

    // The store is read without Qt, so whatever Qt reads from a file the game must read the same.
    void readsAsQtDoes()
    {
        QFETCH(QByteArray, data);
        // Qt's reading is taken as the reference for every row.
        QSettings settings(files_.written(data), QSettings::IniFormat);
        QStringList qtKeys = settings.allKeys();
        const IniFile file = parseIniFile(data);
        QStringList keys = file.values.keys();
        // Both key lists are sorted, since neither QSettings::allKeys nor QHash::keys promises the
        // other's order.
        std::sort(qtKeys.begin(), qtKeys.end());
        std::sort(keys.begin(), keys.end());
        QCOMPARE(keys, qtKeys);
        for (const QString& key : keys)
            QCOMPARE(describe(file.values.value(key)), describe(asQtReadIt(settings.value(key))));
    }

    void writesAsQtDoes_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");

        const QByteArray list("[High]\n1=Anna}3\n10=Ben}9\n2=Eva}4\n");
        // An empty file gets its first section and value.
        QTest::newRow("first value of a new file") << QByteArray() << QStringLiteral("1") << QStringLiteral("Anna}5");
        QTest::newRow("value replaced") << list << QStringLiteral("2") << QStringLiteral("Ida}4");
        QTest::newRow("new key sorted among the others") << list << QStringLiteral("3") << QStringLiteral("Ida}5");
        // Key 1 is added ahead of the existing key 2.
        QTest::newRow("new key before all")
            << QByteArray("[High]\n2=Eva}4\n") << QStringLiteral("1") << QStringLiteral("Ida}1");
        // [High] has to be placed between [Optionen] and [Zeta].
        QTest::newRow("new section before another")
            << QByteArray("[Optionen]\nFarbsymbole=1\n\n[Zeta]\na=b\n") << QStringLiteral("1") << QStringLiteral("A}1");
        QTest::newRow("new section last")
            << QByteArray("[Alpha]\na=b\n") << QStringLiteral("1") << QStringLiteral("A}1");
        QTest::newRow("key in a middle section")
            << QByteArray("[Alpha]\na=b\n\n[High]\n1=A}1\n\n[Optionen]\nFarbsymbole=1\n") << QStringLiteral("2")
            << QStringLiteral("B}2");
        // Every character Qt escapes, quotes around separators and outer spaces, the "@" that marks typed data.
        const QString escapes[] = {
            QStringLiteral("@Jürgen }Öl, \"der Große\"; =\\ "),
            QStringLiteral(" leading"),
            QStringLiteral("tab\tbell\a\x01"
                           "a\x1f"
                           "F end\x7f"),
            QStringLiteral("NUL\0"
                           "1a}3"),
            QStringLiteral("@Variant(\\0)"),
            QStringLiteral("€ and \U0001F600}7"),
            QStringLiteral("line\nbreak\r}2"),
        };
        for (const QString& value : escapes)
            QTest::addRow("escaped value %d", int(&value - escapes)) << QByteArray() << QStringLiteral("1") << value;
    }

    // A file the game or Qt wrote comes out of a rewrite exactly as Qt would have written it: the bytes of the list
    // do not change with the way they are written.
    void writesAsQtDoes()
    {
#if defined(Q_OS_WIN)
        QSKIP("Windows keeps the list in the registry: the game writes this file only elsewhere, where Qt ends lines "
              "with LF and sorts sections as compared here.");
#endif
        QFETCH(QByteArray, data);
        QFETCH(QString, key);
        QFETCH(QString, value);
        const QString path = files_.written(data);
        {
            QSettings settings(path, QSettings::IniFormat);
            // The key goes into section High, as "High/" plus the row's key.
            settings.setValue(QStringLiteral("High/") + key, value);
        }
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The game's rewrite of the same original bytes must equal what Qt wrote, byte for byte.
        QCOMPARE(iniFileWithValue(data, QStringLiteral("High"), key, iniStoredValue(value)), file.readAll());
    }

    void keepsWhatItDoesNotChange_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QByteArray>("expected");

        QTest::newRow("comments") << QByteArray("; mine\n[High]\n; best first\n1=Anna}3 ; kept\n")
                                  << QStringLiteral("1")
                                  << QByteArray("; mine\n[High]\n; best first\n1=Eva}2 ; kept\n");
        // The new key goes after the last key, past its trailing comment.
        QTest::newRow("comment after the last key") << QByteArray("[High]\n1=Anna}3 ; kept\n") << QStringLiteral("2")
                                                    << QByteArray("[High]\n1=Anna}3 ; kept\n2=Eva}2\n");
        // Bytes that are not UTF-8 in other lines stay untouched.
        QTest::newRow("not UTF-8 elsewhere") << QByteArray("[High]\n1=J\xfcrgen}3\n2=\xff}4\n") << QStringLiteral("3")
                                             << QByteArray("[High]\n1=J\xfcrgen}3\n2=\xff}4\n3=Eva}2\n");
        QTest::newRow("CRLF line ends") << QByteArray("[High]\r\n1=Anna}3\r\n") << QStringLiteral("2")
                                        << QByteArray("[High]\r\n1=Anna}3\r\n2=Eva}2\r\n");
        QTest::newRow("byte order mark") << QByteArray("\xef\xbb\xbf[High]\n1=Anna}3\n") << QStringLiteral("2")
                                         << QByteArray("\xef\xbb\xbf[High]\n1=Anna}3\n2=Eva}2\n");
        // The byte order mark stays first even though the new [High] section is put before
        // [Optionen].
        QTest::newRow("byte order mark, section before the first")
            << QByteArray("\xef\xbb\xbf[Optionen]\nFarbsymbole=1\n") << QStringLiteral("1")
            << QByteArray("\xef\xbb\xbf[High]\n1=Eva}2\n\n[Optionen]\nFarbsymbole=1\n");
        // The reader takes the last of a key and merges sections of one name: only that line changes.
        QTest::newRow("section twice, key in the second")
            << QByteArray("[High]\n1=Anna}3\n[Other]\nx=1\n[High]\n2=Ben}4\n") << QStringLiteral("2")
            << QByteArray("[High]\n1=Anna}3\n[Other]\nx=1\n[High]\n2=Eva}2\n");
        // A new key goes into the first of the two [High] sections.
        QTest::newRow("section twice, new key")
            << QByteArray("[High]\n1=Anna}3\n[High]\n1=Ben}4\n") << QStringLiteral("2")
            << QByteArray("[High]\n1=Anna}3\n2=Eva}2\n[High]\n1=Ben}4\n");
        QTest::newRow("key twice") << QByteArray("[High]\n1=Anna}3\n1=Ben}4\n") << QStringLiteral("1")
                                   << QByteArray("[High]\n1=Anna}3\n1=Eva}2\n");
        // A key written as %31 with spaces still matches "1" and keeps its spelling; only the
        // value changes.
        QTest::newRow("key spelled otherwise")
            << QByteArray("[High]\n %31 =Anna}3\n") << QStringLiteral("1") << QByteArray("[High]\n %31 =Eva}2\n");
        QTest::newRow("lines Qt cannot read")
            << QByteArray("[High]\n1=Anna}3\nBen}5\n[Other\nx\n") << QStringLiteral("2")
            << QByteArray("[High]\n1=Anna}3\n2=Eva}2\nBen}5\n[Other\nx\n");
        QTest::newRow("typed values elsewhere")
            << QByteArray("[High]\n1=Anna}3\n[Other]\nx=@Variant(\\0\\0\\0\\x2)\n") << QStringLiteral("2")
            << QByteArray("[High]\n1=Anna}3\n2=Eva}2\n[Other]\nx=@Variant(\\0\\0\\0\\x2)\n");
        // A quoted value spread over two lines is replaced by a single line.
        QTest::newRow("value over two lines") << QByteArray("[High]\n1=\"Anna\n}3\"\n2=x\n") << QStringLiteral("1")
                                              << QByteArray("[High]\n1=Eva}2\n2=x\n");
        // The last line gets a line end before the new key is added.
        QTest::newRow("no line end at the end")
            << QByteArray("[High]\n1=Anna}3") << QStringLiteral("2") << QByteArray("[High]\n1=Anna}3\n2=Eva}2\n");
        // Keys outside any section stay first; the new section follows a blank line.
        QTest::newRow("keys without a section")
            << QByteArray("a=1\n") << QStringLiteral("1") << QByteArray("a=1\n\n[High]\n1=Eva}2\n");
    }

    // Hand-edited files are not Qt's to tidy: a rewrite changes the one value and leaves every other byte.
    void keepsWhatItDoesNotChange()
    {
        QFETCH(QByteArray, data);
        QFETCH(QString, key);
        QFETCH(QByteArray, expected);
        const QString value = QStringLiteral("Eva}2");
        // The game's own writer alone, without Qt, produces the expected bytes.
        const QByteArray result = iniFileWithValue(data, QStringLiteral("High"), key, iniStoredValue(value));
        QCOMPARE(result, expected);

        // And the reader finds the new value with every other value as it was.
        QHash<QString, IniValue> values = parseIniFile(data).values;
        // What the original file held, with the one key set to the new value as plain text.
        values.insert(QStringLiteral("High/") + key, {Kind::Text, value});
        const IniFile after = parseIniFile(result);
        // Same number of keys, and every expected value found unchanged, so no key was gained or
        // lost.
        QCOMPARE(after.values.keys().size(), values.keys().size());
        for (auto entry = values.cbegin(); entry != values.cend(); ++entry)
            QCOMPARE(describe(after.values.value(entry.key())), describe(entry.value()));
    }

    void removesEveryLineOfTheKey_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QByteArray>("expected");

        QTest::newRow("one line") << QByteArray("[High]\n1=Anna}3\n[Optionen]\nFarbsymbole=1\nSprache=en\n")
                                  << QByteArray("[High]\n1=Anna}3\n[Optionen]\nFarbsymbole=1\n");
        // A reader would find the earlier line once the last had gone.
        QTest::newRow("key twice, section twice")
            << QByteArray("[Optionen]\nSprache=de\n[High]\n1=Anna}3\n[Optionen]\nSprache=en\n")
            << QByteArray("[Optionen]\n[High]\n1=Anna}3\n[Optionen]\n");
        // Sprache outside any section and in [Other] stays; only the line in [Optionen], comment
        // included, goes.
        QTest::newRow("same key elsewhere")
            << QByteArray("Sprache=en\n[Other]\nSprache=en\n[Optionen]\nSprache=en ; mine\n")
            << QByteArray("Sprache=en\n[Other]\nSprache=en\n[Optionen]\n");
        // The last line has no line end and goes entirely, leaving the line end before it.
        QTest::newRow("CRLF, no line end at the end")
            << QByteArray("[Optionen]\r\nFarbsymbole=1\r\nSprache=en") << QByteArray("[Optionen]\r\nFarbsymbole=1\r\n");
        QTest::newRow("value over two lines")
            << QByteArray("[Optionen]\nSprache=\"e\nn\"\nFarbsymbole=1\n") << QByteArray("[Optionen]\nFarbsymbole=1\n");
        QTest::newRow("byte order mark") << QByteArray("\xef\xbb\xbf[Optionen]\nSprache=en\n")
                                         << QByteArray("\xef\xbb\xbf[Optionen]\n");
        // With nothing to remove the result must still be returned and equal the input.
        QTest::newRow("no such key") << QByteArray("; mine\n[Optionen]\nFarbsymbole=1\n")
                                     << QByteArray("; mine\n[Optionen]\nFarbsymbole=1\n");
    }

    // A value the player set back to its default goes, and every other byte of a hand-edited file stays.
    void removesEveryLineOfTheKey()
    {
        QFETCH(QByteArray, data);
        QFETCH(QByteArray, expected);
        const std::optional<QByteArray> result =
            iniFileWithout(data, QStringLiteral("Optionen"), {QStringLiteral("Sprache")});
        QVERIFY(result);
        QCOMPARE(*result, expected);
        // Parsing the result again confirms the key is gone.
        QVERIFY(!parseIniFile(*result).values.contains(QStringLiteral("Optionen/Sprache")));
    }

    void serializedIsRecognised_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("variant") << QByteArray("1=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x5)");
        QTest::newRow("date and time") << QByteArray("1=@DateTime(x)");
        QTest::newRow("quoted") << QByteArray("1=\"@Variant(x)\"");
        QTest::newRow("at sign escaped") << QByteArray("1=\\x40Variant(x)");
        QTest::newRow("item of a list") << QByteArray("1=a, @Variant(x)");
        // Here the typed value sits in [Other], so the Serialized key is Other/1 rather than
        // High/1.
        QTest::newRow("in another section") << QByteArray("[Other]\n1=@Variant(x)");
    }

    // Qt would decode these with QDataStream, so they must be recognised however they are written.
    void serializedIsRecognised()
    {
        QFETCH(QByteArray, line);
        // Adds key 2 as plain text next to the row's line, which defines key 1 in its section.
        const IniFile file = parseIniFile("[High]\n2=Anna}5\n" + line + '\n');
        // The plain-text value beside the typed one stays plain text.
        QCOMPARE(describe(file.values.value(QStringLiteral("High/2"))),
                 describe({Kind::Text, QStringLiteral("Anna}5")}));
        // Iterating a QHash yields values, so this counts values of kind Serialized: exactly one,
        // the row's line.
        QCOMPARE(std::count_if(file.values.cbegin(), file.values.cend(),
                               [](const IniValue& value) { return value.kind == Kind::Serialized; }),
                 1);
    }
};

// The test creates no widgets, so it runs without a GUI application.
QTEST_GUILESS_MAIN(TestIniFile)
#include "tst_inifile.moc"
