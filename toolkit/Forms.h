#pragma once

#include "Colors.h"

#include <QObject>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QWidget>

#include <algorithm>
#include <functional>

class QMainWindow;

// What every window does with its controls: its name, caption and font, its place on the screen, and finding a
// control by name.

// Gives a window its name, caption and the game's standard font.
void setUpForm(QWidget& form, const QString& name, const QString& caption);
// Runs `setTexts`, which gives the widget and its controls their texts, now and again each time the player's language
// changes, so that an open window speaks the new language at once.
void keepTranslated(QWidget& widget, std::function<void()> setTexts);
// Puts a top-level window at a fixed place on the screen with the given client size.
void placeOnScreen(QWidget& window, QPoint topLeft, QSize clientSize);
// The same for a window with a menu bar: its client is the central widget, which gets the whole size below a bar of
// whatever height the style and the window's layout give it.
void placeOnScreen(QMainWindow& window, QPoint topLeft, QSize clientSize);
void setFontStyle(QWidget& widget, int pixelSize, bool bold, bool italic = false);
void setTextColor(QWidget& widget, TColor color);

// Finds a control among those the owner holds by its name, ignoring case ("p5" finds "P5").
QObject* findComponent(const QObject& owner, QStringView name);
[[noreturn]] void throwMissingComponent(const QString& name);

// The control of that name and kind; its absence is a fault of the program, reported as such.
template <class T>
T& component(const QObject& owner, const QString& name)
{
    auto* found = qobject_cast<T*>(findComponent(owner, name));
    if (!found)
        throwMissingComponent(name);
    return *found;
}

// The number, counted from 1, under which a window keeps one of a set of its controls; 0 when it is not among them.
template <class Controls>
int numberOf(const Controls& controls, const QObject* control)
{
    const auto found = std::find(std::begin(controls), std::end(controls), control);
    return found == std::end(controls) ? 0 : int(found - std::begin(controls)) + 1;
}
