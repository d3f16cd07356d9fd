#pragma once

#include <QString>

#include <cstdint>
#include <optional>

// Numbers as text, the same in every locale.
namespace qv {

/// The number that the whole text spells, blanks about it and commas between digits allowed.
std::optional<double> ParseNumber(QStringView text);

/// As ParseNumber, but any other text, the empty one too, is a type mismatch.
double ToNumber(QStringView text);

/// ToNumber rounded half to even; a value beyond the type's range is an overflow.
std::int32_t ToInteger(QStringView text);
std::int16_t ToInteger16(QStringView text);

/// The number at the front of the text, or 0.
double LeadingNumber(QStringView text);

/// Plain decimal text of at most 15 significant digits: 85, not 85.0.
QString NumberText(double value);

/// Rounded half away from zero as the decimal text reads, so that 1.15 gives 1.2.
QString FixedText(double value, int decimals, bool thousands = false);

/// By a pattern such as "00", "##0.0" or "\\\\#,##0": "0" is a digit, "#" a digit if needed, "," asks for thousands
/// commas; other characters before and after are literal, as is any after a backslash.
QString FormatNumber(double value, QStringView pattern);

/// The same for a number held as text; a text that is no number comes back as it is.
QString FormatNumber(const QString& text, QStringView pattern);

} // namespace qv
