#include "Symbols.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>

namespace {

struct Meaning {
    TColor color;
    const char* colourName;
    Symbol colourSymbol;
    const char* verdictName;
    Symbol verdictSymbol;
};

// Every pair of symbols differs in shape, so none relies on the colour it stands on. Blue and fuchsia are never
// verdicts.
constexpr std::array<Meaning, 6> Meanings {{
    {clWhite, QT_TRANSLATE_NOOP("Symbols", "leer"), Symbol::None, QT_TRANSLATE_NOOP("Symbols", "leer"), Symbol::None},
    {clRed, QT_TRANSLATE_NOOP("Symbols", "rot"), Symbol::Triangle, QT_TRANSLATE_NOOP("Symbols", "ganz falsch"),
     Symbol::Cross},
    {clBlue, QT_TRANSLATE_NOOP("Symbols", "blau"), Symbol::Square, nullptr, Symbol::None},
    {clYellow, QT_TRANSLATE_NOOP("Symbols", "gelb"), Symbol::Diamond,
     QT_TRANSLATE_NOOP("Symbols", "falscher Platz, richtige Farbe"), Symbol::Ring},
    {clLime, QT_TRANSLATE_NOOP("Symbols", "grün"), Symbol::Plus,
     QT_TRANSLATE_NOOP("Symbols", "richtiger Platz, richtige Farbe"), Symbol::Dot},
    {clFuchsia, QT_TRANSLATE_NOOP("Symbols", "lila"), Symbol::Bar, nullptr, Symbol::None},
}};

const Meaning& meaningOf(TColor color)
{
    const auto found = std::ranges::find(Meanings, color, &Meaning::color);
    // Only the game's own colours are ever painted; anything else reads as empty.
    return found == Meanings.end() ? Meanings.front() : *found;
}

} // namespace

QString colourName(TColor color)
{
    return QCoreApplication::translate("Symbols", meaningOf(color).colourName);
}

QString verdictName(TColor verdict)
{
    const char* name = meaningOf(verdict).verdictName;
    return name ? QCoreApplication::translate("Symbols", name) : QString();
}

Symbol colourSymbol(TColor color)
{
    return meaningOf(color).colourSymbol;
}

Symbol verdictSymbol(TColor verdict)
{
    return meaningOf(verdict).verdictSymbol;
}
