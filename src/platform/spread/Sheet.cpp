/*
 * Holds the cells of a grid and formats, fills and sorts them. Row 0 is the header row and is
 * there from the start, and each row has as many cells as there are columns; whatever changes the
 * size has to keep both true. Access goes through the checks in At and ColumnAt, so a wrong place
 * throws.
 */
#include "platform/spread/Sheet.h"

#include "platform/Error.h"
#include "platform/engine/Recordset.h"
#include "platform/text/Numbers.h"
#include "platform/text/Text.h"

#include <algorithm>
#include <climits>
#include <optional>
#include <utility>

namespace qv {
namespace {

void Require(int number, int first, int last, const char* what)
{
    if (number < first || number > last)
        throw Error(err::kOutOfRange, QString("表の範囲外です: %1 %2").arg(what).arg(number));
}

struct SortKey {
    int row = 0;
    QString text;
    std::optional<double> number;

    /// Numbers come before texts.
    bool operator<(const SortKey& other) const
    {
        if (number && other.number)
            return *number < *other.number;
        // With one number, that key comes first; with none, the texts decide.
        return number || other.number ? number.has_value() : text < other.text;
    }
};

} // namespace

QString Cell::Text() const
{
    // A bound number without decimals is shown just as it came.
    const bool hasFormat =
        type == CellType::Float || type == CellType::Integer || (type == CellType::Bound && decimals > 0);
    if (!hasFormat)
        return value;
    const auto number = ParseNumber(value);
    if (!number)
        return value;
    if (type == CellType::Integer)
        return FixedText(*number, 0);

    QString text = FixedText(*number, decimals, thousands);
    // The sign stays in front: -500 becomes -\500.
    if (money)
        text.insert(text.startsWith('-') ? 1 : 0, '\\'); // the yen sign of Japanese fonts
    return text;
}

Sheet::Sheet(int maxCols, int maxRows)
{
    Require(maxCols, 0, INT_MAX, "列");
    columns_.resize(maxCols);
    // The header row already exists, so SetMaxRows would not widen it. The columns must be set
    // before that call too, as new rows take their length from them.
    rows_.front().resize(maxCols);
    SetMaxRows(maxRows);
}

Sheet::Sheet(Recordset& records) : Sheet(int(records.Fields().size()), records.RecordCount())
{
    for (int col = 1; col <= MaxCols(); ++col)
        SetText(col, 0, records.Fields()[col - 1].name);
    if (MaxRows() == 0)
        return;

    records.MoveFirst();
    for (int row = 1; row <= MaxRows(); ++row, records.MoveNext()) {
        for (int col = 1; col <= MaxCols(); ++col) {
            const FieldType type = records.Fields()[col - 1].type;
            Cell& cell = At(col, row);
            cell.value = records[col - 1].Text();
            if (type == FieldType::Integer || type == FieldType::Real)
                cell.align = HAlign::Right;
        }
    }
    records.MoveFirst();
}

const Cell& Sheet::At(int col, int row) const
{
    Require(col, 1, MaxCols(), "列");
    Require(row, 0, MaxRows(), "行");
    return rows_[row][col - 1];
}

const Column& Sheet::ColumnAt(int col) const
{
    Require(col, 1, MaxCols(), "列");
    return columns_[col - 1];
}

void Sheet::InsertColumn(int col, const QString& header)
{
    // One past the last column is allowed and appends. References to cells and columns taken
    // earlier no longer hold after this.
    Require(col, 1, MaxCols() + 1, "列");
    columns_.emplace(columns_.begin() + (col - 1)); // never past the end, not even for a moment
    for (auto& cells : rows_)
        cells.emplace(cells.begin() + (col - 1));
    SetText(col, 0, header);
}

void Sheet::SetMaxRows(int rows)
{
    // One below INT_MAX, since the header row is added to the count.
    Require(rows, 0, INT_MAX - 1, "行");
    rows_.resize(rows + 1, std::vector<Cell>(columns_.size()));
}

void Sheet::Sort(int keyCol, SortOrder order)
{
    Require(keyCol, 1, MaxCols(), "列");
    std::vector<SortKey> keys;
    for (int row = 1; row <= MaxRows(); ++row) {
        const QString& value = At(keyCol, row).value;
        keys.push_back({row, value, ParseNumber(value)});
    }
    // Blank keys leave the range before it is sorted; otherwise a descending order would bring
    // them to the front.
    const auto empties =
        std::stable_partition(keys.begin(), keys.end(), [](const SortKey& key) { return !IsBlank(key.text); });
    // Swapping the operands, rather than negating the result, keeps equal rows in their old order.
    // The keys 10, abc, 9 and a blank become 9, 10, abc, blank, or descending abc, 10, 9, blank.
    std::stable_sort(keys.begin(), empties, [order](const SortKey& a, const SortKey& b) {
        return order == SortOrder::Ascending ? a < b : b < a;
    });

    std::vector<std::vector<Cell>> sorted;
    sorted.reserve(rows_.size());
    sorted.push_back(std::move(rows_.front()));
    // Each row number occurs in one key, so no row is moved from twice.
    for (const SortKey& key : keys)
        sorted.push_back(std::move(rows_[key.row]));
    rows_ = std::move(sorted);
}

} // namespace qv
