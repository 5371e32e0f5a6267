#include "GameError.h"
#include "OptionsStore.h"
#include "Preferences.h"
#include "WriteQueue.h"

#include "FileSizeLimit.h"
#include "TemporaryStore.h"
#include "Writes.h"

#include <QFile>
#include <QTest>

#include <optional>
#include <unistd.h>

Q_DECLARE_METATYPE(Preferences::Key)

namespace {

using Key = Preferences::Key;

// The list and a comment beside the choices, which no write of a choice may touch.
const QByteArray List = "; von Hand\n[High]\n1=Anna}3\n";

} // namespace

class TestOptions : public QObject {
    Q_OBJECT

    std::optional<TemporaryStore> store_;
    std::optional<WriteQueue> writes_;
    std::optional<Preferences> preferences_;
    QStringList errors_;
    std::optional<OptionsStore> options_;

    // Reads the choices from the store as the game does at its start, and keeps them from then on.
    void keep()
    {
        options_.emplace(*preferences_, *writes_, [this](const GameError& error) { errors_ << error.text(); });
    }

    void settle() { QVERIFY(allWritten(*writes_)); }

private slots:
    void init()
    {
        store_.emplace();
        writes_.emplace();
        preferences_.emplace();
        errors_.clear();
    }

    void cleanup()
    {
        options_.reset();
        preferences_.reset();
        writes_.reset();
        store_.reset();
    }

    void reading_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("symbols");
        QTest::addColumn<QString>("language");

        QTest::newRow("no store") << QByteArray() << false << QString();
        QTest::newRow("no choices") << List << false << QString();
        QTest::newRow("both") << QByteArray("[Optionen]\nFarbsymbole=1\nSprache=en\n") << true << QStringLiteral("en");
        QTest::newRow("symbols off") << QByteArray("[Optionen]\nFarbsymbole=0\n") << false << QString();
        QTest::newRow("only 1 means on") << QByteArray("[Optionen]\nFarbsymbole=ja\n") << false << QString();
        // Which languages there are is the game's to know: a code it does not have is the system's.
        QTest::newRow("any language code") << QByteArray("[Optionen]\nSprache=fr\n") << false << QStringLiteral("fr");
        QTest::newRow("a value of another type")
            << QByteArray("[Optionen]\nFarbsymbole=1\nSprache=@ByteArray(en)\n") << true << QString();
        QTest::newRow("store that cannot be read") << QByteArray("<folder>") << false << QString();
    }

    // A choice the store cannot give is the default, and only that one.
    void reading()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, symbols);
        QFETCH(QString, language);
        if (text == "<folder>")
            QVERIFY(QDir().mkpath(store_->fileName()));
        else if (!text.isEmpty())
            store_->write(text);
        keep();
        QCOMPARE(preferences_->value(Key::SymbolsShown), QVariant(symbols));
        QCOMPARE(preferences_->value(Key::Language), QVariant(language));
        QVERIFY(errors_.isEmpty());
    }

    // The program reads the store before its application exists and hands that reading on: the store is not read a
    // second time, and every change is kept all the same.
    void takingWhatWasReadBefore()
    {
        const QByteArray before = "[Optionen]\nFarbsymbole=1\n";
        store_->write(before);
        Preferences stored;
        stored.setValue(Key::Language, QStringLiteral("fr"));
        stored.setValue(Key::Strict, true);
        options_.emplace(
            *preferences_, *writes_, [this](const GameError& error) { errors_ << error.text(); }, &stored);
        QCOMPARE(preferences_->value(Key::SymbolsShown), QVariant(false));
        QCOMPARE(preferences_->value(Key::Language), QVariant(QStringLiteral("fr")));
        QCOMPARE(preferences_->value(Key::Strict), QVariant(true));
        preferences_->setValue(Key::Language, QStringLiteral("en"));
        settle();
        QCOMPARE(store_->text(), before + "Sprache=en\n");
        QVERIFY(errors_.isEmpty());
    }

    void writing_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<Key>("key");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QByteArray>("after");

        QTest::newRow("symbols on") << List << Key::SymbolsShown << QVariant(true)
                                    << List + "\n[Optionen]\nFarbsymbole=1\n";
        QTest::newRow("symbols off") << QByteArray("[Optionen]\nFarbsymbole=1\n") << Key::SymbolsShown
                                     << QVariant(false) << QByteArray("[Optionen]\nFarbsymbole=0\n");
        QTest::newRow("a language") << QByteArray("[Optionen]\nFarbsymbole=1\n") << Key::Language
                                    << QVariant(QStringLiteral("en"))
                                    << QByteArray("[Optionen]\nFarbsymbole=1\nSprache=en\n");
        QTest::newRow("the system's language leaves no value")
            << QByteArray("[Optionen]\nSprache=en\nFarbsymbole=1\n") << Key::Language << QVariant(QString())
            << QByteArray("[Optionen]\nFarbsymbole=1\n");
    }

    // The bytes each choice leaves in the store, and nothing else changed.
    void writing()
    {
        QFETCH(QByteArray, before);
        QFETCH(Key, key);
        QFETCH(QVariant, value);
        QFETCH(QByteArray, after);
        store_->write(before);
        keep();
        preferences_->setValue(key, value);
        // Written from the event loop, not while the choice is being told about.
        QCOMPARE(store_->text(), before);
        settle();
        QCOMPARE(store_->text(), after);
        QVERIFY(errors_.isEmpty());
    }

    void choiceThatCannotBeStored_data()
    {
        QTest::addColumn<QString>("store");
        QTest::addColumn<Key>("key");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("error");

        const QString language = QStringLiteral("Konnte Daten für 'Sprache' nicht setzen");
        const QString symbols = QStringLiteral("Konnte Daten für 'Farbsymbole' nicht setzen");
        for (const char* store : {"read-only", "full disk"}) {
            QTest::addRow("Sprache, %s", store)
                << QString::fromLatin1(store) << Key::Language << QVariant(QStringLiteral("en")) << language;
            QTest::addRow("Farbsymbole, %s", store)
                << QString::fromLatin1(store) << Key::SymbolsShown << QVariant(true) << symbols;
        }
    }

    // Such a choice looked kept, and was gone with the next start. It holds for the run, and the store's error, said
    // once, names it.
    void choiceThatCannotBeStored()
    {
        QFETCH(QString, store);
        QFETCH(Key, key);
        QFETCH(QVariant, value);
        QFETCH(QString, error);
        const QByteArray before = "[Optionen]\nSprache=de\nFarbsymbole=0\n";
        store_->write(before);
        keep();
        std::optional<FileSizeLimit> full;
        if (store == u"read-only") {
            if (::geteuid() == 0)
                QSKIP("Root writes a file whatever its mode says.");
            QVERIFY(QFile::setPermissions(store_->fileName(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        } else {
            full.emplace(0);
        }
        preferences_->setValue(key, value);
        settle();
        QCOMPARE(preferences_->value(key), value);
        QCOMPARE(errors_, QStringList {error});
        QCOMPARE(store_->text(), before);
    }
};

QTEST_GUILESS_MAIN(TestOptions)
#include "tst_options.moc"
