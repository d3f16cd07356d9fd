#pragma once

#include <QGlyphRun>
#include <QHash>
#include <QRawFont>

#include <limits>

class QPainter;

namespace qv {

// The screen's font draws its full stop as a small square that reaches below the baseline, less than a pixel from the
// digits beside it at the grid's sizes. The rasteriser puts glyphs on whole device pixels in height, its light hinting
// leaves the square where it is and above a scale of 1 it hints nothing, so the square blurs into a grey tail under the
// digits and into the digits: "14.7" reads "14,7". On screen a full stop is therefore a block of whole device pixels,
// as a hinter would make it: on the baseline, no taller than wide, as large as the font's where there is room, and a
// clear pixel away from its neighbours.

struct FullStop {
    QRectF ink; ///< Where its glyph was, with the baseline at y = 0.
    /// Where the ink of the glyphs before and after it ends.
    double left = -std::numeric_limits<double>::infinity();
    double right = std::numeric_limits<double>::infinity();
};

/// Where glyphs leave ink, which takes a while to read from the font.
using GlyphInks = QHash<std::pair<QRawFont, quint32>, QRectF>;

/// Takes the full stops out of the runs of one line, leaving a blank in each one's place; `origin` is where its
/// baseline begins among the glyphs.
QList<FullStop> TakeFullStops(QList<QGlyphRun>& runs, QPointF origin, GlyphInks& inks);

/// Fills each stop with the pen; `baseline` is where the line's baseline begins.
void DrawFullStops(QPainter& painter, const QList<FullStop>& stops, QPointF baseline);

} // namespace qv
