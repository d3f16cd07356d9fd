#pragma once

#include "support/Print.h"

#include <QImage>
#include <QStringList>

#include <vector>

// How full stops look where dark text is drawn on a light ground, measured on what is drawn.
namespace qv::test {

/// What is wrong with the full stops of a picture of one line of digits, stops and signs, which holds `stops` of them
/// and at least one "1": empty when each reads as a point. A point stands apart from the glyphs beside it, ends where
/// the digits beside it end, give or take `leeway` device pixels, is no taller than wide and no thicker than the
/// thinnest of the digits' strokes, but for the half pixel that whole pixels may take.
QStringList FullStopFaults(const QImage& picture, int stops, int leeway);

/// The boxes of the groups of pixels with ink on a tenth of them or more that touch, corners included, from left
/// to right.
std::vector<QRect> InkBlobs(const QImage& picture);

/// The points that stand apart in the lower half of a line of text.
std::vector<QRect> FullStopsIn(const QImage& picture);

/// The picture in characters, for a failure's message: "#" dark, "+" light, "." no ink.
QString Drawing(const QImage& picture);

} // namespace qv::test
