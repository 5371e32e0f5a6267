/*
 * Builds the hint window: four circles, each bound to one code position, that ask GameFlow to buy
 * a hint for that position when clicked or when keys 1 to 4 are pressed. Each circle shows its
 * colour when GameModel reports that position as revealed. The circles follow the symbols
 * preference, and the texts are set through keepTranslated. Every handler runs inside guarded with
 * the window's Dialogs.
 */
#include "Hinweis.h"

#include "Controls.h"
#include "Dialogs.h"
#include "Forms.h"
#include "GameFlow.h"
#include "GameModel.h"
#include "PaintColours.h"
#include "Preferences.h"
#include "Symbols.h"

#include <QShortcut>

Topt::Topt(Dialogs& dialogs, GameModel& game, GameFlow& flow, Preferences& preferences)
    : dialogs_(dialogs)
    , game_(game)
    , flow_(flow)
{
    setUpForm(*this, QStringLiteral("opt"), QString());
    placeOnScreen(*this, QPoint(196, 174), QSize(317, 230));

    auto* warning = new TLabel(QStringLiteral("Label1"), QString(), QRect(8, 8, 283, 41), this);
    setFontStyle(*warning, font().pixelSize(), true);
    auto* explanation = new TLabel(QStringLiteral("Label2"), QString(), QRect(8, 48, 289, 41), this);

    // The positions go 1 to 4 from left to right, but the names do not, so Shape4 reveals position
    // 2.
    const struct {
        const char* name;
        int left;
        int width;
        int position;
    } circles[] = {{"Shape1", 24, 39, 1}, {"Shape4", 104, 41, 2}, {"Shape3", 176, 39, 3}, {"Shape2", 248, 39, 4}};
    for (const auto& entry : circles) {
        auto* circle =
            new TShape(TShape::Kind::Circle, QLatin1String(entry.name), QRect(entry.left, 96, entry.width, 42), this);
        circle->setTag(entry.position);
        // Indexed by position minus one, so numberOf can turn a sender back into its position, and
        // positionRevealed can find the circle to colour.
        circles_[std::size_t(entry.position - 1)] = circle;
        // The colour is read each time the name is asked for, so the name follows what has been
        // revealed.
        circle->setAccessibleNaming(QAccessible::Button, [this, position = entry.position] {
            return tr("Hinweis Position %1: %2").arg(position).arg(colourName(game_.revealed(position)));
        });
        connect(circle, &TShape::mouseUp, this,
                [this](TShape* sender) { guarded(dialogs_, [=, this] { Shape1MouseUp(sender); }); });
        // Keys 1 to 4 name the code position, whatever the circle's place in the row.
        connect(new QShortcut(QKeySequence(Qt::Key_0 + entry.position), this), &QShortcut::activated, circle,
                [this, circle] { guarded(dialogs_, [=, this] { Shape1MouseUp(circle); }); });
    }

    // What a hint revealed stays in its circle for the whole run, through new games.
    connect(&game_, &GameModel::positionRevealed, this,
            [this](int position) { showColour(*circles_[std::size_t(position - 1)], game_.revealed(position)); });
    preferences.follow(Preferences::Key::SymbolsShown, this,
                       [this](const QVariant& shown) { showSymbols(shown.toBool()); });

    auto* ok = new TButton(QStringLiteral("Button1"), QString(), QRect(120, 168, 75, 25), this);
    connect(ok, &QPushButton::clicked, this, [this] { guarded(dialogs_, [this] { Button1Click(); }); });

    keepTranslated(*this, [this, warning, explanation, ok] {
        setWindowTitle(tr("Hinweis"));
        warning->setText(tr("A C H T U N G: Benutzen sie dieses Hinweisfenster wird die aktive Zeile  um eins nach "
                            "unten verschoben. "));
        explanation->setText(tr("Klicken Sie den Kreis an zu dem sie die Farbe wissen wollen. Es funktioniert nur wen "
                                "die aktive Zeile zwischen 6 und 9 liegt."));
        ok->setText(tr("OK"));
    });
}

void Topt::Shape1MouseUp(TShape* sender)
{
    // The circle's slot in circles_, not its object name, decides which position is bought.
    flow_.buyHint(numberOf(circles_, sender));
}

void Topt::showSymbols(bool shown)
{
    // Every TShape child of the window is one of the four circles.
    for (TShape* circle : findChildren<TShape*>())
        circle->setSymbolsShown(shown);
}

void Topt::Button1Click()
{
    // The window is only closed; the object stays alive until the program ends.
    close();
}
