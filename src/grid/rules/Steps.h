#pragma once

#include "grid/rules/CardCell.h"

#include <functional>

// The vocabulary of the rule tables. A rule is a list of steps that run on every cell of its columns.
namespace qv::rules {

using Step = std::function<void(CardCell&)>;
using Test = std::function<bool(const CardCell&)>;

// Putting steps together

Step Sequence(std::vector<Step> steps);

/// The test is made once, before either step has changed the cell.
Step Either(Test test, Step yes, Step no);

template <typename... Steps>
Step Do(Steps... steps)
{
    return Sequence({Step(std::move(steps))...});
}

template <typename... Steps>
Step If(Test test, Steps... steps)
{
    return Either(std::move(test), Do(std::move(steps)...), Do());
}

template <typename... Steps>
Step Unless(Test test, Steps... steps)
{
    return Either(std::move(test), Do(), Do(std::move(steps)...));
}

// Tests of the cell

bool Filled(const CardCell& at); ///< Holds more than spaces.
bool Positive(const CardCell& at);
bool NotNull(const CardCell& at);
bool Empty(const CardCell& at); ///< Does not even hold a space.
Test Is(QString text);
Test IsTrimmed(QString text);
Test Between(QString first, QString last); ///< In the order of character codes.
Test From(QStringList tables);

// The column

Step Width(int units);
Step FixedWidth(int twips);
void Hidden(CardCell& at);

// The look of the cell. Number cells stand at the right unless a later step says otherwise.

void Left(CardCell& at);
void Right(CardCell& at);
void Centre(CardCell& at);
void Bold(CardCell& at);
Step Ink(Colour colour);
Step Paper(Colour colour);
void TextCell(CardCell& at);
void IntegerCell(CardCell& at);
Step FloatCell(int decimals);

/// For a field that is a number already: the cell keeps the type it was bound with.
Step Decimals(int decimals);

// The text

void Keep(CardCell& at); ///< Does nothing.
void Clear(CardCell& at);
Step Show(QString text);
Step Prefix(QString text);
Step Suffix(QString text);
Step Pattern(QString pattern); ///< As FormatText.
void SlashedDate(CardCell& at);
void WholeNumber(CardCell& at); ///< A text that is no number stays.
void Tenths(CardCell& at);      ///< A text that is no number is an Error.

/// Leaves the text for the runner's later cells, under the rule key.
void Note(CardCell& at);

// Codes. None of these touches a blank cell.

struct Word {
    QString code;
    QString text;
    std::optional<Colour> ink;
    std::optional<Colour> paper;
};

/// Shows the word of the code; `otherwise` is for a code that is not listed.
Step Words(std::vector<Word> words, Step otherwise = Clear);

/// The look-up of a code in the table "C" + subject, whose key is subject + "コード".
QString CodeQuery(const QString& subject, const QString& columns);

/// Shows what the code table holds for the code, and then runs `found`. An unknown code stays in the cell.
Step Code(const QString& subject, const QString& column, Step found = Keep);

/// The same, but an unknown code is cleared.
Step CodeOrClear(const QString& subject, const QString& column, Step found = Keep);

/// Shows the name of a racecourse whose code lies between the two.
Step Venue(QString first, QString last, QString suffix = {});

} // namespace qv::rules
