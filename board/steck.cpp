/*
 * Builds the board window and wires it both ways. createBoard places every guess circle, verdict
 * box, solution circle, legend dot and palette button at fixed pixel positions, and createMenu and
 * createKeys hang the commands' actions on menus and shortcuts. connectGame subscribes to the
 * model's signals, so a circle or box is repainted only when the model reports that it changed.
 * Clicks, drops and the board's own keys go through handle into GameFlow, while the GameModel is
 * only queried here. Besides pointers to its controls, the window keeps only the keyboard cursor
 * and the press point of a possible drag.
 */
#include "steck.h"

#include "BoardLayout.h"
#include "BoardPicture.h"
#include "Controls.h"
#include "Dialogs.h"
#include "Forms.h"
#include "GameCommands.h"
#include "GameFlow.h"
#include "GameModel.h"
#include "PaintColours.h"
#include "Preferences.h"
#include "Symbols.h"

#include <QActionGroup>
#include <QApplication>
#include <QButtonGroup>
#include <QDrag>
#include <QGuiApplication>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QShortcut>
#include <QShowEvent>

#include <algorithm>
#include <array>

namespace {

// Circles and boxes are both numbered 1 to CircleCount, one per code position in each row;
// circles_ and boxes_ are indexed by that number minus one.
constexpr int CircleCount = RowCount * CodeLength;

// What a drag carries: "palette <number>" from a palette button, "circle <number>" from a guess circle.
const QString ColourDragType = QStringLiteral("application/x-tupfolino-colour");

// The caption spaces the numbers out for a toolkit that wraps each overflowing run of spaces onto
// a line of its own. Qt folds such runs away, so each number is drawn at its row's height instead.
class RowNumbersLabel : public TLabel {
public:
    using TLabel::TLabel;

protected:
    // Splits the caption on spaces, dropping the empty pieces, and draws the i-th number at the
    // top of a 32-pixel band starting at y = i * 32, the same pitch as the guess rows; the third
    // number, "3", lands at y 64.
    void paintEvent(QPaintEvent*) override
    {
        static constexpr int rowPitch = 32;
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::WindowText));
        const QStringList numbers = text().split(u' ', Qt::SkipEmptyParts);
        for (int i = 0; i < numbers.size(); ++i)
            painter.drawText(QRect(0, i * rowPitch, width(), rowPitch), Qt::AlignLeft | Qt::AlignTop, numbers[i]);
    }
};

// The menu bar's access keys stay hidden until the player holds Alt, so the bar looks as it always has.
class AccessKeysOnDemand : public QProxyStyle {
public:
    // Only the underline hint is changed, and it is evaluated on each query, so underlines follow
    // whether Alt is held at that moment; every other hint goes to the base style.
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == SH_UnderlineShortcut)
            return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::AltModifier);
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

// connectGame must come after createBoard, because its handlers index circles_, boxes_,
// solutionCircles_ and the palette buttons that createBoard fills.
TTupfolino::TTupfolino(GameModel& game, GameFlow& flow, GameCommands& commands, Preferences& preferences,
                       Dialogs& dialogs)
    : game_(game)
    , flow_(flow)
    , preferences_(preferences)
    , dialogs_(dialogs)
{
    setUpForm(*this, QStringLiteral("Tupfolino"), QStringLiteral("Tupfolino"));
    setWindowIcon(QIcon(boardPicture(QSize(32, 32))));
    auto* client = new QWidget(this);
    setCentralWidget(client);
    createBoard(*client);
    createMenu(commands);
    createKeys(commands);
    connectGame();
    placeOnScreen(*this, QPoint(173, 30), QSize(378, 358));
}

TTupfolino::~TTupfolino() = default;

// Each player-driven action from clicks, drops and the board's own keys is run through guarded
// together with dialogs_, so all of them share one way of being run.
template <class Handler>
void TTupfolino::handle(Handler&& handler)
{
    guarded(dialogs_, std::forward<Handler>(handler));
}

void TTupfolino::createBoard(QWidget& client)
{
    // A circle's rectangle is 32 pixels from its neighbours in both directions, starting at (64,
    // 40); the circle at row 2, position 3 sits at (128, 72).
    for (int n = 1; n <= CircleCount; ++n) {
        const int row = rowOfCircle(n);
        const int position = positionOfCircle(n);
        // The first two rows' circles carry capital names; every lookup ignores case.
        const QString name = (n <= 8 ? QStringLiteral("P%1") : QStringLiteral("p%1")).arg(n);
        auto* circle = new TShape(TShape::Kind::Circle, name,
                                  QRect(64 + 32 * (position - 1), 40 + 32 * (row - 1), 25, 25), &client);
        circle->setTag(row);
        circle->setAccessibleNaming(QAccessible::Button, [this, row, position] {
            return tr("Zeile %1, Kreis %2: %3").arg(row).arg(position).arg(colourName(game_.guess(row, position)));
        });
        // The released shape is passed on so that p9MouseUp can look up its number in circles_.
        connect(circle, &TShape::mouseUp, this, [this](TShape* sender) { handle([=, this] { p9MouseUp(sender); }); });
        circle->setAcceptDrops(true);
        // The window filters the circle's events to drag from it and to accept drops onto it; see
        // eventFilter.
        circle->installEventFilter(this);
        circles_[std::size_t(n - 1)] = circle;
    }
    // boxes_ is indexed like circles_: the box at circleAt(row, position) - 1 shows that
    // position's verdict, which is how rowJudged finds it. boxInColumn only decides which column
    // on screen it occupies, and the accessible name maps back with positionOfCircle(n).
    for (int row = 1; row <= RowCount; ++row) {
        for (int column = 1; column <= CodeLength; ++column) {
            const int n = boxInColumn(row, column);
            auto* box = new TShape(TShape::Kind::Rectangle, QStringLiteral("Shape%1").arg(n),
                                   QRect(boxColumnLeft(row, column), 42 + 32 * (row - 1), 18, 17), &client);
            boxes_[std::size_t(n - 1)] = box;
            box->setAccessibleNaming(QAccessible::StaticText, [this, row, column, n] {
                return tr("Zeile %1, Kasten %2: %3")
                    .arg(row)
                    .arg(column)
                    .arg(verdictName(game_.verdict(row, positionOfCircle(n))));
            });
        }
    }
    // All visible text is set inside keepTranslated callbacks rather than directly, including
    // texts that depend on the game's state.
    keepTranslated(*this, [this] {
        for (TShape* circle : circles_) {
            circle->setToolTip(tr("Wenn man sie ankliegt verben sie sich in der eingestelten Farbe. Aber nur in der "
                                  "aktiven Zeile. Name: Kreise"));
        }
        for (TShape* box : boxes_)
            box->setToolTip(tr("Hier wird wenn man auf OK klickt die aktive Zeile überprüft. Name: Kasten"));
    });
    // Ten horizontal bevels, at tops 34 to 322 and 32 apart, draw the lines between and around the
    // rows; two vertical ones follow.
    for (int top = 34; top <= 322; top += 32)
        new TBevel(QRect(57, top, 231, 5), &client);
    new TBevel(QRect(56, 34, 5, 289), &client);
    new TBevel(QRect(192, 34, 5, 288), &client);

    // The uneven spacing in the caption does not matter here, because RowNumbersLabel splits on
    // spaces and places each number itself.
    auto* rowNumbers =
        new RowNumbersLabel(QStringLiteral("Label1"), QStringLiteral("1     2      3    4    5    6    7    8    9 "),
                            QRect(32, 43, 16, 313), &client);
    setFontStyle(*rowNumbers, 13, true);
    az = new TLabel(QStringLiteral("az"), QString(), QPoint(0, 8), &client);
    keepTranslated(*this, [this, rowNumbers] {
        rowNumbers->setToolTip(tr("Zeigt die Zeilennummern. Name Zeilennummern"));
        rowNumbers->setAccessibleName(tr("Zeilennummern 1 bis 9"));
        az->setCaption(rowCaption(game_.shownRow()));
        az->setToolTip(tr("Hier wird die aktuelle Zeile angezeigt. Name: Aktuelle Zeile."));
    });

    // The solution circles sit in one line at y 8, 32 pixels apart starting at x 80, and are
    // indexed by position minus one.
    for (int k = 1; k <= CodeLength; ++k) {
        auto* circle = new TShape(TShape::Kind::Circle, QStringLiteral("L%1").arg(k),
                                  QRect(80 + 32 * (k - 1), 8, 25, 25), &client);
        solutionCircles_[std::size_t(k - 1)] = circle;
        circle->setAccessibleNaming(QAccessible::Button,
                                    [this, k] { return tr("Lösung %1: %2").arg(k).arg(colourName(game_.note(k))); });
        connect(circle, &TShape::mouseUp, this, [this](TShape* sender) { handle([=, this] { L1MouseUp(sender); }); });
    }
    keepTranslated(*this, [this] {
        for (TShape* circle : solutionCircles_)
            circle->setToolTip(
                tr("Wenn man verliert (oder gewinnt ) wird hier die Lösung angezeigt. Name Lösungsfelder"));
    });

    // Each legend entry pairs a small dot, painted with a verdict, with a label. Captions are
    // marked with QT_TR_NOOP, so the table holds the source text, and tr in the callback
    // translates it in this class's context.
    const struct {
        const char* shape;
        Verdict verdict;
        QPoint at;
        const char* label;
        const char* caption;
        QPoint labelAt;
    } legend[] = {
        {"Shape37",
         Verdict::RightPlace,
         {216, 1},
         "Label2",
         QT_TR_NOOP("= richtiger Platz, richtige Farbe"),
         {232, -1}},
        {"Shape38",
         Verdict::WrongPlace,
         {216, 14},
         "Label3",
         QT_TR_NOOP("= falscher Platz, richtige Farbe"),
         {232, 11}},
        {"Shape39", Verdict::WrongColour, {292, 37}, "Label4", QT_TR_NOOP("= ganz falsch"), {304, 32}},
    };
    for (const auto& entry : legend) {
        auto* dot = new TShape(TShape::Kind::Circle, QLatin1String(entry.shape), QRect(entry.at, QSize(9, 9)), &client);
        showVerdict(*dot, entry.verdict);
        dot->setAccessibleNaming(QAccessible::Graphic, [verdict = entry.verdict] { return verdictName(verdict); });
        auto* label = new TLabel(QLatin1String(entry.label), QString(), entry.labelAt, &client);
        keepTranslated(*this, [label, caption = entry.caption] { label->setCaption(tr(caption)); });
    }

    // A QButtonGroup is exclusive by default, so checking the selected palette button, here or on
    // selectionChanged, unchecks the others.
    auto* palette = new QButtonGroup(this);
    // index is the palette number, from 1 to 5. It chooses the button's colour and symbol and is
    // what a click passes to chooseColour.
    const auto makePaletteButton = [&](const char* name, int left, int index) {
        const Colour colour = paletteColour(index);
        auto* button = new TSpeedButton(QLatin1String(name), QString(), QRect(left, 328, 23, 22), &client);
        setFontStyle(*button, 13, true);
        setTextColor(*button, paintColour(colour));
        button->setSymbol(colourSymbol(colour), paintColour(colour));
        button->installEventFilter(this);
        palette->addButton(button);
        connect(button, &QAbstractButton::clicked, this,
                [this, index] { handle([this, index] { flow_.chooseColour(index); }); });
        return button;
    };
    red = makePaletteButton("red", 64, 1);
    blue = makePaletteButton("blue", 96, 2);
    Yellow = makePaletteButton("Yellow", 128, 3);
    Green = makePaletteButton("Green", 160, 4);
    Fuchsia = makePaletteButton("Fuchsia", 192, 5);
    // Shows the model's selection from the start, and later changes arrive through
    // selectionChanged. The index must lie between 1 and PaletteSize, since it indexes the button
    // array.
    paletteButton(game_.selectedPaletteIndex())->setChecked(true);

    BitBtn1 = new TBitBtn(QStringLiteral("BitBtn1"), QString(), QRect(232, 328, 75, 25), &client);
    keepTranslated(*this, [this] {
        // Each colour by the first letter of its name.
        const std::array<QString, PaletteSize> captions {tr("R", "red"), tr("B", "blue"), tr("G", "yellow"),
                                                         tr("G", "lime"), tr("L", "fuchsia")};
        for (int index = 1; index <= PaletteSize; ++index) {
            TSpeedButton* button = paletteButton(index);
            button->setText(captions[std::size_t(index - 1)]);
            button->setToolTip(tr("Hier kann man die aktive Farbe einstellen. Name Farbeimer."));
            button->setAccessibleName(tr("Farbe %1").arg(colourName(paletteColour(index))));
        }
        BitBtn1->setText(tr("OK"));
        BitBtn1->setToolTip(
            tr("Wenn man hier drauf klickt werden beim draufklick die Zeilen überprüft. Name OK-Schalter"));
    });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { handle([this] { BitBtn1Click(); }); });
    // The check button is the board's default button: Enter runs the check too.
    for (const auto key : {Qt::Key_Return, Qt::Key_Enter})
        connect(new QShortcut(QKeySequence(key), this), &QShortcut::activated, BitBtn1, &QPushButton::click);
}

// The menus hold the game's commands; their access keys show only while the player holds Alt.
void TTupfolino::createMenu(GameCommands& commands)
{
    // The proxy style is parented to the window so that it is deleted with it, since
    // QWidget::setStyle does not take ownership of a style.
    auto* accessKeys = new AccessKeysOnDemand;
    accessKeys->setParent(this);
    menuBar()->setStyle(accessKeys);
    for (const auto which : {GameCommands::Menu::Game, GameCommands::Menu::Extras, GameCommands::Menu::Help}) {
        QMenu* menu = menuBar()->addMenu(QString());
        // Only a command with a tip of its own shows one.
        menu->setToolTipsVisible(true);
        // A null entry in a menu's action list stands for a separator.
        for (QAction* action : commands.actions(which)) {
            if (!action)
                menu->addSeparator();
            else
                menu->addAction(action);
        }
        // commands is captured by reference, so the GameCommands object must outlive the window.
        keepTranslated(*this, [menu, which, &commands] { menu->setTitle(commands.title(which)); });
    }
    auto* languages = new QMenu(this);
    languages->addActions(commands.languages()->actions());
    // The language names are refreshed each time the menu is about to open.
    connect(languages, &QMenu::aboutToShow, &commands, &GameCommands::nameLanguages);
    commands.languageMenu()->setMenu(languages);
}

// Keys are added on top of the mouse: the menus show no shortcuts, so they look as they always have.
void TTupfolino::createKeys(GameCommands& commands)
{
    // Each key becomes a window-wide QShortcut whose action runs through handle. Qt::Key_1 to
    // Key_5 follow Key_0, so Key_0 + 3 is Key_3.
    const auto addKey = [this](const QKeySequence& key, auto&& action) {
        connect(new QShortcut(key, this), &QShortcut::activated, this, [this, action] { handle(action); });
    };
    // Keys 1 to 5 follow the palette's own numbering.
    for (int index = 1; index <= PaletteSize; ++index)
        addKey(Qt::Key_0 + index, [this, index] { paintByKey(index); });
    // Space passes index 0, which skips choosing a colour, so it paints with the colour already
    // selected and leaves the cursor in place.
    addKey(Qt::Key_Space, [this] { paintByKey(0); });
    addKey(Qt::Key_Left, [this] { moveCursor(-1); });
    addKey(Qt::Key_Right, [this] { moveCursor(1); });
    // The commands' own keys trigger their actions directly, without going through handle.
    for (const auto& [key, action] : commands.keys())
        connect(new QShortcut(key, this), &QShortcut::activated, action, &QAction::trigger);
}

// Re-placing the cursor where it already is makes it visible on the first key; later calls only
// show it again.
void TTupfolino::useKeyboard()
{
    keyboardUsed_ = true;
    placeCursor(cursor_);
}

// The old circle's cursor is hidden first. Until a key has been used, the new number is stored but
// nothing is shown. circle must be 1 to CircleCount, because it indexes circles_.
void TTupfolino::placeCursor(int circle)
{
    circles_[std::size_t(cursor_ - 1)]->setCursorShown(false);
    cursor_ = circle;
    if (!keyboardUsed_)
        return;
    auto& shape = *circles_[std::size_t(cursor_ - 1)];
    shape.setCursorShown(true);
    // The focus makes a screen reader follow the cursor.
    shape.setFocus(Qt::OtherFocusReason);
}

// The step is clamped to the row of the cursor, which assumes that a row's circles are numbered
// consecutively. With first circle f, the cursor stays within f to f + CodeLength - 1, and a step
// left from f stays at f.
void TTupfolino::moveCursor(int step)
{
    useKeyboard();
    const int first = firstCircleOfRow(rowOfCircle(cursor_));
    placeCursor(std::clamp(cursor_ + step, first, first + CodeLength - 1));
}

// Only a counter naming a real row moves the cursor; a counter outside 1 to RowCount leaves it
// where it was.
void TTupfolino::cursorToActiveRow()
{
    if (game_.rowCounter() >= 1 && game_.rowCounter() <= RowCount)
        placeCursor(firstCircleOfRow(game_.rowCounter()));
}

// A key paints as a click does, refusals included; a painted circle hands the cursor on to the next.
void TTupfolino::paintByKey(int paletteIndex)
{
    // useKeyboard comes first, so the first key both shows the cursor and paints. The cursor moves
    // on only after a colour key, and only when its row is the active one.
    useKeyboard();
    if (paletteIndex)
        flow_.chooseColour(paletteIndex);
    flow_.paint(rowOfCircle(cursor_), positionOfCircle(cursor_));
    if (paletteIndex && game_.isActiveRow(rowOfCircle(cursor_)))
        moveCursor(1);
}

bool TTupfolino::eventFilter(QObject* watched, QEvent* event)
{
    auto* widget = static_cast<QWidget*>(watched);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        // The press point serves two uses: MouseMove measures the drag distance from it, and
        // startDrag uses it as the drag's hot spot.
        pressedAt_ = static_cast<QMouseEvent*>(event)->position().toPoint();
        break;
    case QEvent::MouseMove: {
        const auto* move = static_cast<QMouseEvent*>(event);
        // A drag begins once the left button has moved startDragDistance pixels, measured as
        // Manhattan length, from the press. Returning true keeps that move from the widget.
        if (move->buttons().testFlag(Qt::LeftButton)
            && (move->position().toPoint() - pressedAt_).manhattanLength() >= QApplication::startDragDistance()) {
            startDrag(*widget);
            return true;
        }
        break;
    }
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* drag = static_cast<QDropEvent*>(event);
        // Only drags that carry the colour type are accepted. The event is consumed either way, so
        // the widget itself never sees a drag.
        if (drag->mimeData()->hasFormat(ColourDragType))
            drag->acceptProposedAction();
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        // data() gives an empty array for a payload without the colour type; dropColour then
        // matches neither kind and does nothing.
        const QByteArray dragged = drop->mimeData()->data(ColourDragType);
        drop->acceptProposedAction();
        handle([this, widget, dragged] { dropColour(*static_cast<TShape*>(widget), dragged); });
        return true;
    }
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}

// Only a circle of the active row that holds a colour has one to give.
void TTupfolino::startDrag(QWidget& source)
{
    QByteArray dragged;
    // numberOf yields 0 for a widget that is not among the buttons, which is how a circle is told
    // apart from a palette button. The payload reads, for example, "palette 3" or "circle 12".
    if (const int palette = numberOf(paletteButtons(), &source)) {
        dragged = "palette " + QByteArray::number(palette);
        // The drag took the button's release: it must not stay pressed.
        static_cast<TSpeedButton&>(source).setDown(false);
    } else {
        const int n = numberOf(circles_, &source);
        if (!game_.isActiveRow(rowOfCircle(n)) || game_.guess(rowOfCircle(n), positionOfCircle(n)) == Colour::None)
            return;
        dragged = "circle " + QByteArray::number(n);
    }
    // The QDrag is parented to the source and takes the mime data. exec blocks until the drag ends
    // and offers only a copy.
    auto* data = new QMimeData;
    data->setData(ColourDragType, dragged);
    auto* drag = new QDrag(&source);
    drag->setMimeData(data);
    drag->setPixmap(source.grab());
    drag->setHotSpot(pressedAt_);
    drag->exec(Qt::CopyAction);
}

// A palette button dropped on a circle is its click and then the circle's; a circle dropped on another of the active
// row paints it with its own colour, as a click with that colour would.
void TTupfolino::dropColour(TShape& target, const QByteArray& dragged)
{
    // value() gives an empty entry for a missing part, and its toInt is 0, so a short or malformed
    // payload fails every range check.
    const QList<QByteArray> parts = dragged.split(' ');
    const int number = parts.value(1).toInt();
    const int to = numberOf(circles_, &target);
    if (parts.value(0) == "palette" && number >= 1 && number <= PaletteSize) {
        flow_.chooseColour(number);
        flow_.paint(rowOfCircle(to), positionOfCircle(to));
    } else if (parts.value(0) == "circle" && number >= 1 && number <= CircleCount
               && rowOfCircle(number) == rowOfCircle(to)) {
        flow_.copyGuess(rowOfCircle(to), positionOfCircle(number), positionOfCircle(to));
    }
}

void TTupfolino::showSymbols(bool shown)
{
    // Every TShape child is included, so legend dots and solution circles switch too, not only
    // guess circles.
    for (TShape* shape : findChildren<TShape*>())
        shape->setSymbolsShown(shown);
    for (int index = 1; index <= PaletteSize; ++index)
        paletteButton(index)->setSymbolShown(shown);
}

// The board draws what the game says has changed, and nothing else.
void TTupfolino::connectGame()
{
    // A new game clears every guess circle, solution circle and box at once, and then refreshes
    // the row caption and the cursor.
    connect(&game_, &GameModel::newGameStarted, this, [this] {
        for (TShape* shape : circles_)
            showColour(*shape, Colour::None);
        for (TShape* shape : solutionCircles_)
            showColour(*shape, Colour::None);
        for (TShape* shape : boxes_)
            showVerdict(*shape, Verdict::None);
        showRow();
    });
    connect(&game_, &GameModel::rowCounterChanged, this, &TTupfolino::showRow);
    connect(&game_, &GameModel::guessChanged, this, [this](int row, int position) {
        // The row and position map to the shape through circleAt(row, position) - 1, the index
        // shared by circles_ and boxes_.
        showColour(*circles_[std::size_t(circleAt(row, position) - 1)], game_.guess(row, position));
    });
    connect(&game_, &GameModel::rowJudged, this, [this](int row) {
        for (int position = 1; position <= CodeLength; ++position)
            showVerdict(*boxes_[std::size_t(circleAt(row, position) - 1)], game_.verdict(row, position));
    });
    connect(&game_, &GameModel::noteChanged, this,
            [this](int position) { showColour(*solutionCircles_[std::size_t(position - 1)], game_.note(position)); });
    connect(&game_, &GameModel::selectionChanged, this,
            [this] { paletteButton(game_.selectedPaletteIndex())->setChecked(true); });
    preferences_.follow(Preferences::Key::SymbolsShown, this,
                        [this](const QVariant& shown) { showSymbols(shown.toBool()); });
}

// The caption keeps the row the last check reached when the game closes at GameOverRow.
void TTupfolino::showRow()
{
    az->setCaption(rowCaption(game_.shownRow()));
    // After the caption is refreshed, the cursor jumps to the first circle of the row the counter
    // now names.
    cursorToActiveRow();
}

std::array<TSpeedButton*, PaletteSize> TTupfolino::paletteButtons() const
{
    // The order follows palette numbers 1 to 5, which paletteButton, numberOf in startDrag and
    // chooseColour all depend on.
    return {red, blue, Yellow, Green, Fuchsia};
}

TSpeedButton* TTupfolino::paletteButton(int index) const
{
    // index must be 1 to PaletteSize; any other value falls outside the array.
    return paletteButtons()[std::size_t(index - 1)];
}

void TTupfolino::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Restoring from the taskbar shows the window again, but start-up happens once.
    if (!event->spontaneous())
        handle([this] { emit shownByProgram(); });
}

void TTupfolino::closeEvent(QCloseEvent* event)
{
    QMainWindow::closeEvent(event);
    // closed is emitted after the base handler has run.
    emit closed();
}

void TTupfolino::p9MouseUp(TShape* sender)
{
    // numberOf turns the released shape back into its circle number, from which the row and
    // position are derived.
    const int n = numberOf(circles_, sender);
    flow_.paint(rowOfCircle(n), positionOfCircle(n));
}

void TTupfolino::L1MouseUp(TShape* sender)
{
    // The solution circle's 1-based position is all that the flow's note receives.
    flow_.note(numberOf(solutionCircles_, sender));
}

void TTupfolino::BitBtn1Click()
{
    flow_.checkRow();
}
