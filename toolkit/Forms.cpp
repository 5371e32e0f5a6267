#include "Forms.h"

#include "GameError.h"
#include "QtColor.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFont>
#include <QFontDatabase>
#include <QLayout>
#include <QMainWindow>

#include <algorithm>
#include <array>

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

// The windows are laid out in pixels for MS Sans Serif. Where it is missing, a narrow sans keeps every caption inside
// the room the layout gives it; the common wide fallbacks do not. Chosen once and asked for by its own name: for a
// family it has to substitute, Qt asks the system for the whole list of fallback fonts at once, which kept the first
// window from the screen for a few milliseconds.
const QString& formFamily()
{
    static const QString family = [] {
        const QStringList installed = QFontDatabase::families();
        const std::array<QString, 4> preferred {
            QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans Narrow"),
            QStringLiteral("Nimbus Sans Narrow"), QStringLiteral("DejaVu Sans Condensed")};
        const auto found = std::ranges::find_if(
            preferred, [&](const QString& candidate) { return installed.contains(candidate, Qt::CaseInsensitive); });
        return found != preferred.end() ? *found : preferred.front();
    }();
    return family;
}

} // namespace

void setUpForm(QWidget& form, const QString& name, const QString& caption)
{
    form.setObjectName(name);
    form.setWindowTitle(caption);
    QFont font(formFamily());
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
