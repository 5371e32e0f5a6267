#include "Forms.h"

#include "GameError.h"
#include "QtColor.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFont>
#include <QLayout>
#include <QMainWindow>

namespace {

class TextSetter : public QObject {
public:
    TextSetter(QWidget& widget, std::function<void()> setTexts)
        : QObject(&widget)
        , setTexts_(std::move(setTexts))
    {
        widget.installEventFilter(this);
        setTexts_();
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::LanguageChange)
            setTexts_();
        return false;
    }

private:
    std::function<void()> setTexts_;
};

} // namespace

void setUpForm(QWidget& form, const QString& name, const QString& caption)
{
    // The windows are laid out in pixels for MS Sans Serif. Where it is missing, a narrow sans
    // keeps every caption inside the room the layout gives it; the common wide fallbacks do not.
    static const bool fallbacksKnown = [] {
        QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                                   {QStringLiteral("Liberation Sans Narrow"), QStringLiteral("Nimbus Sans Narrow"),
                                    QStringLiteral("DejaVu Sans Condensed")});
        return true;
    }();
    Q_UNUSED(fallbacksKnown);
    form.setObjectName(name);
    form.setWindowTitle(caption);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    form.setFont(font);
}

void keepTranslated(QWidget& widget, std::function<void()> setTexts)
{
    new TextSetter(widget, std::move(setTexts));
}

void placeOnScreen(QWidget& window, QPoint topLeft, QSize clientSize)
{
    window.resize(clientSize);
    window.move(topLeft);
}

void placeOnScreen(QMainWindow& window, QPoint topLeft, QSize clientSize)
{
    // The window's layout, not the menu bar's size hint, decides the bar's height: the Windows styles add a row below
    // the bar that the hint leaves out. With the client fixed, the laid-out window's smallest size is the client below
    // the bar as it will be drawn; polished first, the bar has the font and style it will be drawn with.
    window.centralWidget()->setFixedSize(clientSize);
    window.ensurePolished();
    window.layout()->activate();
    placeOnScreen(static_cast<QWidget&>(window), topLeft, window.minimumSize());
}

void setFontStyle(QWidget& widget, int pixelSize, bool bold, bool italic)
{
    QFont font = widget.font();
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setItalic(italic);
    widget.setFont(font);
}

void setTextColor(QWidget& widget, TColor color)
{
    QPalette palette = widget.palette();
    palette.setColor(QPalette::WindowText, toQColor(color));
    palette.setColor(QPalette::ButtonText, toQColor(color));
    widget.setPalette(palette);
}

QObject* findComponent(const QObject& owner, QStringView name)
{
    const auto candidates = owner.findChildren<QObject*>();
    for (QObject* candidate : candidates) {
        if (candidate->objectName().compare(name, Qt::CaseInsensitive) == 0)
            return candidate;
    }
    return nullptr;
}

void throwMissingComponent(const QString& name)
{
    throw GameError(QCoreApplication::translate("Forms", "Komponente '%1' nicht gefunden").arg(name));
}
