#pragma once

#include <QGlyphRun>
#include <QHash>
#include <QRawFont>

#include <limits>

class QPainter;

namespace qv {

// The screen's fonts draw their full stops badly at the sizes that the program shows. The proportional font's is a
// small square that reaches below the baseline, less than a pixel from the digits beside it. The rasteriser puts glyphs
// on whole device pixels in height, its light hinting leaves the square where it is and above a scale of 1 it hints
// nothing, so the square blurs into a grey tail under the digits and into the digits: "14.7" reads "14,7". The fixed
// font's digits stand a twentieth of an em above its baseline and its stop on it, a pixel lower than they end, as a
// square twice as thick as their strokes. On screen a full stop is therefore a block of whole device pixels, as a
// hinter would make it: where the digits stand, no taller than wide, no thicker than their strokes, as large as the
// font's where there is room, and a clear pixel away from its neighbours.

struct FullStop {
    QRectF ink; ///< Where its glyph was, with the baseline at y = 0.
    /// Where the ink of the glyphs before and after it ends.
    double left = -std::numeric_limits<double>::infinity();
    double right = std::numeric_limits<double>::infinity();
    /// Where the digits of its font stand and how thick their upright strokes are, in the glyphs' units.
    double digitsBottom = 0;
    double stroke = std::numeric_limits<double>::infinity();
};

/// What glyphs leave of ink, which takes a while to read from the font.
class GlyphInks {
public:
    /// Where the glyph leaves ink, from its origin.
    QRectF Of(const QRawFont& font, quint32 glyph);

    struct Digits {
        double bottom = 0; ///< Of those that stand on it; the round ones reach a little lower.
        double stroke = std::numeric_limits<double>::infinity(); ///< Of the upright of "1".
    };
    const Digits& DigitsOf(const QRawFont& font);

private:
    QHash<std::pair<QRawFont, quint32>, QRectF> glyphs_;
    QHash<QRawFont, Digits> digits_;
};

/// Takes the full stops out of the runs of one line, leaving a blank in each one's place; `origin` is where its
/// baseline begins among the glyphs.
QList<FullStop> TakeFullStops(QList<QGlyphRun>& runs, QPointF origin, GlyphInks& inks);

/// Fills each stop with the pen; `baseline` is where the line's baseline begins.
void DrawFullStops(QPainter& painter, const QList<FullStop>& stops, QPointF baseline);

/// QPainter::drawText, with each full stop drawn as above on a screen, and as the font's own elsewhere: on paper and in
/// a picture.
void DrawText(QPainter& painter, const QRectF& rect, int flags, const QString& text);

} // namespace qv
