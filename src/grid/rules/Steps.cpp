/*
 * Builds the small functions that the rule tables are put together from. A factory such as Width
 * or Words captures its arguments once, when a table is made, and the step it returns then runs on
 * one cell after another. Steps pass their work on through the cell's text and look, so their
 * order in a rule matters: a test sees what earlier steps left. Through the card a step also
 * reaches its column, the notes and the database.
 */
#include "grid/rules/Steps.h"

#include "platform/text/Dates.h"
#include "platform/text/Numbers.h"
#include "platform/text/Text.h"

#include <algorithm>
#include <cmath>

namespace qv::rules {

namespace {

// The query text is made once, with the rule, and only the code changes from cell to cell. Blank
// cells are not looked up and run neither step.
Step LookUpCode(const QString& subject, const QString& column, Step found, Step otherwise)
{
    return If(Filled, [=, query = CodeQuery(subject, column)](CardCell& at) {
        const std::optional<QString> name = at.card.LookUpText({query, {at.text}});
        if (!name)
            return otherwise(at);
        // The name replaces the code before `found` runs, so that step sees the name.
        at.text = *name;
        found(at);
    });
}

} // namespace

Step Sequence(std::vector<Step> steps)
{
    // A single step is returned unwrapped. An empty list gives a step that does nothing, which If
    // and Unless rely on for their other branch.
    if (steps.size() == 1)
        return steps.front();
    return [steps = std::move(steps)](CardCell& at) {
        for (const Step& step : steps)
            step(at);
    };
}

Step Either(Test test, Step yes, Step no)
{
    return [=](CardCell& at) { (test(at) ? yes : no)(at); };
}

bool Filled(const CardCell& at)
{
    return !IsBlank(at.text);
}

// A text that is no number counts as 0, so it is not positive and raises no Error.
bool Positive(const CardCell& at)
{
    return ParseNumber(at.text).value_or(0) > 0;
}

// This looks at the stored value, so steps that have already changed the text do not sway it.
bool NotNull(const CardCell& at)
{
    return !at.Stored().IsNull();
}

bool Empty(const CardCell& at)
{
    return at.text.isEmpty();
}

Test Is(QString text)
{
    return [=](const CardCell& at) { return at.text == text; };
}

Test IsTrimmed(QString text)
{
    return [=](const CardCell& at) { return Trim(at.text) == text; };
}

// Whole texts are compared, not numbers: "9" is outside "01" to "10", because it sorts after "10".
Test Between(QString first, QString last)
{
    return [=](const CardCell& at) { return at.text >= first && at.text <= last; };
}

Test From(QStringList tables)
{
    return [=](const CardCell& at) { return tables.contains(at.SourceTable()); };
}

// The width belongs to the column though a cell sets it, so one cell that passes a rule's test is
// enough to open a column left at 0.
Step Width(int units)
{
    return [=](CardCell& at) { at.card.SetWidth(at.column.col, units); };
}

Step FixedWidth(int twips)
{
    return [=](CardCell& at) { at.card.sheet.ColumnAt(at.column.col).width = twips; };
}

void Hidden(CardCell& at)
{
    at.card.sheet.ColumnAt(at.column.col).hidden = true;
}

void Left(CardCell& at)
{
    at.cell.align = HAlign::Left;
}

void Right(CardCell& at)
{
    at.cell.align = HAlign::Right;
}

void Centre(CardCell& at)
{
    at.cell.align = HAlign::Centre;
}

void Bold(CardCell& at)
{
    at.cell.bold = true;
}

Step Ink(Colour colour)
{
    return [=](CardCell& at) { at.cell.foreColor = colour; };
}

Step Paper(Colour colour)
{
    return [=](CardCell& at) { at.cell.backColor = colour; };
}

void TextCell(CardCell& at)
{
    at.cell.type = CellType::Edit;
}

void IntegerCell(CardCell& at)
{
    at.cell.type = CellType::Integer;
    Right(at);
}

Step FloatCell(int decimals)
{
    return [=](CardCell& at) {
        at.cell.type = CellType::Float;
        at.cell.decimals = decimals;
        Right(at);
    };
}

Step Decimals(int decimals)
{
    return [=](CardCell& at) { at.cell.decimals = decimals; };
}

void Keep(CardCell&) {}

void Clear(CardCell& at)
{
    at.text.clear();
}

Step Show(QString text)
{
    return [=](CardCell& at) { at.text = text; };
}

Step Prefix(QString text)
{
    return [=](CardCell& at) { at.text.prepend(text); };
}

Step Suffix(QString text)
{
    return [=](CardCell& at) { at.text += text; };
}

Step Pattern(QString pattern)
{
    return [=](CardCell& at) { at.text = FormatText(at.text, pattern); };
}

void SlashedDate(CardCell& at)
{
    if (!at.text.contains('/'))
        at.text = ShownDate(at.text);
}

void WholeNumber(CardCell& at)
{
    // In the default rounding mode halves go to the even neighbour: "2.5" becomes "2" and "3.5"
    // becomes "4". Leading zeros go too, so "07" becomes "7".
    if (const std::optional<double> number = ParseNumber(at.text))
        at.text = NumberText(std::nearbyint(*number));
}

void Tenths(CardCell& at)
{
    at.text = NumberText(ToNumber(at.text) / 10);
}

void Note(CardCell& at)
{
    at.card.notes.insert(at.column.key, at.text);
}

Step Words(std::vector<Word> words, Step otherwise)
{
    return If(Filled, [=](CardCell& at) {
        // The code must match exactly, spaces included, and the first of two equal codes wins.
        const auto word = std::ranges::find(words, at.text, &Word::code);
        if (word == words.end())
            return otherwise(at);
        at.text = word->text;
        // A word without a colour keeps the one that the cell has, so an earlier Ink or Paper
        // still holds.
        at.cell.foreColor = word->ink.value_or(at.cell.foreColor);
        at.cell.backColor = word->paper.value_or(at.cell.backColor);
    });
}

QString CodeQuery(const QString& subject, const QString& columns)
{
    // Subject and columns become part of the query text, while the code is bound to the question
    // mark. For 場 and 場 the result is "SELECT 場 FROM C場 WHERE 場コード = ?".
    return QString("SELECT %2 FROM C%1 WHERE %1コード = ?").arg(subject, columns);
}

Step Code(const QString& subject, const QString& column, Step found)
{
    return LookUpCode(subject, column, std::move(found), Keep);
}

Step CodeOrClear(const QString& subject, const QString& column, Step found)
{
    return LookUpCode(subject, column, std::move(found), Clear);
}

Step Venue(QString first, QString last, QString suffix)
{
    return [=, query = CodeQuery("場", "場")](CardCell& at) {
        const QString code = Trim(at.text);
        // The bounds are compared as texts, so they need the same number of digits as the codes.
        // With "01" and "10", " 05" is looked up as "05", while "11" or a blank cell leaves the
        // text as it was, spaces included.
        if (code < first || code > last)
            return;
        if (const std::optional<QString> name = at.card.LookUpText({query, {code}}))
            at.text = *name + suffix;
    };
}

} // namespace qv::rules
