/*
 * Maps colours and verdicts to fills by indexing fixed tables with each enum's value, and sets a
 * shape's fill and symbol from them.
 */
#include "PaintColours.h"

#include "Symbols.h"

#include <array>

namespace {

// In the order of Colour and of Verdict.
constexpr std::array<TColor, PaletteSize + 1> ColourPaints {clWhite, clRed, clBlue, clYellow, clLime, clFuchsia};
constexpr std::array<Colour, 4> VerdictPaints {Colour::None, Colour::Lime, Colour::Yellow, Colour::Red};

} // namespace

TColor paintColour(Colour colour)
{
    return ColourPaints[static_cast<std::size_t>(colour)];
}

TColor paintColour(Verdict verdict)
{
    // A verdict becomes a Colour first; verdict value 1 picks Colour::Lime, which ColourPaints
    // turns into clLime.
    return paintColour(VerdictPaints[static_cast<std::size_t>(verdict)]);
}

void showColour(TShape& shape, Colour colour)
{
    shape.setFace(paintColour(colour), colourSymbol(colour));
}

void showVerdict(TShape& shape, Verdict verdict)
{
    shape.setFace(paintColour(verdict), verdictSymbol(verdict));
}
