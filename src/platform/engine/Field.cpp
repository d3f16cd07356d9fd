/*
 * Converts values between the form a field stores and the form people read. Declare sets the type
 * and size that Stored and Shown go by, so it has to run before them. Null passes through Stored
 * unchanged, whatever the type.
 */
#include "platform/engine/Field.h"

#include "platform/engine/Errors.h"
#include "platform/text/Dates.h"
#include "platform/text/Text.h"

#include <cmath>

namespace qv {
namespace {

// The first word found in a declaration decides, much as it decides SQLite's affinity.
constexpr std::pair<QStringView, FieldType> kTypeWords[] = {
    {u"TEXT", FieldType::Text},     {u"INT", FieldType::Integer},  {u"REAL", FieldType::Real},
    {u"FLOA", FieldType::Real},     {u"DOUB", FieldType::Real},    {u"NUM", FieldType::Real},
    {u"DEC", FieldType::Real},      {u"BOOL", FieldType::Boolean}, {u"DATE", FieldType::DateTime},
    {u"TIME", FieldType::DateTime},
};

// "VARCHAR(8)" contains none of the words and becomes Text, as does an empty declaration, which is
// what a computed column has.
FieldType TypeOf(const QString& declaration)
{
    for (const auto& [word, type] : kTypeWords) {
        if (declaration.contains(word, Qt::CaseInsensitive))
            return type;
    }
    return FieldType::Text;
}

Value WholeNumber(const Value& value)
{
    if (std::holds_alternative<qint64>(value.Raw()))
        return value;
    constexpr double kLargestExact = 0x1p53;
    const double rounded = std::nearbyint(value.Number());
    // Beyond 2^53 a double no longer holds every whole number. The test is negated so that NaN,
    // for which every comparison is false, is refused too.
    if (!(std::abs(rounded) <= kLargestExact))
        throw Error(err::kOverflow, "オーバーフローしました。: " + value.Text());
    return static_cast<qint64>(rounded);
}

bool IsYes(const Value& value)
{
    const QString word = value.Text().toLower();
    // The two words decide before the number does, in any case of letters; otherwise -1 is yes and
    // 0 is no.
    return word == u"true" || (word != u"false" && value.Number() != 0);
}

} // namespace

void Field::Declare(const QString& declaration)
{
    type = TypeOf(declaration);
    // "VARCHAR(8)" is cut to "8)" and then to "8". What toInt cannot read gives 0, which sets no
    // limit; "DECIMAL(8)" is Real and keeps 0.
    if (type == FieldType::Text && declaration.contains(u'('))
        size = declaration.section(u'(', 1).section(u')', 0, 0).toInt();
}

Value Field::Stored(const Value& value) const
{
    if (value.IsNull())
        return value;
    switch (type) {
    case FieldType::Integer:
        return WholeNumber(value);
    case FieldType::Real:
        return value.Number();
    case FieldType::Boolean:
        return IsYes(value) ? 1 : 0;
    case FieldType::DateTime:
        return ToDateTime(value.Text()).toString(u"yyyy-MM-dd HH:mm:ss");
    case FieldType::Text:
        break;
    }
    if (size > 0 && CharacterCount(value.Text()) > size)
        throw Error(err::kTooLong, "フィールドに対して値が長すぎます。: " + name);
    return value.Text();
}

QString Field::Shown(const Value& value) const
{
    const QString text = value.Text();
    if (const auto* number = std::get_if<qint64>(&value.Raw()); number && type == FieldType::Boolean)
        return *number != 0 ? "True" : "False";
    if (type == FieldType::DateTime) {
        // Midnight counts as a date without a time: "2019-12-08 00:00:00" is shown as
        // "2019/12/08". Text that is no ISO date is shown unchanged.
        if (const QDateTime moment = QDateTime::fromString(text, Qt::ISODate); moment.isValid())
            return moment.toString(moment.time() == QTime(0, 0) ? u"yyyy/MM/dd" : u"yyyy/MM/dd HH:mm:ss");
    }
    return text;
}

} // namespace qv
