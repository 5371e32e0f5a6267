#include "Info.h"

#include "BoardPicture.h"
#include "Controls.h"
#include "Forms.h"

#include <QScreen>

namespace {

constexpr QSize PictureSize(34, 38);

// The picture is stretched to fit, as the window was designed. On a screen that scales the window
// up it is painted at the screen's own resolution instead of blowing up its few pixels.
class ProgramIcon : public QLabel {
public:
    explicit ProgramIcon(QWidget* parent)
        : QLabel(parent)
    {
        setObjectName(QStringLiteral("ProgramIcon"));
        keepTranslated(*this,
                       [this] { setAccessibleName(TInfof::tr("Bild: ein kleines Spielbrett mit bunten Kreisen")); });
        setGeometry(24, 13, 64, 61);
        setScaledContents(true);
        setPixmap(boardPicture(PictureSize));
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        const qreal scale = devicePixelRatioF();
        if (scale != pixmap().devicePixelRatio())
            setPixmap(scale == 1 ? boardPicture(PictureSize) : stretchedPicture(scale));
        QLabel::paintEvent(event);
    }

private:
    QPixmap stretchedPicture(qreal scale) const
    {
        QPixmap picture(size() * scale);
        picture.setDevicePixelRatio(scale);
        QPainter painter(&picture);
        painter.scale(qreal(width()) / PictureSize.width(), qreal(height()) / PictureSize.height());
        paintBoardPicture(painter, PictureSize);
        return picture;
    }
};

} // namespace

TInfof::TInfof(QWidget* parent)
    : QDialog(parent, Qt::MSWindowsFixedSizeDialogHint)
{
    setUpForm(*this, QStringLiteral("Infof"), QString());
    setFixedSize(298, 211);
    // Centred on the screen itself, not over whichever window the caller made its parent.
    move(screen()->geometry().center() - rect().center());

    auto* panel = new TPanel(QStringLiteral("Panel1"), QString(), QRect(8, 8, 281, 161), this, TPanel::Bevel::Lowered,
                             TPanel::Bevel::Raised);

    new ProgramIcon(panel);

    auto* productName = new TLabel(QStringLiteral("ProductName"), QStringLiteral("Tupfolino"), QPoint(88, 16), panel);
    setFontStyle(*productName, 32, true, true);
    setTextColor(*productName, clRed);

    auto* maker = new TLabel(QStringLiteral("Label1"), QString(), QPoint(96, 56), panel);
    auto* version = new TLabel(QStringLiteral("Version"), QString(), QPoint(168, 56), panel);
    auto* credits = new TLabel(QStringLiteral("Label2"), QString(), QRect(24, 77, 233, 44), panel);
    auto* thanks = new TLabel(QStringLiteral("Label3"), QString(), QPoint(24, 128), panel);
    auto* contact = new TLabel(QStringLiteral("Label4"), QString(), QPoint(34, 184), this);
    auto* okButton = new TButton(QStringLiteral("OKButton"), QString(), QRect(111, 180, 75, 25), this);
    okButton->setDefault(true);
    connect(okButton, &QPushButton::clicked, this, &TInfof::OKButtonClick);

    keepTranslated(*this, [=, this] {
        setWindowTitle(tr("Info"));
        maker->setCaption(tr("von Quorvant"));
        version->setCaption(tr("Version: %1").arg(QStringLiteral("1.0")));
        // Laid out for a narrower font: where ours runs the maker into the version, the version steps aside.
        const int afterMaker = maker->x() + maker->width() + maker->fontMetrics().horizontalAdvance(QLatin1Char(' '));
        version->move(qMax(168, afterMaker), version->y());
        //: Each role's line is padded past the label's width, so that the next role starts a new line.
        credits->setText(tr("Programmierung: Henrike Lassberg                                                  "
                            "Design: Jonte Wiesmahl                                                            "
                            "Ton: Mirela Ostkamp"));
        thanks->setCaption(tr("Danke an: Bertold Fennrich"));
        //: Short enough to end before the OK button.
        // No dialled number begins with three zeros, so no one is ever rung.
        contact->setCaption(tr("Tel: 000 000"));
        okButton->setText(tr("OK"));
    });
}

void TInfof::OKButtonClick()
{
    accept();
}

void TInfof::hideEvent(QHideEvent* event)
{
    QDialog::hideEvent(event);
    // Shown at start-up and seldom again: until then its window and the buffer it is painted in go back to the window
    // system, so that the board, shown next, is not held beside them. From the event loop, since the window is still
    // handling the event that closed it.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (isHidden())
                destroy();
        },
        Qt::QueuedConnection);
}
