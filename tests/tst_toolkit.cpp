/*
 * Tests for the game's widget toolkit, run under QTest. They cover how error messages are
 * punctuated and shown, how components are found by name, how a shape reports mouse clicks and
 * paints a circle, and when the wrapping style asks its base style for icons. Each slot builds its
 * own widgets or style and checks them directly. Data-driven slots pair a _data table with a
 * fetch-and-compare slot of the same name.
 */
#include "ScriptedDialogs.h"

#include "Controls.h"
#include "Forms.h"
#include "GameStyle.h"
#include "QtColor.h"

#include <QProxyStyle>
#include <QStyleOption>
#include <QTest>

namespace {

// A style that counts how often its standard icons are made.
class CountingStyle : public QProxyStyle {
public:
    // Mutable because standardIcon is const; the test reads it to learn how many times the base
    // style was really asked.
    mutable int made = 0;

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option, const QWidget* widget) const override
    {
        // Counts every call, including the ones the test makes directly on the base, so the
        // expected totals step up for those too.
        ++made;
        return QProxyStyle::standardIcon(standardIcon, option, widget);
    }
};

} // namespace

class TestToolkit : public QObject {
    Q_OBJECT
private slots:
    // Rows whose last character is a letter or digit gain a full stop. Rows ending in ', !, ) or .
    // keep their text, and all of these come below '0' in character order. The empty text is also
    // left as it is.
    void errorDisplayEndsWithFullStop_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("letter") << "Konnte Daten für '3' nicht setzen"
                                << "Konnte Daten für '3' nicht setzen.";
        QTest::newRow("quote") << "'x' ist kein gültiger Integerwert"
                               << "'x' ist kein gültiger Integerwert.";
        QTest::newRow("digit") << "Fehler 5"
                               << "Fehler 5.";
        QTest::newRow("quote sorts below") << "Ungültiger Datentyp für '1'"
                                           << "Ungültiger Datentyp für '1'";
        QTest::newRow("full stop") << "Schon fertig."
                                   << "Schon fertig.";
        QTest::newRow("exclamation sorts below") << "Halt!"
                                                 << "Halt!";
        QTest::newRow("closing parenthesis sorts below") << "(siehe oben)"
                                                         << "(siehe oben)";
        QTest::newRow("empty") << ""
                               << "";
    }

    void errorDisplayEndsWithFullStop()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(errorDisplayText(text), shown);
    }

    // The journal shows three things: the GameError's text without an added stop, since it ends in
    // a quote; the std::runtime_error's text with one; and the third action still running. So
    // neither exception escapes guarded.
    void guardShowsTheErrorAndLetsTheProgramGoOn()
    {
        QStringList journal;
        ScriptedDialogs dialogs(journal);
        guarded(dialogs, [] { throw GameError(QStringLiteral("Ungültiger Datentyp für '1'")); });
        guarded(dialogs, [] { throw std::runtime_error("kaputt"); });
        guarded(dialogs, [&] { journal << QStringLiteral("next event"); });
        QCOMPARE(journal,
                 (QStringList {QStringLiteral("error: Ungültiger Datentyp für '1'"), QStringLiteral("error: kaputt."),
                               QStringLiteral("next event")}));
    }

    // P5 sits under a panel, so the search reaches grandchildren. "p5" finds it but not "p50", and
    // "p" finds nothing, so names must match whole, with only case ignored. Asking for a TLabel
    // under a name held by a TShape throws GameError.
    void lookupIgnoresCase()
    {
        QWidget window;
        auto* panel = new QWidget(&window);
        auto* circle = new TShape(TShape::Kind::Circle, QStringLiteral("P5"), QRect(0, 0, 25, 25), panel);
        new TShape(TShape::Kind::Circle, QStringLiteral("p50"), QRect(0, 0, 25, 25), panel);
        QCOMPARE(findComponent(window, u"p5"), circle);
        QCOMPARE(&component<TShape>(window, QStringLiteral("P5")), circle);
        QCOMPARE(findComponent(window, u"p"), nullptr);
        QVERIFY_THROWS_EXCEPTION(GameError, component<TLabel>(window, QStringLiteral("p5")));
    }

    void shapeReportsEveryMouseButton()
    {
        TShape shape(TShape::Kind::Rectangle, QStringLiteral("Shape1"), QRect(0, 0, 18, 17), nullptr);
        QList<Qt::MouseButton> buttons;
        // Left, right and middle each give one mouseUp, in click order, with the shape itself as
        // sender.
        connect(&shape, &TShape::mouseUp, this, [&](TShape* sender, Qt::MouseButton button) {
            QCOMPARE(sender, &shape);
            buttons << button;
        });
        for (auto button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
            QTest::mouseClick(&shape, button);
        QCOMPARE(buttons, (QList<Qt::MouseButton> {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}));
    }

    // A circle's diameter is the smaller side of its bounds, centred; the corners stay unpainted.
    void circleFillsOnlyTheCircle()
    {
        QWidget window;
        window.setAttribute(Qt::WA_NoSystemBackground);
        // The bounds are 41 by 25, so the diameter is 25 and the circle spans x 8 to 33 around the
        // centre (20.5, 12.5). (20,12) lies inside it and (2,12) lies to its left. (9,2) is about
        // 15.6 from the centre, beyond the radius of 12.5.
        auto* circle = new TShape(TShape::Kind::Circle, QStringLiteral("L1"), QRect(0, 0, 41, 25), &window);
        circle->setBrushColor(clFuchsia);
        const QImage image = circle->grab().toImage();
        QCOMPARE(image.pixelColor(20, 12), toQColor(clFuchsia));
        QVERIFY(image.pixelColor(2, 12) != toQColor(clFuchsia));
        QVERIFY(image.pixelColor(9, 2) != toQColor(clFuchsia));
    }

    // The menu bar asks for its overflow arrow when it is built; the picture is read once it is drawn, and it is the
    // base style's own.
    void standardIconsAreMadeWhenFirstDrawn()
    {
        // The GameStyle wraps the counting style, so made tells when the base is really asked;
        // base is handed to the GameStyle and not deleted here.
        auto* base = new CountingStyle;
        GameStyle style(base);
        const QIcon arrow = style.standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
        // Asking for the icon costs nothing yet; only drawing it asks the base.
        QCOMPARE(base->made, 0);
        const QImage drawn = arrow.pixmap(16).toImage();
        QCOMPARE(base->made, 1);
        // A second pixmap of the same size gives the same picture without asking the base again,
        // as the count after the direct call below shows.
        QCOMPARE(arrow.pixmap(16).toImage(), drawn);
        QCOMPARE(arrow.actualSize(QSize(16, 16)),
                 base->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, nullptr, nullptr)
                     .actualSize(QSize(16, 16)));
        // Two, because the direct base call just above adds one; drawing the arrow a second time
        // added none.
        QCOMPARE(base->made, 2);
        QCOMPARE(
            drawn,
            base->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, nullptr, nullptr).pixmap(16).toImage());

        // An option lasts only as long as the call.
        QStyleOption option;
        // With an option the base is asked at once, within this call, instead of later when the
        // icon is drawn. The count goes from 3 (after the direct call above) to 4.
        style.standardIcon(QStyle::SP_MessageBoxQuestion, &option);
        QCOMPARE(base->made, 4);
    }
};

// QTEST_MAIN creates a QApplication, which the widgets in these slots need.
QTEST_MAIN(TestToolkit)
#include "tst_toolkit.moc"
