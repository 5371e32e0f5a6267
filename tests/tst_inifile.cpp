#include "IniFile.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using Kind = IniValue::Kind;

namespace {

// What QSettings made of a value, in the reader's terms.
IniValue asQtReadIt(const QVariant& value)
{
    if (value.typeId() == QMetaType::QString)
        return {Kind::Text, value.toString()};
    if (!value.isValid() || (value.typeId() == QMetaType::QByteArray && value.toByteArray().isEmpty()))
        return {Kind::Empty, {}};
    return {Kind::Typed, {}};
}

QString describe(const IniValue& value)
{
    static const char* const kinds[] = {"text", "empty", "typed", "serialized"};
    return QString::fromLatin1(kinds[static_cast<int>(value.kind)]) + u' ' + value.text;
}

} // namespace

class TestIniFile : public QObject {
    Q_OBJECT

    QTemporaryDir folder_;
    int files_ = 0;

    // QSettings keeps what it read of a file for the whole process, so every file gets a name of its own.
    QString written(const QByteArray& data)
    {
        const QString path = folder_.filePath(QStringLiteral("%1.conf").arg(++files_));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size())
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

private slots:
    void initTestCase() { QVERIFY(folder_.isValid()); }

    void readsAsQtDoes_data()
    {
        QTest::addColumn<QByteArray>("data");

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
        QTest::newRow("keys: spaces, quotes, duplicates, none")
            << QByteArray("[High]\n  1  =  x  \n\"a=b\"=c\n1=later\n");
        QTest::newRow("UTF-8 split by an escape, and broken") << QByteArray("1=\xc3\\q\xa4\n2=\xff\xfe\n3=\xc3");
        QTest::newRow("section without a bracket") << QByteArray("[High\n1=x\n");
        QTest::newRow("line without an equals sign") << QByteArray("[High]\n1=x\nBen}5\n2=y\n");
        QTest::newRow("empty") << QByteArray();
    }

    // The store is read without Qt, so whatever Qt reads from a file the game must read the same.
    void readsAsQtDoes()
    {
        QFETCH(QByteArray, data);
        QSettings settings(written(data), QSettings::IniFormat);
        QStringList qtKeys = settings.allKeys();
        const IniFile file = parseIniFile(data);
        QStringList keys = file.values.keys();
        std::sort(qtKeys.begin(), qtKeys.end());
        std::sort(keys.begin(), keys.end());
        QCOMPARE(keys, qtKeys);
        for (const QString& key : keys)
            QCOMPARE(describe(file.values.value(key)), describe(asQtReadIt(settings.value(key))));
    }

    void serializedIsRecognised_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("variant") << QByteArray("1=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x5)");
        QTest::newRow("date and time") << QByteArray("1=@DateTime(x)");
        QTest::newRow("quoted") << QByteArray("1=\"@Variant(x)\"");
        QTest::newRow("at sign escaped") << QByteArray("1=\\x40Variant(x)");
        QTest::newRow("item of a list") << QByteArray("1=a, @Variant(x)");
        QTest::newRow("in another section") << QByteArray("[Other]\n1=@Variant(x)");
    }

    // Qt would decode these with QDataStream, so they must be recognised however they are written.
    void serializedIsRecognised()
    {
        QFETCH(QByteArray, line);
        const IniFile file = parseIniFile("[High]\n2=Anna}5\n" + line + '\n');
        QCOMPARE(describe(file.values.value(QStringLiteral("High/2"))),
                 describe({Kind::Text, QStringLiteral("Anna}5")}));
        QCOMPARE(std::count_if(file.values.cbegin(), file.values.cend(),
                               [](const IniValue& value) { return value.kind == Kind::Serialized; }),
                 1);
    }
};

QTEST_GUILESS_MAIN(TestIniFile)
#include "tst_inifile.moc"
