#include "steck.h"

#include "BoardPicture.h"
#include "Controls.h"
#include "Dialogs.h"
#include "Forms.h"
#include "GameFlow.h"
#include "GameModel.h"
#include "Language.h"
#include "Preferences.h"
#include "Symbols.h"
#include "WindowOpener.h"

#include <QActionGroup>
#include <QApplication>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QDrag>
#include <QGuiApplication>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QShortcut>
#include <QShowEvent>
#include <QTimer>

#include <algorithm>
#include <array>

namespace {

constexpr int CircleCount = RowCount * CodeLength;

// Guess circle n stands in row (n - 1) / 4 + 1 at position (n - 1) % 4 + 1; its box has the same number.
int rowOfCircle(int n)
{
    return (n - 1) / CodeLength + 1;
}

int positionOfCircle(int n)
{
    return (n - 1) % CodeLength + 1;
}

// The verdict boxes stand in four columns, whatever their order within a row.
constexpr int BoxColumnLefts[CodeLength] = {199, 223, 247, 271};

int boxColumnLeft(int row, int column)
{
    // The fourth row's third box sits one pixel to the right of its column.
    return BoxColumnLefts[column - 1] + (row == 4 && column == 3 ? 1 : 0);
}

// What a drag carries: "palette <number>" from a palette button, "circle <number>" from a guess circle.
const QString ColourDragType = QStringLiteral("application/x-tupfolino-colour");

// The caption spaces the numbers out for a toolkit that wraps each overflowing run of spaces onto
// a line of its own. Qt folds such runs away, so each number is drawn at its row's height instead.
class RowNumbersLabel : public TLabel {
public:
    using TLabel::TLabel;

protected:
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
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == SH_UnderlineShortcut)
            return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::AltModifier);
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

TTupfolino::TTupfolino(GameModel& game, GameFlow& flow, Preferences& preferences, Dialogs& dialogs,
                       WindowOpener& windows)
    : game_(game)
    , flow_(flow)
    , preferences_(preferences)
    , dialogs_(dialogs)
    , windows_(windows)
{
    setUpForm(*this, QStringLiteral("Tupfolino"), QStringLiteral("Tupfolino"));
    setWindowIcon(QIcon(boardPicture(QSize(32, 32))));
    auto* client = new QWidget(this);
    setCentralWidget(client);
    createBoard(*client);
    createMenu();
    createKeys();
    connectGame();
    placeOnScreen(*this, QPoint(173, 30), QSize(378, 358));

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(4000);
    connect(Timer1, &QTimer::timeout, this, [this] { handle([this] { Timer1Timer(); }); });
    Timer1->start();
}

TTupfolino::~TTupfolino() = default;

template <class Handler>
void TTupfolino::handle(Handler&& handler)
{
    guarded(dialogs_, std::forward<Handler>(handler));
}

void TTupfolino::createBoard(QWidget& client)
{
    for (int n = 1; n <= CircleCount; ++n) {
        const int row = rowOfCircle(n);
        const int position = positionOfCircle(n);
        // The first two rows' circles carry capital names; every lookup ignores case.
        const QString name = (n <= 8 ? QStringLiteral("P%1") : QStringLiteral("p%1")).arg(n);
        auto* circle = new TShape(TShape::Kind::Circle, name,
                                  QRect(64 + 32 * (position - 1), 40 + 32 * (row - 1), 25, 25), &client);
        circle->setTag(row);
        circle->setAccessibleNaming(QAccessible::Button, [row, position](TColor color) {
            return tr("Zeile %1, Kreis %2: %3").arg(row).arg(position).arg(colourName(color));
        });
        circle->setSymbols(colourSymbol);
        connect(circle, &TShape::mouseUp, this, [this](TShape* sender) { handle([=, this] { p9MouseUp(sender); }); });
        circle->setAcceptDrops(true);
        circle->installEventFilter(this);
        circles_[std::size_t(n - 1)] = circle;
    }
    for (int row = 1; row <= RowCount; ++row) {
        for (int column = 1; column <= CodeLength; ++column) {
            const int n = boxInColumn(row, column);
            auto* box = new TShape(TShape::Kind::Rectangle, QStringLiteral("Shape%1").arg(n),
                                   QRect(boxColumnLeft(row, column), 42 + 32 * (row - 1), 18, 17), &client);
            boxes_[std::size_t(n - 1)] = box;
            box->setAccessibleNaming(QAccessible::StaticText, [row, column](TColor verdict) {
                return tr("Zeile %1, Kasten %2: %3").arg(row).arg(column).arg(verdictName(verdict));
            });
            box->setSymbols(verdictSymbol);
        }
    }
    keepTranslated(*this, [this] {
        for (TShape* circle : circles_) {
            circle->setToolTip(tr("Wenn man sie ankliegt verben sie sich in der eingestelten Farbe. Aber nur in der "
                                  "aktiven Zeile. Name: Kreise"));
        }
        for (TShape* box : boxes_)
            box->setToolTip(tr("Hier wird wenn man auf OK klickt die aktive Zeile überprüft. Name: Kasten"));
    });
    for (int top = 34; top <= 322; top += 32)
        new TBevel(QRect(57, top, 231, 5), &client);
    new TBevel(QRect(56, 34, 5, 289), &client);
    new TBevel(QRect(192, 34, 5, 288), &client);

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

    for (int k = 1; k <= CodeLength; ++k) {
        auto* circle = new TShape(TShape::Kind::Circle, QStringLiteral("L%1").arg(k),
                                  QRect(80 + 32 * (k - 1), 8, 25, 25), &client);
        solutionCircles_[std::size_t(k - 1)] = circle;
        circle->setAccessibleNaming(QAccessible::Button,
                                    [k](TColor color) { return tr("Lösung %1: %2").arg(k).arg(colourName(color)); });
        circle->setSymbols(colourSymbol);
        connect(circle, &TShape::mouseUp, this, [this](TShape* sender) { handle([=, this] { L1MouseUp(sender); }); });
    }
    keepTranslated(*this, [this] {
        for (TShape* circle : solutionCircles_)
            circle->setToolTip(
                tr("Wenn man verliert (oder gewinnt ) wird hier die Lösung angezeigt. Name Lösungsfelder"));
    });

    const struct {
        const char* shape;
        TColor color;
        QPoint at;
        const char* label;
        const char* caption;
        QPoint labelAt;
    } legend[] = {
        {"Shape37", clLime, {216, 1}, "Label2", QT_TR_NOOP("= richtiger Platz, richtige Farbe"), {232, -1}},
        {"Shape38", clYellow, {216, 14}, "Label3", QT_TR_NOOP("= falscher Platz, richtige Farbe"), {232, 11}},
        {"Shape39", clRed, {292, 37}, "Label4", QT_TR_NOOP("= ganz falsch"), {304, 32}},
    };
    for (const auto& entry : legend) {
        auto* dot = new TShape(TShape::Kind::Circle, QLatin1String(entry.shape), QRect(entry.at, QSize(9, 9)), &client);
        dot->setBrushColor(entry.color);
        dot->setAccessibleNaming(QAccessible::Graphic, verdictName);
        dot->setSymbols(verdictSymbol);
        auto* label = new TLabel(QLatin1String(entry.label), QString(), entry.labelAt, &client);
        keepTranslated(*this, [label, caption = entry.caption] { label->setCaption(tr(caption)); });
    }

    auto* palette = new QButtonGroup(this);
    const auto makePaletteButton = [&](const char* name, int left, int index) {
        const TColor color = paletteColor(index);
        auto* button = new TSpeedButton(QLatin1String(name), QString(), QRect(left, 328, 23, 22), &client);
        setFontStyle(*button, 13, true);
        setTextColor(*button, color);
        button->setSymbol(colourSymbol(color), color);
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
            button->setAccessibleName(tr("Farbe %1").arg(colourName(paletteColor(index))));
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

void TTupfolino::createMenu()
{
    const auto addItem = [this](QMenu* menu, const char* name, void (TTupfolino::*handler)()) {
        QAction* action = menu->addAction(QString());
        action->setObjectName(QLatin1String(name));
        connect(action, &QAction::triggered, this,
                [this, handler] { handle([this, handler] { (this->*handler)(); }); });
        return action;
    };
    auto* accessKeys = new AccessKeysOnDemand;
    accessKeys->setParent(this);
    menuBar()->setStyle(accessKeys);
    QMenu* game = menuBar()->addMenu(QString());
    QAction* ns = addItem(game, "ns", &TTupfolino::nsClick);
    QAction* SpielNummer1 = addItem(game, "SpielNummer1", &TTupfolino::SpielNummer1Click);
    QAction* Tagesraetsel1 = addItem(game, "Tagesraetsel1", &TTupfolino::Tagesraetsel1Click);
    ErgebnisKopieren1 = addItem(game, "ErgebnisKopieren1", &TTupfolino::ErgebnisKopieren1Click);
    game->addSeparator();
    QAction* Beenden1 = addItem(game, "Beenden1", &TTupfolino::Beenden1Click);
    QMenu* extras = menuBar()->addMenu(QString());
    QAction* Hinweis1 = addItem(extras, "Hinweis1", &TTupfolino::Hinweis1Click);
    QAction* Highscors1 = addItem(extras, "Highscors1", &TTupfolino::Highscors1Click);
    Farbsymbole1 = addItem(extras, "Farbsymbole1", &TTupfolino::Farbsymbole1Click);
    Farbsymbole1->setCheckable(true);
    QAction* Statistik1 = addItem(extras, "Statistik1", &TTupfolino::Statistik1Click);
    QMenu* language = createLanguageMenu(*extras);
    QMenu* help = menuBar()->addMenu(QString());
    QAction* Hilfe2 = addItem(help, "Hilfe2", &TTupfolino::Hilfe2Click);
    QAction* Info1 = addItem(help, "Info1", &TTupfolino::Info1Click);
    keepTranslated(*this, [=, this] {
        game->setTitle(tr("&Spiel"));
        ns->setText(tr("Neues Spiel"));
        SpielNummer1->setText(tr("Spiel Nummer …"));
        Tagesraetsel1->setText(tr("Tagesrätsel"));
        ErgebnisKopieren1->setText(tr("Ergebnis kopieren"));
        Beenden1->setText(tr("Beenden"));
        extras->setTitle(tr("&Extras"));
        Hinweis1->setText(tr("Hinweis"));
        Highscors1->setText(tr("Highscors"));
        Farbsymbole1->setText(tr("Farbsymbole"));
        Statistik1->setText(tr("Statistik"));
        language->setTitle(tr("Sprache"));
        help->setTitle(tr("?"));
        Hilfe2->setText(tr("Hilfe"));
        Info1->setText(tr("Info"));
    });
}

// Each language by its own name, so that a player who cannot read the current one still finds theirs.
QMenu* TTupfolino::createLanguageMenu(QMenu& extras)
{
    QMenu* menu = extras.addMenu(QString());
    menu->menuAction()->setObjectName(QStringLiteral("Sprache1"));
    Sprache = new QActionGroup(menu);
    for (const QString& language : QStringList {QString()} + shippedLanguages()) {
        QAction* item = menu->addAction(language.isEmpty() ? QString() : languageName(language));
        item->setObjectName(QStringLiteral("Sprache_") + (language.isEmpty() ? QStringLiteral("System") : language));
        item->setCheckable(true);
        item->setData(language);
        Sprache->addAction(item);
    }
    connect(Sprache, &QActionGroup::triggered, this,
            [this](QAction* sender) { handle([=, this] { SpracheClick(sender); }); });
    preferences_.follow(Preferences::Key::Language, this,
                        [this](const QVariant& language) { showLanguage(language.toString()); });
    QAction* system = Sprache->actions().constFirst();
    keepTranslated(*this, [system] { system->setText(tr("Wie das System")); });
    return menu;
}

// A stored language the game does not have is the system's.
void TTupfolino::showLanguage(const QString& language)
{
    const QList<QAction*> items = Sprache->actions();
    const auto chosen = std::ranges::find(items, QVariant(language), &QAction::data);
    (chosen == items.cend() ? items.constFirst() : *chosen)->setChecked(true);
}

// Keys are added on top of the mouse: the menus show no shortcuts, so they look as they always have.
void TTupfolino::createKeys()
{
    const auto addKey = [this](const QKeySequence& key, auto&& action) {
        connect(new QShortcut(key, this), &QShortcut::activated, this, [this, action] { handle(action); });
    };
    // Keys 1 to 5 follow the palette's own numbering.
    for (int index = 1; index <= PaletteSize; ++index)
        addKey(Qt::Key_0 + index, [this, index] { paintByKey(index); });
    addKey(Qt::Key_Space, [this] { paintByKey(0); });
    addKey(Qt::Key_Left, [this] { moveCursor(-1); });
    addKey(Qt::Key_Right, [this] { moveCursor(1); });
    addKey(Qt::Key_F2, [this] { nsClick(); });
    addKey(QKeySequence(Qt::CTRL | Qt::Key_Q), [this] { Beenden1Click(); });
    addKey(Qt::Key_F1, [this] { Hilfe2Click(); });
}

void TTupfolino::useKeyboard()
{
    keyboardUsed_ = true;
    placeCursor(cursor_);
}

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

void TTupfolino::moveCursor(int step)
{
    useKeyboard();
    const int first = firstCircleOfRow(rowOfCircle(cursor_));
    placeCursor(std::clamp(cursor_ + step, first, first + CodeLength - 1));
}

void TTupfolino::cursorToActiveRow()
{
    if (rowCounter() >= 1 && rowCounter() <= RowCount)
        placeCursor(firstCircleOfRow(rowCounter()));
}

// A key paints as a click does, refusals included; a painted circle hands the cursor on to the next.
void TTupfolino::paintByKey(int paletteIndex)
{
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
        pressedAt_ = static_cast<QMouseEvent*>(event)->position().toPoint();
        break;
    case QEvent::MouseMove: {
        const auto* move = static_cast<QMouseEvent*>(event);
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
        if (drag->mimeData()->hasFormat(ColourDragType))
            drag->acceptProposedAction();
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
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
    if (const int palette = numberOf(paletteButtons(), &source)) {
        dragged = "palette " + QByteArray::number(palette);
        // The drag took the button's release: it must not stay pressed.
        static_cast<TSpeedButton&>(source).setDown(false);
    } else {
        const int n = numberOf(circles_, &source);
        if (!game_.isActiveRow(rowOfCircle(n)) || game_.guess(rowOfCircle(n), positionOfCircle(n)) == clWhite)
            return;
        dragged = "circle " + QByteArray::number(n);
    }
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

bool TTupfolino::symbolsShown() const
{
    return preferences_.value(Preferences::Key::SymbolsShown).toBool();
}

void TTupfolino::showSymbols(bool shown)
{
    Farbsymbole1->setChecked(shown);
    for (TShape* shape : findChildren<TShape*>())
        shape->setSymbolsShown(shown);
    for (int index = 1; index <= PaletteSize; ++index)
        paletteButton(index)->setSymbolShown(shown);
}

int TTupfolino::tag() const
{
    return game_.outcome() == GameModel::Outcome::Won ? WinMarker : 0;
}

int TTupfolino::rowCounter() const
{
    return game_.rowCounter();
}

TColor TTupfolino::solution(int position) const
{
    return game_.code(position);
}

// The board draws what the game says has changed, and nothing else.
void TTupfolino::connectGame()
{
    connect(&game_, &GameModel::newGameStarted, this, [this] {
        for (TShape* shape : circles_)
            shape->setBrushColor(clWhite);
        for (TShape* shape : solutionCircles_)
            shape->setBrushColor(clWhite);
        for (TShape* shape : boxes_)
            shape->setBrushColor(clWhite);
        showRow();
    });
    connect(&game_, &GameModel::rowCounterChanged, this, &TTupfolino::showRow);
    connect(&game_, &GameModel::guessChanged, this, [this](int row, int position) {
        circles_[std::size_t(firstCircleOfRow(row) + position - 2)]->setBrushColor(game_.guess(row, position));
    });
    connect(&game_, &GameModel::rowJudged, this, [this](int row) {
        for (int position = 1; position <= CodeLength; ++position)
            boxes_[std::size_t(firstCircleOfRow(row) + position - 2)]->setBrushColor(game_.verdict(row, position));
    });
    connect(&game_, &GameModel::noteChanged, this,
            [this](int position) { solutionCircles_[std::size_t(position - 1)]->setBrushColor(game_.note(position)); });
    // A result is there to share once the game is decided.
    const auto shareWhenDecided = [this] { ErgebnisKopieren1->setEnabled(!game_.isRunning()); };
    connect(&game_, &GameModel::newGameStarted, this, shareWhenDecided);
    connect(&game_, &GameModel::decided, this, shareWhenDecided);
    shareWhenDecided();
    connect(&game_, &GameModel::selectionChanged, this,
            [this] { paletteButton(game_.selectedPaletteIndex())->setChecked(true); });
    preferences_.follow(Preferences::Key::SymbolsShown, this,
                        [this](const QVariant& shown) { showSymbols(shown.toBool()); });
}

// The caption keeps the row the last check reached when the game closes at GameOverRow.
void TTupfolino::showRow()
{
    az->setCaption(rowCaption(game_.shownRow()));
    cursorToActiveRow();
}

std::array<TSpeedButton*, PaletteSize> TTupfolino::paletteButtons() const
{
    return {red, blue, Yellow, Green, Fuchsia};
}

TSpeedButton* TTupfolino::paletteButton(int index) const
{
    return paletteButtons()[std::size_t(index - 1)];
}

void TTupfolino::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Restoring from the taskbar shows the window again, but start-up happens once.
    if (!event->spontaneous())
        handle([this] { FormShow(); });
}

void TTupfolino::closeEvent(QCloseEvent* event)
{
    QMainWindow::closeEvent(event);
    flow_.leave();
    QCoreApplication::quit();
}

void TTupfolino::FormShow()
{
    flow_.startUp();
    windows_.showAbout();
}

void TTupfolino::Timer1Timer()
{
    flow_.endStartSound();
    Timer1->stop();
}

void TTupfolino::nsClick()
{
    flow_.newGame();
}

void TTupfolino::SpielNummer1Click()
{
    flow_.chooseGame();
}

void TTupfolino::Tagesraetsel1Click()
{
    flow_.dailyPuzzle();
}

void TTupfolino::ErgebnisKopieren1Click()
{
    flow_.copyResult();
}

void TTupfolino::Beenden1Click()
{
    close();
}

void TTupfolino::Hinweis1Click()
{
    windows_.showHint();
}

void TTupfolino::Highscors1Click()
{
    windows_.showHighScores();
}

void TTupfolino::Hilfe2Click()
{
    windows_.showHelp();
}

void TTupfolino::Info1Click()
{
    windows_.showAbout();
}

void TTupfolino::Farbsymbole1Click()
{
    preferences_.setValue(Preferences::Key::SymbolsShown, Farbsymbole1->isChecked());
}

void TTupfolino::Statistik1Click()
{
    windows_.showStatistics();
}

void TTupfolino::SpracheClick(QAction* sender)
{
    preferences_.setValue(Preferences::Key::Language, sender->data());
}

void TTupfolino::p9MouseUp(TShape* sender)
{
    const int n = numberOf(circles_, sender);
    flow_.paint(rowOfCircle(n), positionOfCircle(n));
}

void TTupfolino::L1MouseUp(TShape* sender)
{
    flow_.note(numberOf(solutionCircles_, sender));
}

void TTupfolino::BitBtn1Click()
{
    flow_.checkRow();
}
