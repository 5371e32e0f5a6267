#include "Language.h"
#include "LanguageRows.h"

#include <QGuiApplication>
#include <QTest>

using namespace Qt::StringLiterals;

// Qt's own texts, such as the name field's context menu, in each of the game's languages: from Qt's folder on Linux,
// and on Windows from the translations beside the program, where the game brings its own Qt.
class TestQtTexts : public QObject {
    Q_OBJECT

private slots:
    void qtSpeaksTheLanguage_data() { addLanguageRows(); }

    // They come from Qt's file of the language, and the windows are laid out as the language is written, although
    // the layout direction is answered without that file.
    void qtSpeaksTheLanguage()
    {
        QFETCH(QString, language);
        Translation translation(language);
        translation.install();
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
        const QString undo = QCoreApplication::translate("QLineEdit", "&Undo");
        QVERIFY2((undo == u"&Undo"_s) == (language == u"en"_s), qPrintable(undo));
        QCOMPARE(QCoreApplication::translate("QGuiApplication", "QT_LAYOUT_DIRECTION"), u"LTR"_s);
    }
};

QTEST_MAIN(TestQtTexts)
#include "tst_qttexts.moc"
