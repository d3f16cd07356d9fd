#pragma once

#include "platform/Colour.h"

#include <QStringList>

#include <variant>
#include <vector>

// Writing into Office Open XML workbooks. This is the folder's only header for the floors above.
namespace qv {

enum class Border { Thin, Medium };

inline const QString kTextFormat = "@";

struct CellFormat {
    QString fontName;
    double fontSize = 11;
    Colour fontColour = kBlack;
    bool bold = false;
    Colour fill = kWhite;
    QString numberFormat; ///< A format code such as "#,##0"; empty for the general format.
    bool alignRight = false;
    bool shrinkToFit = false; ///< Without it a number too wide for its column shows rounded, or as "#".

    // In black
    Border left = Border::Thin;
    Border right = Border::Thin;
    Border top = Border::Thin;
    Border bottom = Border::Thin;

    bool operator==(const CellFormat&) const = default;
};

/// A text stays a text whatever it begins with. One beyond the 32,767 characters that a cell holds is cut there.
using CellValue = std::variant<QString, double>;

struct BlockCell {
    CellValue value;
    CellFormat format;
};

struct BlockColumn {
    QString letters;
    int width = 0; ///< In characters, as Excel shows it. A column of width 0 is hidden.
    bool hidden = false;
};

/// A rectangle of cells from A1 on; every row has a cell for each column.
struct CellBlock {
    std::vector<BlockColumn> columns;
    std::vector<std::vector<BlockCell>> rows;
};

/// True while Excel or LibreOffice keeps its lock file beside the workbook.
bool IsWorkbookOpen(const QString& path);

/// Writes the block over the sheet of that name and makes that the active one; a missing sheet is added after the
/// last, a missing workbook created. The `spareSheets` are deleted, unless they hold anything or are referred to.
/// All else stays as it is. The file is replaced in one step, and is untouched after an Error.
void WriteWorksheet(const QString& path, const QString& sheetName, const CellBlock& block,
                    const QStringList& spareSheets = {});

} // namespace qv
