/*
 * Reads numbers from text and writes them back without asking the locale. Reading rests on one
 * scan of the front of the text: the strict functions demand that it reaches the end, while
 * LeadingNumber takes what it finds. Writing with fixed decimals or by a pattern goes through
 * Digits, which sees only the magnitude; the sign is added after rounding.
 */
#include "platform/text/Numbers.h"

#include "platform/Error.h"
#include "platform/text/Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace qv {
namespace {

struct Scanned {
    double value;
    qsizetype length;
};

/// The number at the very front of the text.
std::optional<Scanned> Scan(QStringView text)
{
    // std::from_chars takes no plus sign, so the sign is read here. Only digits, points, exponents
    // and their signs are passed on, which keeps out "inf" and "nan". Of "1-2" it reads 1 and
    // reports a length of 1.
    const qsizetype sign = text.startsWith(u'+') || text.startsWith(u'-');
    std::string ascii;
    for (const QChar c : text.sliced(sign)) {
        const bool exponentSign = (c == u'+' || c == u'-') && !ascii.empty();
        if (!IsDigit(c) && c != u'.' && c != u'e' && c != u'E' && !exponentSign)
            break;
        ascii += c.toLatin1();
    }
    double value = 0;
    const auto [end, failure] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    // A number too large for a double fails here as well, so "1e999" counts as no number.
    if (failure != std::errc())
        return std::nullopt;
    return Scanned{text.startsWith(u'-') ? -value : value, sign + (end - ascii.data())};
}

template <typename Integer>
Integer Rounded(QStringView text)
{
    // Rounding comes before the range check: as a 16-bit integer, "32767.4" fits, but "32767.5"
    // becomes 32768 and overflows. The check must precede the cast, which is undefined for a value
    // out of range.
    const double value = std::nearbyint(ToNumber(text));
    if (value < std::numeric_limits<Integer>::min() || value > std::numeric_limits<Integer>::max())
        throw Overflow();
    return static_cast<Integer>(value);
}

QString Unescaped(QStringView literal)
{
    QString text;
    for (qsizetype i = 0; i < literal.size(); ++i)
        text += literal[i] == u'\\' && i + 1 < literal.size() ? literal[++i] : literal[i];
    return text;
}

QString Digits(double magnitude, int decimals, int wholeDigits, bool thousands)
{
    // 1.15 is stored a little below itself; the nudge lets it round as it reads.
    const double scaled = magnitude * std::pow(10.0, decimals);
    // Below 1e13 the nudge adds less than 0.04 to the scaled value, so only what lies just under a
    // half is lifted.
    const double rounded = std::round(scaled < 1e13 ? scaled * (1 + 4e-15) : scaled);
    // Below 2^53 the whole number is exact, and its digits come much quicker from an integer.
    constexpr double kExactWhole = 9'007'199'254'740'992.0;
    // The zeros in front make sure that there is a place for the point: 0.05 with two decimals and
    // one whole digit goes from "5" to "005" to "0.05".
    QString text =
        (rounded < kExactWhole ? QString::number(static_cast<qint64>(rounded)) : QString::number(rounded, 'f', 0))
            .rightJustified(wholeDigits + decimals, u'0');
    const qsizetype point = text.size() - decimals;
    if (decimals > 0)
        text.insert(point, u'.');
    // From the right, so that a comma does not shift the places still to come: 1234567 gets one at
    // 4, then at 1.
    for (qsizetype comma = point - 3; thousands && comma > 0; comma -= 3)
        text.insert(comma, u',');
    return text;
}

/// What rounds to zero has no sign.
QString Sign(double value, const QString& digits)
{
    const bool zero = std::ranges::none_of(digits, [](QChar c) { return c >= u'1' && c <= u'9'; });
    return value < 0 && !zero ? "-" : QString();
}

} // namespace

std::optional<double> ParseNumber(QStringView text)
{
    text = text.trimmed();
    // Removes all commas at once, wherever they stand among the digits, so the second call finds
    // none and the recursion ends.
    if (const qsizetype comma = text.indexOf(u','); comma > 0 && IsDigit(text[comma - 1]) && IsDigit(text.back()))
        return ParseNumber(text.toString().remove(u','));
    const auto number = Scan(text);
    return number && number->length == text.size() ? std::optional(number->value) : std::nullopt;
}

double ToNumber(QStringView text)
{
    if (const auto number = ParseNumber(text))
        return *number;
    throw TypeMismatch();
}

std::int32_t ToInteger(QStringView text)
{
    return Rounded<std::int32_t>(text);
}

std::int16_t ToInteger16(QStringView text)
{
    return Rounded<std::int16_t>(text);
}

double LeadingNumber(QStringView text)
{
    // A comma ends the scan: "1,234" gives 1 here, but 1234 in ParseNumber.
    const auto number = Scan(text.trimmed());
    return number ? number->value : 0;
}

QString NumberText(double value)
{
    char buffer[32];
    // Adding 0.0 turns a negative zero into a plain one, which would otherwise show as "-0".
    const auto end = std::to_chars(buffer, std::end(buffer), value + 0.0, std::chars_format::general, 15).ptr;
    return QString::fromLatin1(buffer, end - buffer);
}

QString FixedText(double value, int decimals, bool thousands)
{
    const QString digits = Digits(std::abs(value), decimals, 1, thousands);
    return Sign(value, digits) + digits;
}

QString FormatNumber(double value, QStringView pattern)
{
    const auto isPlace = [](QChar c) { return c == u'0' || c == u'#' || c == u',' || c == u'.'; };
    const auto begin = std::ranges::find_if(pattern, isPlace);
    const auto end = std::find_if_not(begin, pattern.end(), isPlace);
    const auto point = std::find(begin, end, u'.');

    // Only "0" counts as a place to fill, so "##0.0" gives one decimal and at least one whole
    // digit. Without a point, `point` equals `end` and there are no decimals.
    const int decimals = static_cast<int>(std::count(point, end, u'0'));
    const int wholeDigits = static_cast<int>(std::count(begin, point, u'0'));
    const QString digits = Digits(std::abs(value), decimals, wholeDigits, std::find(begin, point, u',') != point);
    // The sign goes before the literal prefix, not between it and the digits.
    return Sign(value, digits) + Unescaped({pattern.begin(), begin}) + digits + Unescaped({end, pattern.end()});
}

QString FormatNumber(const QString& text, QStringView pattern)
{
    const auto number = ParseNumber(text);
    return number ? FormatNumber(*number, pattern) : text;
}

} // namespace qv
