#pragma once

#include <cstdint>

namespace qv {

/// A colour number as it is stored in memo tags: red in the low byte, then green, then blue.
using Colour = std::uint32_t;

constexpr Colour Rgb(unsigned red, unsigned green, unsigned blue)
{
    return red | green << 8 | blue << 16;
}

/// The same colour as 0xRRGGBB.
constexpr std::uint32_t ToHexRgb(Colour colour)
{
    return (colour & 0xFF) << 16 | (colour & 0xFF00) | (colour >> 16 & 0xFF);
}

constexpr Colour kBlack = Rgb(0, 0, 0);
constexpr Colour kWhite = Rgb(255, 255, 255);
constexpr Colour kRed = Rgb(255, 0, 0);
constexpr Colour kGreen = Rgb(0, 128, 0);
constexpr Colour kBlue = Rgb(0, 0, 255);
constexpr Colour kGrey = Rgb(128, 128, 128);

} // namespace qv
