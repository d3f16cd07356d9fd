#pragma once

#include <QStringList>

#include <functional>

namespace qv {

/// Condensed further than to this part of its width, a text can no longer be read.
constexpr double kNarrowestText = 2.0 / 3;

/// Breaks a caption into the lines that read best in that room, as many as it takes: between words where it can, and
/// with a line left a little too wide, to be condensed, rather than a word torn. No line is so wide that it would be
/// condensed past reading, unless it is a single character.
QStringList BreakCaption(const QString& caption, double room, const std::function<double(QChar)>& widthOf);

} // namespace qv
