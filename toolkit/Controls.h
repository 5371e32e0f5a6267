#pragma once

#include "Colors.h"
#include "Symbols.h"

#include <QAccessible>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include <functional>

// The controls the game's windows are built from. Each takes its name and its bounds in the
// client area of its parent, because the windows are laid out by fixed pixel positions and
// their handlers find controls by name.

// A filled rectangle or circle with a one-pixel black outline. It carries an integer tag that
// handlers shared between shapes read to learn which row or code position a shape stands for.
class TShape : public QWidget {
    Q_OBJECT
public:
    enum class Kind { Rectangle, Circle };

    TShape(Kind kind, const QString& name, const QRect& bounds, QWidget* parent);

    TColor brushColor() const { return brushColor_; }
    void setBrushColor(TColor color);
    // The fill and the symbol that tells what the shape shows apart from the others, drawn on it while symbols are
    // shown.
    void setFace(TColor fill, Symbol symbol);
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    // A screen reader hears the shape as this role, named by `naming`, now, after every change of its fill or
    // symbol and in every language; the tooltip is its description.
    QAccessible::Role accessibleRole() const { return accessibleRole_; }
    void setAccessibleNaming(QAccessible::Role role, std::function<QString()> naming);
    void setSymbolsShown(bool shown);
    // The keyboard cursor's mark, a focus frame, for a player who plays with keys.
    void setCursorShown(bool shown);

signals:
    // Sent when a mouse button is released after being pressed on the shape, for any button.
    void mouseUp(TShape* sender, Qt::MouseButton button);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // The accessible name is said in the player's language, which may change.
    void changeEvent(QEvent* event) override;

private:
    void updateAccessibleName();

    Kind kind_;
    TColor brushColor_ = clWhite;
    int tag_ = 0;
    QAccessible::Role accessibleRole_ = QAccessible::Graphic;
    std::function<QString()> naming_;
    Symbol symbol_ = Symbol::None;
    bool symbolsShown_ = false;
    bool cursorShown_ = false;
};

class TLabel : public QLabel {
    Q_OBJECT
public:
    // Sizes itself to its caption.
    TLabel(const QString& name, const QString& caption, QPoint topLeft, QWidget* parent);
    // Keeps its bounds and wraps the caption at word boundaries.
    TLabel(const QString& name, const QString& caption, const QRect& bounds, QWidget* parent);

    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    void setCaption(const QString& caption);

protected:
    void changeEvent(QEvent* event) override;

private:
    bool autoSize_;
    int tag_ = 0;
};

// A palette button: checkable, meant to sit in an exclusive QButtonGroup so exactly one is down.
class TSpeedButton : public QToolButton {
    Q_OBJECT
public:
    TSpeedButton(const QString& name, const QString& caption, const QRect& bounds, QWidget* parent);

    bool down() const { return isChecked(); }
    // A symbol for the button's colour in its corner, so that it is told apart by shape too.
    void setSymbol(Symbol symbol, TColor color);
    void setSymbolShown(bool shown);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Symbol symbol_ = Symbol::None;
    TColor symbolColor_ = clBlack;
    bool symbolShown_ = false;
};

// A raised line along the top of its bounds, or along the left when the bounds are taller than wide.
class TBevel : public QWidget {
    Q_OBJECT
public:
    TBevel(const QRect& bounds, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

class TButton : public QPushButton {
    Q_OBJECT
public:
    TButton(const QString& name, const QString& caption, const QRect& bounds, QWidget* parent);
};

// The OK kind of button: its caption beside a check-mark glyph.
class TBitBtn : public TButton {
    Q_OBJECT
public:
    TBitBtn(const QString& name, const QString& caption, const QRect& bounds, QWidget* parent);
};

class TPanel : public QWidget {
    Q_OBJECT
public:
    enum class Bevel { None, Raised, Lowered };

    TPanel(const QString& name, const QString& caption, const QRect& bounds, QWidget* parent,
           Bevel outer = Bevel::Raised, Bevel inner = Bevel::None);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption_;
    Bevel outer_;
    Bevel inner_;
};
