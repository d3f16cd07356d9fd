/*
 * Gives the display rules their access to the card: the runner's fields, remembered look-ups, and
 * notes passed between cells of one row.
 */
#include "grid/rules/CardCell.h"

#include "app/mdlQVCommon.h"
#include "db/mdlKTAccess.h"
#include "platform/text/Numbers.h"

#include <algorithm>

namespace qv::rules {

QString RuleKey(const QString& header)
{
    const qsizetype dot = header.indexOf('.');
    // Cuts at the first dot; a header that begins with a dot is returned whole.
    return dot > 0 ? header.mid(dot + 1) : header;
}

CardBuild::CardBuild(RaceKey raceKey, Sheet& sheet, Recordset& record, Database database)
    : raceKey(std::move(raceKey)), sheet(sheet), record(record), database(std::move(database))
{
}

Recordset CardBuild::LookUp(const Sql& query)
{
    // The key is the SQL text plus its values, so the same query for horse "01" and horse "02" is
    // remembered separately.
    QStringList question{query.text};
    for (const Value& value : query.values)
        question << value.Text();

    const auto known = lookUps_.constFind(question);
    return known != lookUps_.cend() ? *known : *lookUps_.insert(question, TBOpn(database, query));
}

std::optional<QString> CardBuild::LookUpText(const Sql& query)
{
    const Recordset found = LookUp(query);
    if (found.Eof())
        return std::nullopt;
    return found[0].Text();
}

void CardBuild::SetWidth(int col, int units)
{
    sheet.ColumnAt(col).width = units * gColWidthUnit;
}

void CardBuild::NextRunner()
{
    record.MoveNext();
    // Otherwise a rule could read a text noted for the previous runner.
    notes.clear();
}

CardCell::CardCell(CardBuild& card, const CardColumn& column, int row)
    : card(card), column(column), row(row), cell(card.sheet.At(column.col, row)), text(cell.value)
{
}

const Value* CardCell::Find(QStringView name) const
{
    const std::optional<int> index = card.record.FieldIndex(name);
    return index ? &card.record[*index] : nullptr;
}

QString CardCell::Identifier(const QString& name) const
{
    const std::vector<Field>& fields = card.record.Fields();
    // Compares without table names, so "馬番" also finds "T成績データ.馬番". With no match, the plain name
    // is asked of the record itself.
    const auto first = std::ranges::find(fields, name, [](const Field& field) { return RuleKey(field.name); });
    return card.record[first != fields.end() ? first->name : name].Text();
}

QString CardCell::HorseNumber() const
{
    return FormatNumber(Identifier("馬番"), u"00");
}

} // namespace qv::rules
