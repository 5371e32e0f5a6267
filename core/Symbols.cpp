#include "Symbols.h"

#include <algorithm>
#include <array>

namespace {

struct Meaning {
    TColor color;
    const char16_t* colourName;
    Symbol colourSymbol;
    const char16_t* verdictName;
    Symbol verdictSymbol;
};

// Every pair of symbols differs in shape, so none relies on the colour it stands on.
constexpr std::array<Meaning, 6> Meanings {{
    {clWhite, u"leer", Symbol::None, u"leer", Symbol::None},
    {clRed, u"rot", Symbol::Triangle, u"ganz falsch", Symbol::Cross},
    {clBlue, u"blau", Symbol::Square, u"", Symbol::None},
    {clYellow, u"gelb", Symbol::Diamond, u"falscher Platz, richtige Farbe", Symbol::Ring},
    {clLime, u"grün", Symbol::Plus, u"richtiger Platz, richtige Farbe", Symbol::Dot},
    {clFuchsia, u"lila", Symbol::Bar, u"", Symbol::None},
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
    return QString::fromUtf16(meaningOf(color).colourName);
}

QString verdictName(TColor verdict)
{
    return QString::fromUtf16(meaningOf(verdict).verdictName);
}

Symbol colourSymbol(TColor color)
{
    return meaningOf(color).colourSymbol;
}

Symbol verdictSymbol(TColor verdict)
{
    return meaningOf(verdict).verdictSymbol;
}
