#pragma once

#include <QStringList>

#include <functional>

namespace qv {

/// Condensed further than to this part of its width, a text can no longer be read.
constexpr double kNarrowestText = 2.0 / 3;

/// Breaks a caption into the lines that read best in that room, `maxLines` at most (0 for as many as it takes):
/// between words where it can, and with its lines left a little too wide, to be condensed all by one factor, rather
/// than a word torn. No line is so wide that it would be condensed past reading, unless it is a single character; a
/// caption that cannot be read in its lines even so loses its end. Where two characters of the font's full width could
/// not be read side by side, a caption stands one character a line.
QStringList BreakCaption(const QString& caption, double room, int maxLines,
                         const std::function<double(QChar)>& widthOf);

} // namespace qv
