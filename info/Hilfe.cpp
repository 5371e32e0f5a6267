#include "Hilfe.h"

#include "Controls.h"
#include "Forms.h"

#include <array>

namespace {

struct RulesPart {
    QString name;
    QString text;
    QRect bounds;
};

// The rules were laid out for a narrower font than most systems offer. A label keeps its place
// unless the text above it runs further down, and grows to hold its own text, so the rules still
// read as one text and no line is cut off or written over. Gives the bottom of the label's text.
int fitBelow(TLabel& label, int textAbove)
{
    QRect bounds = label.geometry();
    bounds.moveTop(qMax(bounds.top(), textAbove));
    const int textHeight = label.heightForWidth(bounds.width());
    bounds.setHeight(qMax(bounds.height(), textHeight));
    label.setGeometry(bounds);
    return bounds.top() + textHeight;
}

} // namespace

THilf::THilf(QWidget* parent)
    : QDialog(parent, Qt::MSWindowsFixedSizeDialogHint)
{
    setUpForm(*this, QStringLiteral("Hilf"), QStringLiteral("Hilfe"));
    placeOnScreen(*this, QPoint(179, 77), QSize(327, 285));
    setFixedSize(size());

    // The rules run on from one label into the next, in mid-sentence.
    const std::array<RulesPart, 3> rules {{
        {QStringLiteral("Label2"),
         QStringLiteral("Spiel-Beschreibung:"
                        "                      "
                        "Bei diesem Spiel macht der Computer durch Zufall eine Farbenreihenfolge (z.b. "
                        "Rot-Gelb- Blau-Rot) , der Spieler muss versuchen diese Reihenfolge zu erraten.Er hat "
                        "neun Versuche, es gibt 5 Farben. Die Reihe muss aus"),
         QRect(24, 8, 281, 65)},
        {QStringLiteral("Label3"),
         QStringLiteral("4 Farben bestehen, es darf die Farbe beliebig oft vorkommen. Nach jedem Versuch wird die "
                        "eingegebene Lösung Farbe für Farbe mit der Reihe verglichen. Für jede Richtige  "
                        "(richtiger Platz, richtige Farbe) färbt sich ein Kasten grün, für jede Farbe "),
         QRect(24, 72, 297, 97)},
        {QStringLiteral("Label4"),
         QStringLiteral("die die richtige Farbe, aber die falsche Position hat färbt sich ein Kasten gelb, für "
                        "jede ganz Falsche färbt sich ein Kasten Rot. Wenn man Hilfe braucht bewegt man den "
                        "Mauszeiger auf das Bildschirmteil zu dem man Hilfe braucht."),
         QRect(25, 124, 304, 53)},
    }};
    int textBottom = 0;
    for (const RulesPart& part : rules)
        textBottom = fitBelow(*new TLabel(part.name, part.text, part.bounds, this), textBottom);

    auto* okButton = new TBitBtn(QStringLiteral("BitBtn2"), QStringLiteral("OK"), QRect(136, 248, 75, 25), this);
    connect(okButton, &QPushButton::clicked, this, &THilf::BitBtn2Click);
}

void THilf::BitBtn2Click()
{
    accept();
}
