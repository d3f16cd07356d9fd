#pragma once

#include <QStringList>

#include <functional>

namespace qv {

/// Breaks a caption into the lines that read best in that room, `maxLines` at most: between words where it can, and
/// with a line left a little too wide, to be condensed, rather than a word torn.
QStringList BreakCaption(const QString& caption, double room, int maxLines,
                         const std::function<double(QChar)>& widthOf);

} // namespace qv
