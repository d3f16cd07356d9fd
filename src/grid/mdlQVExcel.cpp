#include "grid/mdlQVExcel.h"

#include "app/mdlQVView.h"
#include "db/Racing.h"
#include "platform/Error.h"
#include "platform/forms/Application.h"
#include "platform/forms/Look.h"
#include "platform/forms/MsgBox.h"
#include "platform/os/Files.h"
#include "platform/spread/Sheet.h"
#include "platform/text/Numbers.h"
#include "platform/workbook/Workbook.h"

#include <QRegularExpression>

#include <algorithm>

namespace qv {
namespace {

constexpr Colour kHeaderFill = Rgb(192, 192, 192);
constexpr int kTwipsPerCharacter = 120;
constexpr int kExactDigits = 15;

/// The sheets that Excel puts into a new workbook.
const QStringList kDefaultSheets = {"Sheet1", "Sheet2", "Sheet3"};

/// Outside edit cells a decimal number arrives as a number, as if it were typed. What Excel would only guess at stays
/// a text: the result "1-2" is no date, and the key "06195e11" has no exponent.
CellValue ValueOf(const Cell& cell)
{
    static const QRegularExpression decimal(R"(^ *[+-]?(\d+|\d{1,3}(,\d{3})+)(\.\d+)? *\z)");
    const QString text = cell.Text();
    QString number = text;
    if (cell.money)
        number.remove('\\').remove(u'¥');

    const bool isNumber = cell.type != CellType::Edit && decimal.match(number).hasMatch() &&
                          std::ranges::count_if(number, [](QChar c) { return c.isDigit(); }) <= kExactDigits;
    return isNumber ? CellValue(ToNumber(number)) : text;
}

/// A format keeps what a bare number would lose: the yen sign and commas of an amount, and the zeros in front of a
/// string of digits, each of which is a race in the past finishes "000807".
QString NumberFormatOf(const Cell& cell)
{
    static const QRegularExpression zerosInFront(R"(^0\d+\z)");
    if (cell.type == CellType::Edit)
        return kTextFormat;
    if (const QString text = cell.Text(); text.size() <= kExactDigits && text.contains(zerosInFront))
        return QString(text.size(), '0');
    if (cell.type != CellType::Float || !(cell.money || cell.thousands))
        return {};
    return QString(cell.money ? "\"¥\"" : "") + (cell.thousands ? "#,##0" : "0") +
           (cell.decimals > 0 ? '.' + QString(cell.decimals, '0') : QString());
}

BlockCell CellOf(const Sheet& grid, int col, int row)
{
    const Cell& cell = grid.At(col, row);
    const CellValue value = ValueOf(cell);
    const auto border = [](bool outer) { return outer ? Border::Medium : Border::Thin; };
    const CellFormat format{.fontName = cell.fontName.isEmpty() ? kProportionalFont : cell.fontName,
                            .fontSize = grid.fontSize,
                            .fontColour = cell.foreColor,
                            .bold = cell.bold,
                            .fill = row == 0 ? kHeaderFill : cell.backColor,
                            .numberFormat = NumberFormatOf(cell),
                            .alignRight = cell.type == CellType::Edit && cell.align == HAlign::Right,
                            .shrinkToFit = std::holds_alternative<double>(value),
                            .left = border(col == 1),
                            .right = border(col == grid.MaxCols()),
                            .top = border(row == 0),
                            .bottom = border(row == grid.MaxRows())};
    return {value, format};
}

CellBlock BlockOf(const Sheet& grid, CardForm& form)
{
    CellBlock block;
    for (int col = 1; col <= grid.MaxCols(); ++col) {
        const Column& column = grid.ColumnAt(col);
        block.columns.push_back({GetColumnLetters(col), column.width / kTwipsPerCharacter, column.hidden});
    }

    form.StartProgress((grid.MaxRows() + 1) * grid.MaxCols());
    form.ShowProgress(true);
    for (int row = 0; row <= grid.MaxRows(); ++row) {
        std::vector<BlockCell>& cells = block.rows.emplace_back();
        for (int col = 1; col <= grid.MaxCols(); ++col) {
            cells.push_back(CellOf(grid, col, row));
            form.StepProgress();
        }
    }
    return block;
}

} // namespace

void ExportSpreadToExcel(const QString& workbookPath, const QString& sheetName, const Sheet& grid)
{
    const QString path = NativePath(workbookPath);
    if (IsWorkbookOpen(path)) {
        MsgBox("現在EXCELが起動しています。EXCELを終了してから再度処理を行って下さい。", MsgIcon::Exclamation,
               "起動確認");
        return;
    }

    try {
        CardForm& form = *gCurForm;
        const Working working(form, "EXCEL出力中です。しばらくお待ちください");
        DoEvents(); // the status text is on screen, however long the workbook takes to read
        WriteWorksheet(path, sheetName, BlockOf(grid, form), kDefaultSheets);
    } catch (const std::exception& failure) {
        MsgBox("NG !!! - MAKE\n" + AsError(failure).Description());
    }
}

} // namespace qv
