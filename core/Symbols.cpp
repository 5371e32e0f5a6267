/*
 * Maps each colour and verdict to a name and a symbol through two tables indexed by the enum's
 * value, so each lookup is one array read. The names are only marked for translation here and are
 * translated each time they are asked for.
 */
#include "Symbols.h"

#include <QCoreApplication>

#include <array>

namespace {

struct Meaning {
    const char* name;
    Symbol symbol;
};

// Every pair of symbols differs in shape, so none relies on the colour it stands on. Both tables follow their enum's
// order.
constexpr std::array<Meaning, PaletteSize + 1> Colours {{
    {QT_TRANSLATE_NOOP("Symbols", "leer"), Symbol::None},
    {QT_TRANSLATE_NOOP("Symbols", "rot"), Symbol::Triangle},
    {QT_TRANSLATE_NOOP("Symbols", "blau"), Symbol::Square},
    {QT_TRANSLATE_NOOP("Symbols", "gelb"), Symbol::Diamond},
    {QT_TRANSLATE_NOOP("Symbols", "grün"), Symbol::Plus},
    {QT_TRANSLATE_NOOP("Symbols", "lila"), Symbol::Bar},
}};

constexpr std::array<Meaning, 4> Verdicts {{
    {QT_TRANSLATE_NOOP("Symbols", "leer"), Symbol::None},
    {QT_TRANSLATE_NOOP("Symbols", "richtiger Platz, richtige Farbe"), Symbol::Dot},
    {QT_TRANSLATE_NOOP("Symbols", "falscher Platz, richtige Farbe"), Symbol::Ring},
    {QT_TRANSLATE_NOOP("Symbols", "ganz falsch"), Symbol::Cross},
}};

const Meaning& meaningOf(Colour colour)
{
    // The enum's value is the row index, so the colour must lie within the table's PaletteSize + 1
    // rows.
    return Colours[static_cast<std::size_t>(colour)];
}

const Meaning& meaningOf(Verdict verdict)
{
    return Verdicts[static_cast<std::size_t>(verdict)];
}

} // namespace

QString colourName(Colour colour)
{
    // The stored name is the German source text. translate() looks it up under the same "Symbols"
    // context that marked it and returns the source itself when no translation holds it.
    return QCoreApplication::translate("Symbols", meaningOf(colour).name);
}

QString verdictName(Verdict verdict)
{
    return QCoreApplication::translate("Symbols", meaningOf(verdict).name);
}

Symbol colourSymbol(Colour colour)
{
    // Apart from None, colours and verdicts draw on different symbols, so a symbol alone tells
    // which kind it stands for.
    return meaningOf(colour).symbol;
}

Symbol verdictSymbol(Verdict verdict)
{
    return meaningOf(verdict).symbol;
}
