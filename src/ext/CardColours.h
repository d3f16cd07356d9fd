#pragma once

#include "platform/spread/Sheet.h"

// The colours that the race card and the odds windows have in common.
namespace qv {

/// The colour of the bracket's cap. A number outside 1 to 8 changes nothing.
void SetBracketColor(int bracket, Cell& cell);

/// The text colour of odds: red from 0.1 to 9.9, blue from 10 to 99.9, green from 100 to 9999.9, else black.
Colour OddsColour(double odds);

} // namespace qv
