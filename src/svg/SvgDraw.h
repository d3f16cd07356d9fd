#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// What platform/forms hands to the module that holds Qt Svg. The module is loaded when an icon is first wanted at a
// size that the build did not draw, so that the start does not load Qt Svg.

namespace qv {

/// Draws the picture at `path` into `picture`, as DrawSvg does.
using DrawSvgInto = void (*)(const QString& path, QSize size, QImage& picture);

inline constexpr char kDrawSvgInto[] = "qvDrawSvgInto";

} // namespace qv
