/*
 * Turns query rows into a rendered race card, and the card back into strings that a test can
 * compare. Both Render overloads end in one path: the query runs on the database, its records
 * become the grid's sheet, and ViewSpreadData formats that. Headers, Texts and Looks then read the
 * grid's cells, so they need a Render before them.
 */
#include "CardFixture.h"

#include "app/mdlQVCommon.h"
#include "app/mdlQVView.h"
#include "db/mdlKTAccess.h"
#include "grid/mdlQVData.h"

#include <map>

namespace qv::test {

namespace {

QString ColourName(Colour colour)
{
    static const std::map<Colour, QString> kNames = {
        {0x000000, "black"}, {0xFFFFFF, "white"}, {0xFF0000, "red"},     {0x0000FF, "blue"},
        {0x008000, "green"}, {0x808080, "grey"},  {0xFF00FF, "magenta"},
    };
    const auto known = kNames.find(ToHexRgb(colour));
    return known != kNames.end() ? known->second : QString::asprintf("#%06X", ToHexRgb(colour));
}

QString Look(const Cell& cell, const Column& column)
{
    // A multiple of the unit prints as 2U, other widths as 930twips, and a width of 0 adds no
    // word.
    const bool inUnits = column.width % gColWidthUnit == 0;
    const std::pair<bool, QString> traits[] = {
        {column.width != 0 && inUnits, QString::number(column.width / gColWidthUnit) + "U"},
        {!inUnits, QString::number(column.width) + "twips"},
        {column.hidden, "hidden"},
        {cell.type == CellType::Edit, "edit"},
        {cell.type == CellType::Integer, "integer"},
        {cell.type == CellType::Float, "float"},
        {cell.align == HAlign::Right, "right"},
        {cell.align == HAlign::Centre, "centre"},
        {cell.bold, "bold"},
        {!cell.fontName.isEmpty(), cell.fontName},
        {cell.foreColor != kBlack, ColourName(cell.foreColor)},
        {cell.backColor != kWhite, "on-" + ColourName(cell.backColor)},
    };
    // The bar is written even for a plain cell, so blanks at the end of a text can still be told
    // apart.
    QString look = cell.Text() + " |";
    for (const auto& [shown, word] : traits) {
        if (shown)
            look += ' ' + word;
    }
    return look;
}

} // namespace

CardFixture::CardFixture(Data data) : folder(data)
{
    gCurForm = this;
}

void CardFixture::Render(const Sql& query, bool hideAfter)
{
    const Database database = DBOpn(gQVDB);
    Recordset records = database.OpenRecordset(query);
    grid.SetCellsVisible(false);
    grid.SetSheet(Sheet(records));
    gReloadBetFile = true;
    ViewSpreadData(kRace, grid, records, hideAfter);
}

void CardFixture::Render(const QStringList& headers, const std::vector<std::vector<Value>>& rows)
{
    QStringList columns;
    for (const QString& header : headers)
        columns << "? AS " + QuoteName(header);

    // Two headers and two rows give two SELECTs of two placeholders each. The four values are
    // bound row by row, so each row needs one value per header, in header order.
    Sql query(QStringList(std::ssize(rows), "SELECT " + columns.join(", ")).join(" UNION ALL "));
    for (const auto& row : rows)
        query.values.insert(query.values.end(), row.begin(), row.end());
    Render(query);
}

QStringList CardFixture::Headers() const
{
    QStringList headers;
    for (int col = 1; col <= grid.Cells().MaxCols(); ++col)
        headers << grid.Cells().GetText(col, 0);
    return headers;
}

QStringList CardFixture::Texts(const QString& header) const
{
    QStringList texts;
    // Row 0 holds the captions that Headers reads, so the data starts at row 1.
    for (int row = 1; row <= grid.Cells().MaxRows(); ++row)
        texts << grid.Cells().GetText(GetColByCaption(grid.Cells(), header), row);
    return texts;
}

QStringList CardFixture::Looks(const QString& header) const
{
    return Looks(GetColByCaption(grid.Cells(), header));
}

QStringList CardFixture::Looks(int col) const
{
    QStringList looks;
    for (int row = 1; row <= grid.Cells().MaxRows(); ++row)
        looks << Look(grid.Cells().At(col, row), grid.Cells().ColumnAt(col));
    return looks;
}

} // namespace qv::test
