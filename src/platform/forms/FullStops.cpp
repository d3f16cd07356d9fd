#include "platform/forms/FullStops.h"

#include <QPainter>
#include <QPainterPath>
#include <QRawFont>

#include <algorithm>
#include <cmath>
#include <vector>

namespace qv {
namespace {

/// How far the rasteriser may move a glyph to the left, to the nearest of its few places between two pixels.
constexpr double kSubpixelStep = 0.25;
/// Ink on less of a pixel than this does not show.
constexpr double kFaintest = 0.1;

} // namespace

QList<FullStop> TakeFullStops(QList<QGlyphRun>& runs, QPointF origin, GlyphInks& inks)
{
    struct Placed {
        QRawFont font;
        quint32 glyph;
        QPointF position;
        bool taken;
    };
    std::vector<Placed> line;
    for (QGlyphRun& run : runs) {
        const QRawFont font = run.rawFont();
        const QList<quint32> special = font.glyphIndexesForString(". ");
        const quint32 stop = special.value(0);
        const quint32 blank = special.value(1);
        QList<quint32> indexes = run.glyphIndexes();
        for (qsizetype i = 0; i < indexes.size(); ++i) {
            const bool taken = stop != 0 && blank != 0 && indexes[i] == stop;
            line.push_back({font, indexes[i], run.positions()[i] - origin, taken});
            if (taken)
                indexes[i] = blank;
        }
        if (indexes != run.glyphIndexes())
            run.setGlyphIndexes(indexes);
    }

    const auto ink = [&](const Placed& placed) {
        auto known = inks.find({placed.font, placed.glyph});
        if (known == inks.end())
            known = inks.insert({placed.font, placed.glyph}, placed.font.pathForGlyph(placed.glyph).boundingRect());
        return known->translated(placed.position);
    };
    QList<FullStop> stops;
    for (auto at = line.begin(); at != line.end(); ++at) {
        if (!at->taken)
            continue;
        FullStop stop{ink(*at)};
        // The nearest glyphs that leave ink, such as a digit, not a space.
        for (auto before = std::make_reverse_iterator(at); before != line.rend(); ++before) {
            if (const QRectF box = ink(*before); !box.isEmpty()) {
                stop.left = box.right();
                break;
            }
        }
        for (auto after = at + 1; after != line.end(); ++after) {
            if (const QRectF box = ink(*after); !box.isEmpty()) {
                stop.right = box.left();
                break;
            }
        }
        stops << stop;
    }
    return stops;
}

void DrawFullStops(QPainter& painter, const QList<FullStop>& stops, QPointF baseline)
{
    if (stops.isEmpty())
        return;
    const QTransform toDevice = QTransform::fromTranslate(baseline.x(), baseline.y()) * painter.deviceTransform();
    const QTransform fromDevice = painter.deviceTransform().inverted();
    const auto deviceX = [&](double x) { return std::isfinite(x) ? toDevice.map(QPointF(x, 0)).x() : x; };
    // Where the rasteriser puts the glyphs' baseline.
    const double line = std::round(toDevice.map(QPointF()).y());

    for (const FullStop& stop : stops) {
        const QRectF ink = toDevice.mapRect(stop.ink);
        // The last pixel column that the glyph before may touch, and the first that the glyph after may.
        const double before = std::ceil(deviceX(stop.left) - kFaintest) - 1;
        const double after = std::floor(deviceX(stop.right) - kSubpixelStep + kFaintest);
        const double room = after - before - 3;

        const double width = std::max(1.0, std::min(std::round(ink.width()), room));
        const double height = std::max(1.0, std::min(std::round(ink.height()), width));
        double left = std::round(ink.center().x() - width / 2);
        if (width <= room)
            left = std::clamp(left, before + 2, after - 1 - width);
        const QRectF fitted(left, std::min(std::round(ink.bottom()), line) - height, width, height);
        painter.fillRect(fromDevice.mapRect(fitted), painter.pen().brush());
    }
}

} // namespace qv
