#pragma once

#include <QString>

class QStyle;

namespace qv {

/// Puts the program's style over the style of that name, which it mends for this program's texts and colours.
QStyle* NewProgramStyle(const QString& base);

/// The style that draws, under the proxies that the program and the desktop put over it.
const QStyle& DrawingStyle(const QStyle& style);

} // namespace qv
