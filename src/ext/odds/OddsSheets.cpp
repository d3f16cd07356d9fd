/*
 * Lays the odds of an OddsBook out as sheets, without changing the book or the picks. Each of the
 * three public functions starts from a sheet that has its rows but no columns, appends the columns
 * with AddColumn and fills the body through OddsCell. Row 0 holds the headings and the runners,
 * brackets or horses start at row 1. OddsCell is where a combination's text is put together, so
 * its form must match the keys of the book and of the picks.
 */
#include "ext/odds/OddsSheets.h"

#include "ext/CardColours.h"
#include "platform/text/Numbers.h"

#include <algorithm>
#include <set>

namespace qv {
namespace {

constexpr int kNumberWidth = 450;
constexpr int kNameWidth = 1725;
constexpr int kPoolNameWidth = 615;
constexpr Colour kNoBet = Rgb(224, 224, 224);

/// Appends a column and gives its number.
int AddColumn(Sheet& sheet, const QString& header, int width)
{
    // Columns count from 1, so the first call on a sheet without columns returns 1.
    const int col = sheet.MaxCols() + 1;
    sheet.InsertColumn(col, header);
    sheet.ColumnAt(col).width = width;
    return col;
}

Cell NumberCell(const QString& number, int bracket)
{
    // The detour through toInt drops leading zeros: "05" is shown as 5.
    Cell cell{.value = QString::number(number.toInt()), .align = HAlign::Centre, .bold = true};
    SetBracketColor(bracket, cell);
    return cell;
}

// The horses come by value because they may be sorted here. In an unordered pool {"05", "03"}
// becomes "0305", so both halves of a table find the same odds; in an ordered pool it stays
// "0503". The sort compares text, which agrees with the numbers only while they have equally many
// digits.
Cell OddsCell(const OddsBook& book, const PickedBets& picks, Pool pool, QStringList horses)
{
    const PoolFacts& facts = FactsOf(pool);
    if (!facts.ordered)
        horses.sort();
    const QString combination = horses.join(QString());

    Cell cell{.align = HAlign::Right};
    // A pool or a combination without odds leaves the cell empty.
    if (const auto all = book.odds.find(pool); all != book.odds.end() && all->second.contains(combination)) {
        const Odds odds = all->second.value(combination);
        cell.value = FixedText(odds.low, 1);
        // The colour follows the figure as it is shown, and in a range the lower end alone, since
        // the upper end is appended afterwards.
        cell.foreColor = OddsColour(ToNumber(cell.value));
        if (odds.high > 0)
            cell.value += '-' + FixedText(odds.high, 1);
    }
    // This stands outside the lookup, so a picked bet is marked even while it has no odds. It
    // comes after the odds colour is set, so that the swap includes it.
    if (facts.picked && picks.Contains(*facts.picked, combination))
        cell.SwapColours();
    return cell;
}

} // namespace

Sheet WinPlaceList(const OddsBook& book, const PickedBets& picks)
{
    Sheet sheet(0, static_cast<int>(book.runners.size()));
    const int bracketCol = AddColumn(sheet, "枠番", kNumberWidth);
    const int numberCol = AddColumn(sheet, "馬番", kNumberWidth);
    const int nameCol = AddColumn(sheet, "馬名", kNameWidth);
    const int winCol = AddColumn(sheet, FactsOf(Pool::Win).name, FactsOf(Pool::Win).width);
    const int placeCol = AddColumn(sheet, FactsOf(Pool::Place).name, FactsOf(Pool::Place).width);

    for (int row = 1; const auto& runner : book.runners) {
        // Bracket 0 means that none is known, and the cell stays empty.
        if (runner.bracket > 0)
            sheet.At(bracketCol, row) = NumberCell(QString::number(runner.bracket), runner.bracket);
        sheet.At(numberCol, row) = NumberCell(runner.number, 0);
        sheet.SetText(nameCol, row, runner.name);
        sheet.At(winCol, row) = OddsCell(book, picks, Pool::Win, {runner.number});
        sheet.At(placeCol, row) = OddsCell(book, picks, Pool::Place, {runner.number});
        ++row;
    }
    return sheet;
}

Sheet BracketTable(const OddsBook& book, const PickedBets& picks)
{
    // The set gives each bracket once and in ascending order, for the rows as well as the columns.
    std::set<int> brackets;
    for (const auto& runner : book.runners)
        brackets.insert(runner.bracket);
    brackets.erase(0);

    Sheet sheet(0, static_cast<int>(brackets.size()));
    AddColumn(sheet, FactsOf(Pool::Bracket).name, kNumberWidth);
    for (const int across : brackets) {
        const int col = AddColumn(sheet, {}, FactsOf(Pool::Bracket).width);
        // One cell heads both the column and the matching row. Column 1 holds the row headings, so
        // the bracket in column 2 belongs to row 1, hence col - 1.
        sheet.At(col, 0) = sheet.At(1, col - 1) = NumberCell(QString::number(across), across);
        for (int row = 1; const int down : brackets) {
            // A bracket can be paired with itself only if it has two runners or more; otherwise
            // the cell is greyed.
            const bool alone = down == across && std::ranges::count(book.runners, down, &OddsBook::Runner::bracket) < 2;
            const QStringList pair{QString::number(down), QString::number(across)};
            sheet.At(col, row++) = alone ? Cell{.backColor = kNoBet} : OddsCell(book, picks, Pool::Bracket, pair);
        }
    }
    return sheet;
}

// `pools` must not be empty. In a pool of two horses `first` is empty and adds nothing to the
// text: {"", "03", "05"} joins to "0305".
Sheet HorseTable(const OddsBook& book, const PickedBets& picks, const std::vector<Pool>& pools, const QString& first)
{
    std::vector<OddsBook::Runner> horses = book.runners;
    // The first horse is already part of every combination, so it gets neither a row nor a column.
    std::erase_if(horses, [&](const auto& runner) { return runner.number == first; });

    Sheet sheet(0, static_cast<int>(horses.size() * pools.size()));
    const int numberCol = AddColumn(sheet, "馬番", kNumberWidth);
    const int nameCol = AddColumn(sheet, "馬名", kNameWidth);
    // For a single pool the column is hidden by its width, not left out, so that the head keeps
    // its kHorseTableHeadCols columns.
    const int poolCol = AddColumn(sheet, "式別", pools.size() > 1 ? kPoolNameWidth : 0);
    for (const auto& horse : horses)
        sheet.At(AddColumn(sheet, {}, FactsOf(pools.back()).width), 0) = NumberCell(horse.number, horse.bracket);

    for (int row = 1; const auto& down : horses) {
        sheet.SetText(nameCol, row, down.name);
        // The name is set once, in the first of a horse's rows, while the number is repeated for
        // each pool. With 17 horses and 2 pools this fills 34 rows.
        for (const Pool pool : pools) {
            sheet.At(numberCol, row) = NumberCell(down.number, down.bracket);
            sheet.SetText(poolCol, row, FactsOf(pool).name);
            for (int col = poolCol + 1; const auto& across : horses) {
                // Both loops walk the same vector by reference, so equal addresses mean the same
                // horse.
                sheet.At(col++, row) = &across == &down
                                           ? Cell{.backColor = kNoBet}
                                           : OddsCell(book, picks, pool, {first, down.number, across.number});
            }
            ++row;
        }
    }
    return sheet;
}

} // namespace qv
