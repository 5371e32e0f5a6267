#include "Hilfe.h"

#include "Controls.h"
#include "Forms.h"

#include <array>

namespace {

// The rules were laid out for a narrower font than most systems offer. A label keeps its place
// unless the text above it runs further down, and grows to hold its own text, so the rules still
// read as one text and no line is cut off or written over. Gives the bottom of the label's text.
int fitBelow(TLabel& label, QRect bounds, int textAbove)
{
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
    setUpForm(*this, QStringLiteral("Hilf"), QString());
    placeOnScreen(*this, QPoint(179, 77), QSize(327, 285));
    setFixedSize(size());

    // The rules run on from one label into the next, in mid-sentence.
    const std::array<TLabel*, 3> rules {new TLabel(QStringLiteral("Label2"), QString(), QRect(24, 8, 281, 65), this),
                                        new TLabel(QStringLiteral("Label3"), QString(), QRect(24, 72, 297, 97), this),
                                        new TLabel(QStringLiteral("Label4"), QString(), QRect(25, 124, 304, 53), this)};
    auto* okButton = new TBitBtn(QStringLiteral("BitBtn2"), QString(), QRect(136, 248, 75, 25), this);
    connect(okButton, &QPushButton::clicked, this, &THilf::BitBtn2Click);

    keepTranslated(
        *this,
        [this, rules, okButton,
         layout = std::array {rules[0]->geometry(), rules[1]->geometry(), rules[2]->geometry()}] {
            setWindowTitle(tr("Hilfe"));
            //: The rules, in three parts that read as one text: each part may end and the next begin in mid-sentence.
            //: The spaces after the heading push the rest onto a line of its own.
            rules[0]->setText(
                tr("Spiel-Beschreibung:                      Bei diesem Spiel macht der Computer durch Zufall eine "
                   "Farbenreihenfolge (z.b. Rot-Gelb- Blau-Rot) , der Spieler muss versuchen diese Reihenfolge zu "
                   "erraten.Er hat neun Versuche, es gibt 5 Farben. Die Reihe muss aus"));
            //: The second of the rules' three parts.
            rules[1]->setText(tr("4 Farben bestehen, es darf die Farbe beliebig oft vorkommen. Nach jedem Versuch wird "
                                 "die eingegebene Lösung Farbe für Farbe mit der Reihe verglichen. Für jede Richtige  "
                                 "(richtiger Platz, richtige Farbe) färbt sich ein Kasten grün, für jede Farbe "));
            //: The last of the rules' three parts.
            rules[2]->setText(
                tr("die die richtige Farbe, aber die falsche Position hat färbt sich ein Kasten gelb, für "
                   "jede ganz Falsche färbt sich ein Kasten Rot. Wenn man Hilfe braucht bewegt man den "
                   "Mauszeiger auf das Bildschirmteil zu dem man Hilfe braucht."));
            int textBottom = 0;
            for (std::size_t part = 0; part < rules.size(); ++part)
                textBottom = fitBelow(*rules[part], layout[part], textBottom);
            okButton->setText(tr("OK"));
        });
}

void THilf::BitBtn2Click()
{
    accept();
}
