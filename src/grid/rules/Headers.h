#pragma once

#include "grid/rules/CardCell.h"

namespace qv::rules {

/// Shortens the headers of a freshly bound card and inserts the companion columns. Every column is left at width 0:
/// only those that a rule widens will be seen. The link to the five-run card is for `thisWeek` alone.
std::vector<CardColumn> LayOutColumns(Sheet& sheet, bool thisWeek);

} // namespace qv::rules
