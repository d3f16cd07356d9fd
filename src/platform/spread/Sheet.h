#pragma once

#include "platform/Colour.h"

#include <QString>

#include <vector>

namespace qv {

class Recordset;

enum class CellType { Bound, Edit, Float, Integer, CheckBox };
enum class HAlign { Left, Right, Centre };
enum class SortOrder { Ascending, Descending };

struct Cell {
    QString value; ///< As bound or written. A check box is ticked when it is "1".
    CellType type = CellType::Bound;
    HAlign align = HAlign::Left;

    // Float cells
    int decimals = 0;   ///< Above 0 it holds for a bound number too.
    bool money = false; ///< A yen sign in front.
    bool thousands = false;

    Colour foreColor = kBlack;
    Colour backColor = kWhite;
    bool bold = false;
    QString fontName; ///< Empty for the sheet's font.
    QString caption;  ///< What stands beside a check box.

    /// What the cell shows: a number in its cell's format, any other value as it is.
    QString Text() const;

    bool IsTicked() const { return value == u"1"; }
    void SwapColours() { std::swap(foreColor, backColor); }
};

struct Column {
    int width = 0; ///< In twips. A column of width 0 is not drawn, yet not hidden.
    bool hidden = false;

    bool IsDrawn() const { return width > 0 && !hidden; }
};

struct CellPlace {
    int col = 0;
    int row = 0;
    bool operator==(const CellPlace&) const = default;
};

/// A rectangle of cells, both corners included.
struct Block {
    CellPlace first;
    CellPlace last;
    bool operator==(const Block&) const = default;
};

/// The content of a grid, without a window. Columns and rows count from 1; row 0 holds the headers.
/// A place outside the sheet is an Error.
class Sheet {
public:
    Sheet() = default;
    Sheet(int maxCols, int maxRows);

    /// The field names as headers and a row of raw values for each record, number fields at the right.
    /// The recordset is left on its first row.
    explicit Sheet(Recordset& records);

    int MaxCols() const { return int(columns_.size()); }
    int MaxRows() const { return int(rows_.size()) - 1; }

    Cell& At(int col, int row) { return const_cast<Cell&>(std::as_const(*this).At(col, row)); }
    const Cell& At(int col, int row) const;
    Column& ColumnAt(int col) { return const_cast<Column&>(std::as_const(*this).ColumnAt(col)); }
    const Column& ColumnAt(int col) const;

    QString GetText(int col, int row) const { return At(col, row).Text(); }
    void SetText(int col, int row, const QString& text) { At(col, row).value = text; }

    /// The new, empty column gets the number `col`.
    void InsertColumn(int col, const QString& header);
    void SetMaxRows(int rows);

    /// Stable, numeric for numbers, empty cells last in both directions; colours move with their cells.
    void Sort(int keyCol, SortOrder order);

    double fontSize = 9; ///< In points, for every cell.
    /// The header row's height in lines of that size, whatever its captions; 0 for as many as its longest one takes.
    int headerLines = 0;

private:
    std::vector<Column> columns_;
    std::vector<std::vector<Cell>> rows_{1};
};

} // namespace qv
