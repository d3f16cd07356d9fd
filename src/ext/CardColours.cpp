/*
 * Maps bracket numbers and odds to display colours through two constant tables.
 */
#include "ext/CardColours.h"

#include <iterator>

namespace qv {

void SetBracketColor(int bracket, Cell& cell)
{
    static constexpr struct {
        Colour cap;
        bool dark;
    } kBrackets[] = {
        {kWhite, false},
        {kBlack, true},
        {kRed, true},
        {kBlue, true},
        {Rgb(255, 255, 0), false},
        {kGreen, true},
        {Rgb(255, 128, 0), false},
        {Rgb(255, 128, 255), false},
    };
    if (bracket < 1 || bracket > std::ssize(kBrackets))
        return;
    cell.backColor = kBrackets[bracket - 1].cap;
    // Only a dark cap sets the text colour; on a light one the cell keeps the text colour it came
    // with.
    if (kBrackets[bracket - 1].dark)
        cell.foreColor = kWhite;
}

Colour OddsColour(double odds)
{
    static constexpr struct {
        double from, to;
        Colour colour;
    } kBands[] = {{0.1, 9.9, kRed}, {10, 99.9, kBlue}, {100, 9999.9, kGreen}};
    for (const auto& band : kBands) {
        // Both ends belong to the band, so 9.9 is red and 10 is blue; 0 matches no band and ends
        // up black.
        if (odds >= band.from && odds <= band.to)
            return band.colour;
    }
    return kBlack;
}

} // namespace qv
