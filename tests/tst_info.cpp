/*
 * Tests the two fixed-size dialogs TInfof and THilf (frame, where each control sits, texts, fonts,
 * closing) and the picture made by boardPicture. makeWindow picks a dialog by its object name, so
 * data rows can name the window under test as a string. The helpers in the anonymous namespace
 * measure what is drawn: wrappedLines recomputes where a word-wrapped label breaks its text,
 * paletteDots flood-fills pixels of pure palette colour into dots with centres, and clusterCount
 * groups coordinates into rows or columns. boardPicture combines the last two to check a grid of
 * 20 dots in five colours, laid out in 5 rows and 4 columns.
 */
#include "BoardPicture.h"
#include "Controls.h"
#include "Hilfe.h"
#include "Info.h"
#include "QtColor.h"

#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSet>
#include <QTest>
#include <QTextLayout>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

std::unique_ptr<QDialog> makeWindow(const QString& name)
{
    // Any other name, such as "Hilf", yields the help dialog.
    if (name == u"Infof")
        return std::make_unique<TInfof>();
    return std::make_unique<THilf>();
}

// The lines a word-wrapped label breaks its text into, at its width and in its font.
QStringList wrappedLines(const QLabel& label)
{
    // Lays out the label's own text in the label's font so the breaks match what the label would
    // draw.
    QTextLayout layout(label.text(), label.font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // Each line gets the width inside the label's frame and margins, not the widget's full
        // width.
        line.setLineWidth(label.contentsRect().width());
        // Cut from the label's text by the line's start and length; trimming drops the blanks the
        // wrap leaves at a line end.
        lines << label.text().mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return lines;
}

// Values within tolerance of their neighbour count as one.
int clusterCount(QList<qreal> values, qreal tolerance)
{
    // After sorting, a new cluster starts only at a gap wider than tolerance, e.g. {0, 0.5, 3,
    // 3.4, 9} with tolerance 1 gives 3; an empty list gives 0.
    std::sort(values.begin(), values.end());
    // Neighbours chain: 0, 0.9 and 1.8 count as one cluster although the ends are 1.8 apart.
    int clusters = values.isEmpty() ? 0 : 1;
    for (qsizetype i = 1; i < values.size(); ++i) {
        if (values[i] - values[i - 1] > tolerance)
            ++clusters;
    }
    return clusters;
}

// One filled area of a single palette colour and the mean position of its pixels.
struct Dot {
    QRgb color;
    QPointF centre;
};

// The connected areas of pure palette colour: antialiased rims blend, but the inside of a dot does not.
QList<Dot> paletteDots(const QImage& image)
{
    // The five colours a dot may have; pixels of any other colour, such as blended rims, are never
    // part of a dot.
    const QList<QRgb> palette {toQColor(clRed).rgb(), toQColor(clBlue).rgb(), toQColor(clYellow).rgb(),
                               toQColor(clLime).rgb(), toQColor(clFuchsia).rgb()};
    QList<Dot> dots;
    // One flag per pixel, in row-major order.
    QList<bool> seen(qsizetype(image.width()) * image.height(), false);
    // Test-and-set: marks the pixel and reports whether it was marked before, so each pixel enters
    // a fill at most once.
    const auto markSeen = [&](QPoint point) {
        bool& mark = seen[qsizetype(point.y()) * image.width() + point.x()];
        const bool wasSeen = mark;
        mark = true;
        return wasSeen;
    };
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb color = image.pixel(x, y);
            // Starts a new fill only at an unseen palette pixel; the fill marks the rest of its
            // area so the scan skips it later.
            if (!palette.contains(color) || markSeen(QPoint(x, y)))
                continue;
            // Depth-first fill through a stack of pending pixels, joining only the four direct
            // neighbours of exactly the same colour, so touching dots of different colours stay
            // apart.
            QList<QPoint> pending {QPoint(x, y)};
            QPointF sum;
            int count = 0;
            while (!pending.isEmpty()) {
                const QPoint point = pending.takeLast();
                sum += point;
                ++count;
                for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    const QPoint next = point + step;
                    if (image.rect().contains(next) && image.pixel(next) == color && !markSeen(next))
                        pending << next;
                }
            }
            // The centre is the mean of the pixel positions, e.g. a 2×2 dot covering (10,10) to
            // (11,11) has its centre at (10.5, 10.5).
            dots << Dot {color, sum / count};
        }
    }
    return dots;
}

} // namespace

class TestInfo : public QObject {
    Q_OBJECT

private slots:
    void frame_data();
    void frame();
    void controls_data();
    void controls();
    void helpOpeningHolds255Characters();
    void helpReadsAsOneText();
    void aboutTexts_data();
    void aboutTexts();
    void creditsGiveEachRoleItsOwnLine();
    void aboutLabelsDoNotRunIntoEachOther();
    void productNameStyle();
    void programIconShowsBoardPicture();
    void closing_data();
    void closing();
    void boardPicture_data();
    void boardPicture();
};

void TestInfo::frame_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QSize>("clientSize");
    QTest::addColumn<QPoint>("topLeft");
    QTest::addColumn<int>("tolerance");

    // The about window is expected at the screen's centre minus half its size: 298/2 = 149 and
    // 211/2 rounds down to 105, hence a tolerance of 1.
    const QPoint screenCentre = QGuiApplication::primaryScreen()->geometry().center();
    QTest::newRow("about, centred on the screen")
        << u"Infof"_s << u"Info"_s << QSize(298, 211) << screenCentre - QPoint(149, 105) << 1;
    // The help window must sit at exactly (179, 77).
    QTest::newRow("help, fixed place") << u"Hilf"_s << u"Hilfe"_s << QSize(327, 285) << QPoint(179, 77) << 0;
}

void TestInfo::frame()
{
    QFETCH(QString, window);
    QFETCH(QString, caption);
    QFETCH(QSize, clientSize);
    QFETCH(QPoint, topLeft);
    QFETCH(int, tolerance);

    const auto dialog = makeWindow(window);
    QCOMPARE(dialog->objectName(), window);
    QCOMPARE(dialog->windowTitle(), caption);
    // Size, minimum and maximum all equal the client size, so the dialog cannot be resized.
    QCOMPARE(dialog->size(), clientSize);
    QCOMPARE(dialog->minimumSize(), clientSize);
    QCOMPARE(dialog->maximumSize(), clientSize);
    QVERIFY(!dialog->isSizeGripEnabled());
    // Each coordinate may differ from the expected corner by at most the row's tolerance; the
    // message prints where the dialog actually is.
    QVERIFY2(qAbs(dialog->x() - topLeft.x()) <= tolerance && qAbs(dialog->y() - topLeft.y()) <= tolerance,
             qPrintable(QStringLiteral("at (%1, %2)").arg(dialog->x()).arg(dialog->y())));
}

void TestInfo::controls_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("bounds");

    // An empty size stands for a label that sizes itself to its text.
    QTest::newRow("Panel1") << u"Infof"_s << u"Panel1"_s << u"Infof"_s << QRect(8, 8, 281, 161);
    // ProgramIcon and the labels up to Label3 belong to Panel1, so their positions are relative to
    // the panel.
    QTest::newRow("ProgramIcon") << u"Infof"_s << u"ProgramIcon"_s << u"Panel1"_s << QRect(24, 13, 64, 61);
    QTest::newRow("ProductName") << u"Infof"_s << u"ProductName"_s << u"Panel1"_s << QRect(88, 16, 0, 0);
    QTest::newRow("Label1") << u"Infof"_s << u"Label1"_s << u"Panel1"_s << QRect(96, 56, 0, 0);
    QTest::newRow("credits") << u"Infof"_s << u"Label2"_s << u"Panel1"_s << QRect(24, 77, 233, 44);
    QTest::newRow("thanks") << u"Infof"_s << u"Label3"_s << u"Panel1"_s << QRect(24, 128, 0, 0);
    // Label4 and OKButton are children of the dialog itself, outside the panel.
    QTest::newRow("telephone") << u"Infof"_s << u"Label4"_s << u"Infof"_s << QRect(34, 184, 0, 0);
    QTest::newRow("OKButton") << u"Infof"_s << u"OKButton"_s << u"Infof"_s << QRect(111, 180, 75, 25);
    QTest::newRow("opening rules") << u"Hilf"_s << u"Label2"_s << u"Hilf"_s << QRect(24, 8, 0, 0);
    QTest::newRow("BitBtn2") << u"Hilf"_s << u"BitBtn2"_s << u"Hilf"_s << QRect(136, 248, 75, 25);
}

void TestInfo::controls()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QString, parent);
    QFETCH(QRect, bounds);

    const auto dialog = makeWindow(window);
    const auto* widget = dialog->findChild<QWidget*>(control);
    QVERIFY(widget);
    // Compares the parent's object name, so a control moved into another container fails even at
    // the right position.
    QCOMPARE(widget->parentWidget()->objectName(), parent);
    QCOMPARE(widget->pos(), bounds.topLeft());
    if (!bounds.size().isEmpty())
        QCOMPARE(widget->size(), bounds.size());
}

// The opening text must be exactly 255 characters, with exactly 22 blanks between the heading and
// "Bei ".
void TestInfo::helpOpeningHolds255Characters()
{
    // A run of blanks is the easiest part of the rules to lose in an edit, and the length shows it.
    THilf help;
    const auto* opening = help.findChild<QLabel*>(u"Label2"_s);
    QVERIFY(opening);
    QCOMPARE(opening->text().size(), 255);
    const QRegularExpressionMatch run = QRegularExpression(u"^Spiel-Beschreibung:( +)Bei "_s).match(opening->text());
    QVERIFY(run.hasMatch());
    QCOMPARE(run.capturedLength(1), 22);
}

void TestInfo::helpReadsAsOneText()
{
    // The rules were laid out for a narrower font than ours: no line may be cut off or written over.
    THilf help;
    // The positions of Label2 to Label4 as laid out: x and width must stay as they are, while y
    // may only grow.
    const QList<QRect> designed {QRect(24, 8, 281, 65), QRect(24, 72, 297, 97), QRect(25, 124, 304, 53)};
    const QStringList names {u"Label2"_s, u"Label3"_s, u"Label4"_s};
    int textBottom = 0;
    for (qsizetype i = 0; i < names.size(); ++i) {
        const auto* label = help.findChild<QLabel*>(names[i]);
        QVERIFY(label);
        // The height the text really needs at the label's current width.
        const int textHeight = label->heightForWidth(label->width());
        QCOMPARE(label->x(), designed[i].x());
        QCOMPARE(label->width(), designed[i].width());
        QVERIFY2(label->y() >= designed[i].y(), qPrintable(names[i]));
        // Each label must start below the text of the one before, and must be tall enough for its
        // own text.
        QVERIFY2(label->y() >= textBottom, qPrintable(names[i] + u" starts inside the text before it"_s));
        QVERIFY2(label->height() >= textHeight, qPrintable(names[i] + u" cuts off its text"_s));
        // Measured by the text's height, not the label's, so extra label height does not push the
        // next label down.
        textBottom = label->y() + textHeight;
    }
    const auto* okButton = help.findChild<QPushButton*>(u"BitBtn2"_s);
    QVERIFY(okButton);
    // The OK button must start below the end of the last text.
    QVERIFY(textBottom <= okButton->y());
}

void TestInfo::aboutTexts_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("pattern");

    // The patterns are anchored, so extra text before or after a name fails.
    QTest::newRow("ProductName") << u"ProductName"_s << u"^Tupfolino$"_s;
    QTest::newRow("Label1") << u"Label1"_s << u"^von Quorvant$"_s;
    QTest::newRow("Version") << u"Version"_s << u"^Version: 1\\.0$"_s;
    QTest::newRow("thanks with a name") << u"Label3"_s << u"^Danke an: \\S"_s;
    // Digits with spaces, slashes or hyphens between them, beginning and ending with a digit.
    QTest::newRow("telephone number") << u"Label4"_s << u"^Tel: [0-9][0-9 /-]*[0-9]$"_s;
}

void TestInfo::aboutTexts()
{
    QFETCH(QString, label);
    QFETCH(QString, pattern);

    TInfof about;
    const auto* widget = about.findChild<QLabel*>(label);
    QVERIFY(widget);
    QVERIFY2(QRegularExpression(pattern).match(widget->text()).hasMatch(), qPrintable(widget->text()));
}

void TestInfo::creditsGiveEachRoleItsOwnLine()
{
    // Only the padding after each name pushes the next role onto a line of its own.
    TInfof about;
    const auto* credits = about.findChild<QLabel*>(u"Label2"_s);
    QVERIFY(credits);
    QVERIFY(credits->wordWrap());
    // Breaks the text as the label would at its width, so the check follows the font actually in
    // use.
    const QStringList lines = wrappedLines(*credits);
    const QStringList roles {u"Programmierung: "_s, u"Design: "_s, u"Ton: "_s};
    // Exactly one line per role, each starting with that role and naming someone after it.
    QCOMPARE(lines.size(), roles.size());
    for (qsizetype i = 0; i < roles.size(); ++i) {
        QVERIFY2(lines[i].startsWith(roles[i]), qPrintable(lines[i]));
        QVERIFY2(lines[i].size() > roles[i].size(), qPrintable(roles[i] + u"names no one"_s));
    }
    // Every wrapped line must fit in the label's fixed height of 44 pixels.
    QVERIFY(lines.size() * credits->fontMetrics().lineSpacing() <= credits->height());
}

void TestInfo::aboutLabelsDoNotRunIntoEachOther()
{
    // Our font is wider than the one the window was laid out for; a text must not run into its neighbour.
    TInfof about;
    const QList<std::pair<QString, QString>> neighbours {{u"Label1"_s, u"Version"_s}, {u"Label4"_s, u"OKButton"_s}};
    for (const auto& [left, right] : neighbours) {
        const auto* leftWidget = about.findChild<QWidget*>(left);
        const auto* rightWidget = about.findChild<QWidget*>(right);
        QVERIFY(leftWidget && rightWidget);
        // QRect::right() is x + width − 1, so the left widget may end directly against the right
        // one but not overlap it.
        QVERIFY2(leftWidget->geometry().right() < rightWidget->x(), qPrintable(left + u" runs into "_s + right));
    }
}

void TestInfo::productNameStyle()
{
    TInfof about;
    const auto* productName = about.findChild<QLabel*>(u"ProductName"_s);
    QVERIFY(productName);
    // 32 pixels, bold, italic and red.
    QCOMPARE(productName->font().pixelSize(), 32);
    QVERIFY(productName->font().bold());
    QVERIFY(productName->font().italic());
    QCOMPARE(productName->palette().color(QPalette::WindowText), toQColor(clRed));
}

void TestInfo::programIconShowsBoardPicture()
{
    TInfof about;
    const auto* icon = about.findChild<QLabel*>(u"ProgramIcon"_s);
    QVERIFY(icon);
    QVERIFY(icon->hasScaledContents());
    // Pixel-for-pixel the board picture at 34×38; scaled contents stretch it to the label's size.
    QCOMPARE(icon->pixmap().toImage(), ::boardPicture(QSize(34, 38)).toImage());
}

void TestInfo::closing_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("byEnter");

    QTest::newRow("about, click") << u"Infof"_s << u"OKButton"_s << false;
    QTest::newRow("about, Enter") << u"Infof"_s << u"OKButton"_s << true;
    QTest::newRow("help, click") << u"Hilf"_s << u"BitBtn2"_s << false;
    QTest::newRow("help, Enter") << u"Hilf"_s << u"BitBtn2"_s << true;
}

void TestInfo::closing()
{
    QFETCH(QString, window);
    QFETCH(QString, button);
    QFETCH(bool, byEnter);

    const auto dialog = makeWindow(window);
    auto* okButton = dialog->findChild<QPushButton*>(button);
    QVERIFY(okButton);
    QCOMPARE(okButton->text(), u"OK"_s);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    // Return must trigger the OK button just as a click does.
    if (byEnter)
        QTest::keyClick(dialog.get(), Qt::Key_Return);
    else
        QTest::mouseClick(okButton, Qt::LeftButton);
    QVERIFY(!dialog->isVisible());
    // Both ways close the dialog as accepted.
    QCOMPARE(dialog->result(), int(QDialog::Accepted));

    // Closed, the about window hands its window back; shown again, it looks as it did.
    if (window == u"Infof") {
        const QImage shown = dialog->grab().toImage();
        // Waits until the native window is gone before showing again; the second grab must match
        // the first image.
        QTRY_VERIFY(!dialog->testAttribute(Qt::WA_WState_Created));
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        QCOMPARE(dialog->grab().toImage(), shown);
    }
}

void TestInfo::boardPicture_data()
{
    QTest::addColumn<QSize>("size");

    QTest::newRow("main window icon") << QSize(32, 32);
    QTest::newRow("about window picture") << QSize(34, 38);
}

void TestInfo::boardPicture()
{
    QFETCH(QSize, size);

    const QImage picture = ::boardPicture(size).toImage();
    QCOMPARE(picture.size(), size);
    const QColor ground = picture.pixelColor(0, 0);
    // The pixel at (0,0) must be grey with each channel strictly between 0x40 and 0xE0.
    QVERIFY2(ground.red() == ground.green() && ground.green() == ground.blue() && ground.red() > 0x40
                 && ground.red() < 0xE0,
             "the ground is not grey");

    const QList<Dot> dots = paletteDots(picture);
    // 20 dots in 5 colours whose centres fall into 5 rows and 4 columns when values within one
    // pixel count as one.
    QCOMPARE(dots.size(), 20);
    QSet<QRgb> colors;
    QList<qreal> lefts;
    QList<qreal> tops;
    for (const Dot& dot : dots) {
        colors << dot.color;
        lefts << dot.centre.x();
        tops << dot.centre.y();
    }
    QCOMPARE(colors.size(), 5);
    QCOMPARE(clusterCount(tops, 1.0), 5);
    QCOMPARE(clusterCount(lefts, 1.0), 4);
}

QTEST_MAIN(TestInfo)
#include "tst_info.moc"
