#pragma once

#include <QString>

namespace qv {

/// Without leading and trailing spaces. Line breaks, tabs and full-width spaces stay.
QString Trim(const QString& text);

/// True for a text of spaces only, the empty one included.
bool IsBlank(QStringView text);

/// "0" to "9" alone; QChar::isDigit would take full-width digits too.
bool IsDigit(QChar c);

/// With a space for each line break, tab or other control character.
QString OnOneLine(QString text);

/// The length as a user counts it: a character outside the basic plane is one, not two.
qsizetype CharacterCount(QStringView text);

/// A form in which texts that differ only in character width or letter case are equal.
QString FoldWidthAndCase(const QString& text);

/// Fills the "@" places of a pattern such as "@@-@@" from the right, with blanks where the text is too short and
/// what is left over in front. A backslash makes the next character literal. The empty text stays empty.
QString FormatText(const QString& text, QStringView pattern);

} // namespace qv
