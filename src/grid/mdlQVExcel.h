#pragma once

#include <QString>

namespace qv {

class Sheet;

/// Writes the grid, as it looks, to one sheet of the workbook and shows its progress on gCurForm. A workbook that is
/// open elsewhere and any failure are reported in a message box, and leave the file as it was.
void ExportSpreadToExcel(const QString& workbookPath, const QString& sheetName, const Sheet& grid);

} // namespace qv
