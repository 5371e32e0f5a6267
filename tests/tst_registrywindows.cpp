/*
 * Tests the game's registry layer on Windows. It checks how TRegistry reads and writes string
 * values, how it refuses values of a foreign type or excessive size, and how two game processes
 * share one high-score list. Each test gets a fresh TemporaryStore in init, which cleanup drops.
 * The tests seed and inspect values through the raw Win32 helpers here, bypassing TRegistry.
 * TRegistry's writes are expected to stay pending until sync, so tests read the raw registry
 * before and after sync. The concurrency tests start OTHER_GAME as child processes pointed at the
 * same store.
 */
#include "Entry.h"
#include "ErrorOf.h"
#include "GameError.h"
#include "HighScoreList.h"
#include "Registry.h"
#include "ScoreList.h"
#include "ScriptedDialogs.h"
#include "StoreKeys.h"
#include "TemporaryStore.h"
#include "WriteQueue.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTest>

#include <windows.h>

#include <functional>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// The high-score key as the raw Win32 calls take it, relative to HKEY_CURRENT_USER; TRegistry is
// given highScoreKey() instead, and the tests rely on both naming the same key.
const QString HighKey = u"Software\\Quorvant\\Tupfolino\\High"_s;

QByteArray utf16(const QString& text)
{
    // Copies the UTF-16 code units at two bytes each, as REG_SZ data holds them. Any NUL inside
    // the QString is copied too, so a row can include the terminator or leave it out.
    return QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
}

// Puts a value into the registry as another program, or a player with regedit, would.
void setRaw(const QString& key, const QString& name, DWORD type, const QByteArray& data)
{
    HKEY handle = nullptr;
    // Creates the key if it is missing, so a value can be seeded before the game has opened the
    // key. A failing QCOMPARE returns from this helper only, not from the calling test.
    QCOMPARE(RegCreateKeyExW(HKEY_CURRENT_USER, reinterpret_cast<const wchar_t*>(key.utf16()), 0, nullptr, 0,
                             KEY_SET_VALUE, nullptr, &handle, nullptr),
             ERROR_SUCCESS);
    QCOMPARE(RegSetValueExW(handle, reinterpret_cast<const wchar_t*>(name.utf16()), 0, type,
                            reinterpret_cast<const BYTE*>(data.constData()), static_cast<DWORD>(data.size())),
             ERROR_SUCCESS);
    RegCloseKey(handle);
}

// A value's type and bytes, compared as a whole, so a wrong type or a missing NUL both fail.
struct Raw {
    DWORD type = REG_NONE;
    QByteArray data;
    bool operator==(const Raw&) const = default;
};

// A value as the registry holds it, nothing when it is missing.
std::optional<Raw> raw(const QString& key, const QString& name)
{
    Raw value;
    // The buffer is 4 MiB, twice the 2 MiB value that the huge-value test seeds. A larger value
    // makes the call fail, and it then reads as missing.
    DWORD size = 4 << 20;
    value.data.resize(size);
    // RRF_RT_ANY accepts every value type, and RRF_NOEXPAND returns REG_EXPAND_SZ text as it is
    // stored. On success, size holds the bytes actually read, and truncate keeps only those.
    if (RegGetValueW(HKEY_CURRENT_USER, reinterpret_cast<const wchar_t*>(key.utf16()),
                     reinterpret_cast<const wchar_t*>(name.utf16()), RRF_RT_ANY | RRF_NOEXPAND, &value.type,
                     value.data.data(), &size)
        != ERROR_SUCCESS)
        return std::nullopt;
    value.data.truncate(size);
    return value;
}

bool keyExists(const QString& key)
{
    HKEY handle = nullptr;
    // Opens the key for reading only, so checking never creates it.
    if (RegOpenKeyExW(HKEY_CURRENT_USER, reinterpret_cast<const wchar_t*>(key.utf16()), 0, KEY_READ, &handle)
        != ERROR_SUCCESS)
        return false;
    RegCloseKey(handle);
    return true;
}

// The other game, a program of its own on the test's own HKEY_CURRENT_USER.
void startOtherGame(QProcess& game, const TemporaryStore& store, const QStringList& arguments)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The child inherits this process's environment, plus a variable that points it at the same
    // store the test uses.
    environment.insert(u"TUPFOLINO_TEST_CURRENT_USER"_s, store.redirection());
    game.setProcessEnvironment(environment);
    game.start(QStringLiteral(OTHER_GAME), arguments);
    QVERIFY(game.waitForStarted());
}

} // namespace

class TestRegistryWindows : public QObject {
    Q_OBJECT

    std::optional<TemporaryStore> store_;
    // Handed to ScriptedDialogs in lockOfAnotherGame and cleared before each test.
    QStringList journal_;

private slots:
    void init()
    {
        store_.emplace();
        journal_.clear();
    }

    void cleanup() { store_.reset(); }

    void readString_data()
    {
        QTest::addColumn<DWORD>("type");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("error");
        // REG_SZ and REG_EXPAND_SZ are read as text up to the first NUL, with or without a
        // terminator and without expansion. An empty REG_BINARY reads as empty text without error.
        // Every other type or non-empty binary value gives the type error.
        const QString typeError = u"Ungültiger Datentyp für '1'"_s;
        QTest::newRow("string") << DWORD {REG_SZ} << utf16(u"Anna}5\0"_s) << u"Anna}5"_s << QString();
        QTest::newRow("string without its NUL") << DWORD {REG_SZ} << utf16(u"Anna}5"_s) << u"Anna}5"_s << QString();
        QTest::newRow("cut at the first NUL")
            << DWORD {REG_SZ} << utf16(u"Anna}5\0Bert}2\0"_s) << u"Anna}5"_s << QString();
        QTest::newRow("expandable string, not expanded")
            << DWORD {REG_EXPAND_SZ} << utf16(u"%USERNAME%}3\0"_s) << u"%USERNAME%}3"_s << QString();
        // QSettings took these for its own serialised values and decoded them.
        QTest::newRow("looks like a Qt variant")
            << DWORD {REG_SZ} << utf16(u"@Variant(\\0\\0\\0\\x2)}4\0"_s) << u"@Variant(\\0\\0\\0\\x2)}4"_s << QString();
        QTest::newRow("looks like a Qt byte array")
            << DWORD {REG_SZ} << utf16(u"@ByteArray(Anna)}4\0"_s) << u"@ByteArray(Anna)}4"_s << QString();
        QTest::newRow("German name") << DWORD {REG_SZ} << utf16(u"Jürgen Öß}2\0"_s) << u"Jürgen Öß}2"_s << QString();
        QTest::newRow("empty string") << DWORD {REG_SZ} << utf16(u"\0"_s) << QString() << QString();
        QTest::newRow("empty binary") << DWORD {REG_BINARY} << QByteArray() << QString() << QString();
        QTest::newRow("DWORD") << DWORD {REG_DWORD} << QByteArray("\x05\0\0\0", 4) << QString() << typeError;
        QTest::newRow("QWORD") << DWORD {REG_QWORD} << QByteArray(8, '\x01') << QString() << typeError;
        QTest::newRow("binary") << DWORD {REG_BINARY} << QByteArray("Anna}5") << QString() << typeError;
        QTest::newRow("multi-string") << DWORD {REG_MULTI_SZ} << utf16(u"Anna}5\0\0"_s) << QString() << typeError;
    }

    void readString()
    {
        QFETCH(DWORD, type);
        QFETCH(QByteArray, data);
        QFETCH(QString, text);
        QFETCH(QString, error);
        // The value is seeded without TRegistry; readString must either return the text or raise
        // the row's error, and in that case read stays empty.
        setRaw(HighKey, u"1"_s, type, data);
        TRegistry registry;
        QVERIFY(registry.openKey(highScoreKey(), true));
        QVERIFY(registry.valueExists(u"1"_s));
        QString read;
        QCOMPARE(errorOf([&] { read = registry.readString(u"1"_s); }), error);
        QCOMPARE(read, text);
    }

    void writesStringValuesIntoTheGamesKeys_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::newRow("high-score list") << highScoreKey() << HighKey << u"Jürgen}2"_s;
        // QSettings stored this as "@@Anna}4".
        QTest::newRow("leading @") << highScoreKey() << HighKey << u"@Anna}4"_s;
        // Here TRegistry takes a path with a leading backslash, and the raw helper takes the same
        // key without one.
        QTest::newRow("options") << u"\\Software\\Quorvant\\Tupfolino\\Optionen"_s
                                 << u"Software\\Quorvant\\Tupfolino\\Optionen"_s << u"1"_s;
    }

    // Other programs, and the game's earlier versions, read these values: string type, the text with its NUL.
    void writesStringValuesIntoTheGamesKeys()
    {
        QFETCH(QString, path);
        QFETCH(QString, key);
        QFETCH(QString, value);
        TRegistry registry;
        QVERIFY(registry.openKey(path, true));
        registry.writeString(u"1"_s, value);
        // Nothing reaches the registry before sync.
        QVERIFY(!raw(key, u"1"_s));
        registry.sync();
        // The stored value must be REG_SZ, with the terminating NUL counted in its size.
        QCOMPARE(raw(key, u"1"_s), std::make_optional(Raw {REG_SZ, utf16(value + QChar(u'\0'))}));
        // Reopening the key without creating it and reading the value back checks the round trip.
        QVERIFY(registry.openKey(path, false));
        QCOMPARE(registry.readString(u"1"_s), value);
    }

    void openingCreatesTheKeyOnlyWhenAsked()
    {
        TRegistry registry;
        // Opening without the create flag fails on a missing key and must leave it missing; with
        // the flag, the key is created and holds no values.
        QVERIFY(!registry.openKey(highScoreKey(), false));
        QVERIFY(!keyExists(HighKey));
        QVERIFY(registry.openKey(highScoreKey(), true));
        QVERIFY(keyExists(HighKey));
        QVERIFY(!registry.valueExists(u"1"_s));
    }

    // A key that size is no list the game wrote; reading it whole would hold up the board.
    void hugeValueIsRefusedLikeAnOversizeFile()
    {
        setRaw(HighKey, u"1"_s, REG_SZ, utf16(u"Anna}5\0"_s));
        // 2 << 20 bytes, that is 2 MiB, beside a normal value. The whole key is refused when
        // opened, and afterwards both reading the normal value and writing a new one fail.
        setRaw(HighKey, u"2"_s, REG_SZ, QByteArray(2 << 20, 'a'));
        TRegistry registry;
        QVERIFY(!registry.openKey(highScoreKey(), true));
        QCOMPARE(errorOf([&] { registry.readString(u"1"_s); }), u"Konnte Daten für '1' nicht holen"_s);
        QCOMPARE(errorOf([&] { registry.writeString(u"3"_s, u"Bert}6"_s); }), u"Konnte Daten für '3' nicht setzen"_s);
    }

    // The registry takes one value at a time; a list must never be left half moved down.
    void refusedWriteLeavesTheKeyAsItWas()
    {
        setRaw(HighKey, u"1"_s, REG_SZ, utf16(u"Anna}5\0"_s));
        TRegistry registry;
        QVERIFY(registry.openKey(highScoreKey(), true));
        // Three pending writes: rank 2, then rank 1, then a name that is too long. sync reports
        // the failure under '2', the first in the batch, and neither rank 1's new text nor rank 2
        // reaches the registry.
        registry.writeString(u"2"_s, u"Anna}5"_s);
        registry.writeString(u"1"_s, u"Bert}2"_s);
        // Longer than any value name the registry takes.
        registry.writeString(QString(20000, u'x'), u"Cora}7"_s);
        QCOMPARE(errorOf([&] { registry.sync(); }), u"Konnte Daten für '2' nicht setzen"_s);
        QCOMPARE(raw(HighKey, u"1"_s), std::make_optional(Raw {REG_SZ, utf16(u"Anna}5\0"_s)}));
        QVERIFY(!raw(HighKey, u"2"_s));
    }

    // Each game must find its rank in the list as the other left it, never write over the other's entry.
    void twoGamesAtOnce()
    {
        store_->writeList({u"Anna}4"_s});
        QProcess first;
        QProcess second;
        // Both children start before either is awaited, so their entries can overlap.
        startOtherGame(first, *store_, {u"enter"_s, u"3"_s, u"Dörte"_s});
        startOtherGame(second, *store_, {u"enter"_s, u"5"_s, u"Ida"_s});
        for (QProcess* game : {&first, &second}) {
            QVERIFY(game->waitForFinished());
            QCOMPARE(game->readAllStandardError(), QByteArray());
            QCOMPARE(game->exitCode(), 0);
        }
        // Each entry lands at its rank, whichever game ran first: 3 goes before Anna's 4, and 5
        // after it.
        QCOMPARE(store_->list(), (QStringList {u"Dörte}3"_s, u"Anna}4"_s, u"Ida}5"_s}));
    }

    void lockOfAnotherGame_data()
    {
        QTest::addColumn<int>("held");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<QString>("error");
        // The holder writes its entry over rank 1.
        QTest::newRow("waited for") << 1000 << QStringList {u"Ida}2"_s, u"Dörte}3"_s} << QString();
        // A game that holds the lock this long is stuck; the entry gives up with the write error, and never hangs.
        QTest::newRow("held too long") << 6000 << QStringList {u"Ida}2"_s} << u"Konnte Daten für '2' nicht setzen"_s;
    }

    void lockOfAnotherGame()
    {
        QFETCH(int, held);
        QFETCH(QStringList, after);
        QFETCH(QString, error);
        store_->writeList({u"Anna}4"_s});
        QProcess holder;
        // held is how many milliseconds the holder child keeps the lock while it writes Ida}2.
        startOtherGame(holder, *store_, {u"hold"_s, QString::number(held), u"Ida}2"_s});
        // The holder prints this line once it owns the lock, so the entry below starts while the
        // lock is held.
        QVERIFY(holder.waitForReadyRead(10000));
        QCOMPARE(holder.readAllStandardOutput().trimmed(), QByteArray("locked"));

        QElapsedTimer clock;
        clock.start();
        ScriptedDialogs dialogs(journal_);
        dialogs.promptReplies = {u"Dörte"_s};
        WriteQueue writes;
        HighScoreList list(writes);
        // Entering score 3 must wait for the lock. After a 1000 ms hold, the holder's Ida}2 has
        // replaced Anna at rank 1 and Dörte}3 follows. After 6000 ms the entry gives up with the
        // write error, and only the holder's entry is in the list.
        QCOMPARE(errorOf([&] { enterHighScore(list, dialogs, 3); }), error);
        // The lower bound is half the hold time, capped at 2000 ms: 500 ms for a 1000 ms hold,
        // 1000 ms for 6000. The 4000 ms upper bound shows that the entry gives up well before a
        // 6000 ms hold ends.
        QCOMPARE_GE(clock.elapsed(), qMin(held, 2000) / 2);
        QCOMPARE_LT(clock.elapsed(), 4000);
        // The entry's wait keeps events flowing, so the holder's end may have been seen already.
        QVERIFY(holder.state() == QProcess::NotRunning || holder.waitForFinished(10000));
        QCOMPARE(holder.exitCode(), 0);
        QCOMPARE(store_->list(), after);
    }
};

QTEST_GUILESS_MAIN(TestRegistryWindows)
#include "tst_registrywindows.moc"
