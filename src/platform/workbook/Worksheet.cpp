/*
 * Replaces the cells from A1 to the far corner of a block in a worksheet's tree and keeps the
 * cells outside it. Overwrite sets the columns, then WriteCells numbers the rows, clears the
 * rectangle and inserts the new cells in front of those that remain, asking Styles for the number
 * of each format. HasCells and Deselect serve the handling of other sheets. All of them work on
 * the caller's tree, which the caller has to store.
 */
#include "platform/workbook/Worksheet.h"

#include "platform/workbook/Archive.h"

#include <QLocale>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <map>

namespace qv::workbook {
namespace {

// Excel calls a file damaged that goes beyond these.
constexpr int kMaxRows = 1'048'576;
constexpr int kMaxColumns = 16'384;
constexpr int kMaxColumnWidth = 255;
constexpr qsizetype kMaxTextLength = 32'767;

/// The stored width includes the cell's margins: 5 pixels, of the 8 that a digit of the standard font takes.
constexpr double kColumnMargins = 0.625;

/// The column of a cell, which may leave out its reference when it follows the `previous` one directly.
int ColumnOf(Node cell, int row, int previous)
{
    static const QRegularExpression form("^([A-Z]{1,3})([0-9]+)$");
    const QString reference = Get(cell, "r");
    int column = previous + 1;
    if (!reference.isEmpty()) {
        const QRegularExpressionMatch match = form.match(reference);
        // A reference of another form captures nothing and reads as row 0, which no row has, so it
        // ends here too.
        if (match.capturedView(2).toInt() != row)
            throw Unreadable(reference);
        column = 0;
        // Letters count as digits from 1 to 26: "AB" is 1 * 26 + 2 = 28.
        for (const QChar letter : match.capturedView(1))
            column = column * 26 + (letter.unicode() - 'A' + 1);
    }
    // Columns must rise within a row, so a repeated or misplaced cell is an Error.
    if (column <= previous || column > kMaxColumns)
        throw Unreadable(reference);
    return column;
}

/// The rows by their numbers, which those that left it out are given.
std::map<int, Node> NumberedRows(Node sheetData)
{
    std::map<int, Node> rows;
    int previous = 0;
    for (const Node row : Children(sheetData, "row")) {
        // A row without a number after row 3 is row 4. A number that cannot be read becomes 0 and
        // fails the check below.
        const int number = row.attribute("r") ? Get(row, "r").toInt() : previous + 1;
        if (number <= previous || number > kMaxRows)
            throw Unreadable("row " + Get(row, "r"));
        // Rows inserted later would shift a number that is only implied, so it is written out.
        Set(row, "r", number);
        rows[previous = number] = row;
    }
    return rows;
}

void ClearCells(const std::map<int, Node>& rows, const CellBlock& block)
{
    // Only the first cell of a filled-down formula spells it out. When that one goes, the others keep their values.
    QSet<QString> lostFormulas;
    // The map gives the rows in ascending order, so the cell that spells out a formula is met
    // before the cells below it that share it.
    for (const auto& [number, row] : rows) {
        int column = 0;
        for (const Node cell : Children(row, "c")) {
            column = ColumnOf(cell, number, column);
            const Node formula = Child(cell, "f");
            if (number <= std::ssize(block.rows) && column <= std::ssize(block.columns)) {
                // The cell with both attributes is the one that holds the shared formula's text
                // and range.
                if (formula.attribute("si") && formula.attribute("ref"))
                    lostFormulas << Get(formula, "si");
                Remove(cell);
            } else if (lostFormulas.contains(Get(formula, "si"))) {
                Remove(formula);
            }
        }
    }
}

void WriteText(Node cell, QString text)
{
    text.replace("\r\n", "\n");
    // If the cut would fall between the two halves of a surrogate pair, it moves one unit forward,
    // to 32,766, so that no half is left behind.
    if (text.size() > kMaxTextLength)
        text.truncate(text[kMaxTextLength].isLowSurrogate() ? kMaxTextLength - 1 : kMaxTextLength);
    // The text stands in the cell itself, so no table of shared strings has to be kept up to date.
    // Without "preserve", blanks at its ends could be lost.
    Set(cell, "t", "inlineStr");
    Append(Append(cell, "is"), "t", {{"xml:space", "preserve"}}).text() = Escaped(text).toUtf8().constData();
}

/// Such a text would turn into a formula once the user edits its cell, unless that is marked as quoted.
bool LooksLikeFormula(const QString& text)
{
    return !text.isEmpty() && QStringView(u"=+-@").contains(text.front());
}

void WriteCell(Node cell, const BlockCell& content, Styles& styles)
{
    const auto* text = std::get_if<QString>(&content.value);
    // A cell in the text format stays a text when edited, so it needs no mark.
    const bool quoted = text && LooksLikeFormula(*text) && content.format.numberFormat != kTextFormat;
    // The format is set even for an empty text, which leaves a formatted cell without a value.
    Set(cell, "s", styles.Number(content.format, quoted));
    if (!text)
        Append(cell, "v").text() =
            QByteArray::number(std::get<double>(content.value), 'g', QLocale::FloatingPointShortest).constData();
    else if (!text->isEmpty())
        WriteText(cell, *text);
}

void WriteCells(Node sheetData, const CellBlock& block, Styles& styles)
{
    const std::map<int, Node> rows = NumberedRows(sheetData);
    ClearCells(rows, block);

    int number = 0;
    for (const std::vector<BlockCell>& cells : block.rows) {
        const QString digits = QString::number(++number);
        // Finds this row or the next higher one. With rows 2 and 7 present, a new row 4 goes in
        // front of 7, which keeps the ascending order that NumberedRows demands.
        const auto next = rows.lower_bound(number);
        Node row = next == rows.end() ? Node() : next->second;
        if (!rows.contains(number))
            row = Insert(sheetData, row, "row", {{"r", digits}});
        // This optional hint names the columns in use and may no longer be true.
        row.remove_attribute("spans");

        // After clearing, the cells left in the row lie to the right of the block. Inserting in
        // front of the first keeps the columns rising, and a kept cell without a reference still
        // follows the same column as before.
        const Node firstKept = row.first_child();
        // A row with fewer cells than there are columns makes at() throw.
        for (size_t at = 0; at < block.columns.size(); ++at)
            WriteCell(Insert(row, firstKept, "c", {{"r", block.columns[at].letters + digits}}), cells.at(at), styles);
    }
}

void WriteColumns(Node list, const std::vector<BlockColumn>& columns)
{
    const int count = int(columns.size());
    // Frees the block's columns from older ranges. For three columns, a range 1–2 goes, 2–5
    // becomes 4–5, and 6–8 stays.
    for (const Node range : Children(list, "col")) {
        if (range.attribute("max").as_int() <= count)
            Remove(range);
        else if (range.attribute("min").as_int() <= count)
            Set(range, "min", count + 1);
    }

    const Node firstKept = list.first_child();
    int number = 0;
    for (const BlockColumn& column : columns) {
        const QString digits = QString::number(++number);
        // A width of 10 is stored as 10.625; zero or less is stored as 0 and hidden below.
        const double width = column.width > 0 ? std::min(column.width, kMaxColumnWidth) + kColumnMargins : 0;
        const Node range =
            Insert(list, firstKept, "col",
                   {{"min", digits}, {"max", digits}, {"width", QString::number(width)}, {"customWidth", "1"}});
        if (column.hidden || column.width <= 0)
            Set(range, "hidden", 1);
    }
}

} // namespace

const QString kBlankWorksheet = R"(<sheetViews><sheetView workbookViewId="0"/></sheetViews><sheetData/>)";

void Overwrite(Node worksheet, const CellBlock& block, Styles& styles)
{
    const Node sheetData = Child(worksheet, "sheetData");
    if (!sheetData)
        throw Unreadable("sheetData");

    // The used range is an optional hint, and would be wrong from here on.
    Remove(Child(worksheet, "dimension"));
    // The schema wants "cols" after the elements named here and before the cells.
    WriteColumns(Ensure(worksheet, "cols", {"sheetPr", "sheetViews", "sheetFormatPr"}), block.columns);
    WriteCells(sheetData, block, styles);
}

bool HasCells(Node worksheet)
{
    // A row that only carries a height or a format does not count, but a cell without a value
    // does.
    return std::ranges::any_of(Children(Child(worksheet, "sheetData"), "row"),
                               [](Node row) { return !Child(row, "c").empty(); });
}

bool Deselect(Node sheet)
{
    bool wasSelected = false;
    for (Node view : Children(Child(sheet, "sheetViews"), "sheetView")) {
        // A mark that says false is left alone, so the result is true only if the tree has changed
        // and needs storing.
        if (view.attribute("tabSelected").as_bool())
            wasSelected = view.remove_attribute("tabSelected");
    }
    return wasSelected;
}

} // namespace qv::workbook
