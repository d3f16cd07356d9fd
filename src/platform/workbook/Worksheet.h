#pragma once

#include "platform/workbook/Styles.h"

namespace qv::workbook {

/// The content of a worksheet without cells.
extern const QString kBlankWorksheet;

/// Replaces the cells and column widths that the block covers; those outside it stay.
void Overwrite(Node worksheet, const CellBlock& block, Styles& styles);

bool HasCells(Node worksheet);

/// Takes the sheet's tab out of the selection. False when it was not in it.
bool Deselect(Node sheet);

} // namespace qv::workbook
