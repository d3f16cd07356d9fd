#pragma once

#include <QStringList>

#include <functional>

namespace qv {

/// Condensed further than to this part of its width, a text can no longer be read.
constexpr double kNarrowestText = 2.0 / 3;
/// A caption that shows only a part of itself is condensed no further, so that what it keeps reads well.
constexpr double kNarrowestPart = 3.0 / 4;

/// Breaks a caption into the lines that read best in that room, `maxLines` at most (0 for as many as it takes):
/// between words where it can, and with its lines left a little too wide, to be condensed all by one factor, rather
/// than a word torn. `forms` are the caption and its shorter forms, in the order in which they are tried: the first
/// that can be read whole is taken, the caption itself condensed to kNarrowestText at most and a shorter form to
/// kNarrowestPart; where none can, the last loses its end. No line is condensed further, unless it is a single
/// character. Where two characters of the font's full width could not be read side by side, a caption stands one
/// character a line.
QStringList BreakCaption(const QStringList& forms, double room, int maxLines,
                         const std::function<double(QChar)>& widthOf);

/// Whether a character is a part of the one before it, as the second half of a surrogate pair or a mark is.
bool JoinsPrevious(QChar character);

/// Where the last word of a caption begins: a number at its end, a part in brackets, or else the word after its last
/// break between words or scripts; 0 for a caption of one word.
qsizetype LastWordStart(QStringView caption);

} // namespace qv
