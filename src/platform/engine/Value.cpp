/*
 * Reads a stored value as text or as a number by testing the variant's alternatives in turn; NULL,
 * the one left over, gives empty text but throws as a number.
 */
#include "platform/engine/Value.h"

#include "platform/Error.h"
#include "platform/text/Numbers.h"

namespace qv {

QString Value::Text() const
{
    if (const auto* text = std::get_if<QString>(&data_))
        return *text;
    if (const auto* whole = std::get_if<qint64>(&data_))
        return QString::number(*whole);
    if (const auto* real = std::get_if<double>(&data_))
        return NumberText(*real);
    return {};
}

double Value::Number() const
{
    if (const auto* real = std::get_if<double>(&data_))
        return *real;
    // Beyond 2^53 a double cannot hold every whole number, so a large one may come out rounded.
    if (const auto* whole = std::get_if<qint64>(&data_))
        return static_cast<double>(*whole);
    if (const auto* text = std::get_if<QString>(&data_))
        return ToNumber(*text);
    throw Error(err::kInvalidNull, "Null の使い方が不正です。");
}

Value NullIfEmpty(const QString& text)
{
    return text.isEmpty() ? Value() : Value(text);
}

} // namespace qv
