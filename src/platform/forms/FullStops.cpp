/*
 * Draws text as QPainter::drawText does, but on a widget, pixmap or image replaces the font's full
 * stops with filled blocks. DrawText breaks the text into lines; for each line TakeFullStops puts
 * blanks in the glyph runs and notes where the stops and their neighbours had ink, then the runs
 * are drawn, and last DrawFullStops fills the blocks. Stops have to be taken before the runs are
 * drawn, or the font's own would show as well. Measurements stay relative to the line's baseline,
 * in the glyphs' units, until DrawFullStops turns them into device pixels.
 */
#include "platform/forms/FullStops.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <vector>

namespace qv {
namespace {

/// How far the rasteriser may move a glyph to the left, to the nearest of its few places between two pixels.
constexpr double kSubpixelStep = 0.25;
/// Ink on less of a pixel than this does not show.
constexpr double kFaintest = 0.1;

/// Texts that QPainter::drawText lays out in ways of its own: with tabs, justified or of several lengths.
bool LeftToQt(int flags, const QString& text)
{
    return (flags & (Qt::TextJustificationForced | Qt::AlignJustify)) || text.contains(u'\t') ||
           text.contains(QChar(0x9c));
}

// A painter that is not active has a null device, which counts as no screen, so the text then goes
// straight to QPainter::drawText.
bool IsScreen(const QPaintDevice* device)
{
    if (!device)
        return false;
    const int type = device->devType();
    return type == QInternal::Widget || type == QInternal::Pixmap || type == QInternal::Image;
}

/// The text as QPainter::drawText shows it: line breaks where it breaks lines, mnemonics without their "&" and, with
/// Qt::TextShowMnemonic, underlined.
QString Shown(const QString& text, int flags, QList<int>& underlined)
{
    const bool singleLine = flags & Qt::TextSingleLine;
    const bool mnemonics = flags & (Qt::TextShowMnemonic | Qt::TextHideMnemonic);
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        QChar character = text[i];
        // With mnemonics on, "&Save && quit" becomes "Save & quit" with position 0 underlined: a
        // doubled "&" leaves one, not underlined, and a lone "&" at the end vanishes. The
        // positions count characters of the shown text, not of the original, because DrawText
        // compares them with the laid-out lines.
        if (character == u'&' && mnemonics) {
            if (++i == text.size())
                break;
            character = text[i];
            if (character != u'&' && (flags & Qt::TextShowMnemonic))
                underlined << int(shown.size());
        }
        if (character == u'\r' || (singleLine && character == u'\n'))
            character = u' ';
        else if (character == u'\n')
            character = QChar::LineSeparator;
        shown += character;
    }
    return shown;
}

/// As QPainter underlines a text item, from `from` to `to` on the baseline.
void Underline(QPainter& painter, const QFontMetricsF& metrics, QPointF baseline, double from, double to)
{
    // The half puts the middle of a line one unit thick in the middle of a pixel row when the
    // baseline is on a whole pixel at scale 1. With an underline position of 1.2 this gives 2.5,
    // and a descent of 2 then pulls it up to 1.5, so that it stays within the line's height.
    double below = std::ceil(metrics.underlinePos()) + 0.5;
    if (metrics.underlinePos() <= metrics.descent())
        below = std::min(below, metrics.descent() - 0.5);
    const double y = baseline.y() + below;
    QPen pen = painter.pen();
    pen.setWidthF(metrics.lineWidth());
    pen.setCapStyle(Qt::FlatCap);
    painter.save();
    painter.setPen(pen);
    painter.drawLine(QLineF(std::floor(baseline.x() + from), y, std::floor(baseline.x() + to), y));
    painter.restore();
}

} // namespace

// Gives a copy, since a later insertion may move the entries of the hash. A glyph without an
// outline, such as a space, gives an empty rectangle, which TakeFullStops relies on to skip it.
QRectF GlyphInks::Of(const QRawFont& font, quint32 glyph)
{
    auto known = glyphs_.find({font, glyph});
    if (known == glyphs_.end())
        known = glyphs_.insert({font, glyph}, font.pathForGlyph(glyph).boundingRect());
    return *known;
}

// The reference holds until the next font is added to digits_. Calls of Of in between do no harm,
// as they add to glyphs_ alone.
const GlyphInks::Digits& GlyphInks::DigitsOf(const QRawFont& font)
{
    auto known = digits_.find(font);
    if (known != digits_.end())
        return *known;
    Digits digits;
    const QList<quint32> glyphs = font.glyphIndexesForString("0123456789");
    // Glyph 0 means that the font lacks the character. Without all ten digits the defaults remain:
    // the baseline as bottom, and an infinite stroke, which puts no limit on a stop's width.
    if (glyphs.size() == 10 && !glyphs.contains(0)) {
        digits.bottom = std::numeric_limits<double>::infinity();
        // y grows downwards, so the least bottom is the highest: of -0.6 and -0.4 it keeps -0.6.
        for (const quint32 glyph : glyphs)
            digits.bottom = std::min(digits.bottom, Of(font, glyph).bottom());
        // Halfway up, its upright alone.
        const QPainterPath shape = font.pathForGlyph(glyphs[1]);
        const QRectF box = shape.boundingRect();
        QPainterPath cut;
        // A thin band across the middle, a fiftieth of the height: for a box from -10 to 0 it runs
        // from -5.1 to -4.9. The extra unit on each side keeps the band's ends out of the outline.
        cut.addRect(QRectF(box.left() - 1, box.center().y() - box.height() / 100, box.width() + 2, box.height() / 50));
        digits.stroke = shape.intersected(cut).boundingRect().width();
    }
    return *digits_.insert(font, digits);
}

QList<FullStop> TakeFullStops(QList<QGlyphRun>& runs, QPointF origin, GlyphInks& inks)
{
    struct Placed {
        QRawFont font;
        quint32 glyph;
        QPointF position;
        bool taken;
    };
    // Holds the glyphs of all the runs together, because a stop's neighbour may be in another run,
    // with another font.
    std::vector<Placed> line;
    for (QGlyphRun& run : runs) {
        const QRawFont font = run.rawFont();
        const QList<quint32> special = font.glyphIndexesForString(". ");
        const quint32 stop = special.value(0);
        const quint32 blank = special.value(1);
        QList<quint32> indexes = run.glyphIndexes();
        for (qsizetype i = 0; i < indexes.size(); ++i) {
            // Both glyphs must exist in the font; otherwise the stop stays in the run and is drawn
            // as the font has it.
            const bool taken = stop != 0 && blank != 0 && indexes[i] == stop;
            // Keeps the original index, before the blank replaces it, so that the ink of the stop
            // can still be measured, also as the neighbour of another stop in "..".
            line.push_back({font, indexes[i], run.positions()[i] - origin, taken});
            if (taken)
                indexes[i] = blank;
        }
        if (indexes != run.glyphIndexes())
            run.setGlyphIndexes(indexes);
    }

    // Ink relative to the start of the baseline, as the position already has the origin taken off.
    const auto ink = [&](const Placed& placed) {
        return inks.Of(placed.font, placed.glyph).translated(placed.position);
    };
    QList<FullStop> stops;
    for (auto at = line.begin(); at != line.end(); ++at) {
        if (!at->taken)
            continue;
        const GlyphInks::Digits& digits = inks.DigitsOf(at->font);
        // The infinite sides stay where no glyph with ink stands before or after, and then set no
        // bound on the block.
        FullStop stop{ink(*at), -std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity(),
                      digits.bottom, digits.stroke};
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
    // Device pixels to one of the glyphs' units.
    const double across = std::hypot(toDevice.m11(), toDevice.m12());
    const double down = std::hypot(toDevice.m21(), toDevice.m22());
    // Where the rasteriser puts the glyphs' baseline, and the bottom of the digits on whole device pixels below it.
    const double line = std::round(toDevice.map(QPointF()).y());

    for (const FullStop& stop : stops) {
        const QRectF ink = toDevice.mapRect(stop.ink);
        // The last pixel column that the glyph before may touch, and the first that the glyph after may.
        const double before = std::ceil(deviceX(stop.left) - kFaintest) - 1;
        // With ink ending at 10.3 and starting again at 15.2, before is column 10 and after is
        // column 15. Of the four columns between them one stays clear on each side, which leaves a
        // room of 2.
        const double after = std::floor(deviceX(stop.right) - kSubpixelStep + kFaintest);
        const double room = after - before - 3;
        // The higher of the two bottoms counts: with the stop at 0, the digits at -0.6 and a scale
        // of 1.5, the block ends one pixel above the line.
        const double bottom = line + std::round(std::min(stop.ink.bottom(), stop.digitsBottom) * down);

        // Ink 2.4 wide with a stroke of 1.2 at scale 1 gives a width of 1. The outer maximum keeps
        // a stop visible even where the room is zero or negative.
        const double width = std::max(1.0, std::min({std::round(ink.width()), std::round(stop.stroke * across), room}));
        const double height = std::max(1.0, std::min(std::round(ink.height()), width));
        double left = std::round(ink.center().x() - width / 2);
        // The test also keeps the bounds of the clamp in order, which std::clamp requires. A block
        // too wide for the room stays centred on the glyph's ink instead.
        if (width <= room)
            left = std::clamp(left, before + 2, after - 1 - width);
        const QRectF fitted(left, bottom - height, width, height);
        // Mapped back because the painter applies its transform again; the pen's brush gives the
        // block the colour of the text.
        painter.fillRect(fromDevice.mapRect(fitted), painter.pen().brush());
    }
}

void DrawText(QPainter& painter, const QRectF& rect, int flags, const QString& text)
{
    if (!text.contains(u'.') || !IsScreen(painter.device()) || LeftToQt(flags, text)) {
        painter.drawText(rect, flags, text);
        return;
    }
    // As QPainter::drawText lays the text out, line by line, with the alignment left to it.
    QList<int> underlined;
    QTextLayout layout(Shown(text, flags, underlined), painter.font());
    layout.setCacheEnabled(true);
    QTextOption option;
    option.setTextDirection(painter.layoutDirection());
    if (flags & Qt::TextWrapAnywhere)
        option.setWrapMode(QTextOption::WrapAnywhere);
    layout.setTextOption(option);
    const bool wraps = flags & (Qt::TextWordWrap | Qt::TextWrapAnywhere);
    const bool clips = !(flags & Qt::TextDontClip);
    const QFontMetricsF metrics(painter.font());
    const double leading = metrics.leading();
    double height = -leading;
    double width = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // Without wrapping, the huge width leaves line separators as what ends a line.
        line.setLineWidth(wraps ? std::max(0.0, rect.width()) : 0x01000000);
        height = std::ceil(height + leading); // lines on whole pixels
        line.setPosition({0, height});
        height += line.ascent() + line.descent();
        width = std::max(width, line.naturalTextWidth());
        // Lines further down would be clipped away, so they are neither laid out nor counted in
        // the height used for the alignment.
        if (clips && height >= rect.height())
            break;
    }
    layout.endLayout();

    const Qt::Alignment alignment = QStyle::visualAlignment(painter.layoutDirection(), Qt::Alignment(flags));
    // Negative when the text is taller than the rectangle; bottom or centred text then starts
    // above its top edge.
    const double free = rect.height() - height;
    const double top = rect.top() + (alignment & Qt::AlignBottom ? free : alignment & Qt::AlignVCenter ? free / 2 : 0);
    const auto offset = [&](double used) {
        return alignment & Qt::AlignRight     ? rect.width() - used
               : alignment & Qt::AlignHCenter ? (rect.width() - used) / 2
                                              : 0;
    };
    const QRectF bounds(rect.left() + offset(width), top, width, height);

    const bool clipped = clips && !rect.contains(bounds);
    if (clipped) {
        painter.save();
        painter.setClipRect(rect, Qt::IntersectClip);
    }
    // Read afresh for each text: a cache kept longer would hold fonts past the end of the font database.
    GlyphInks inks;
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        // Each line is aligned by its own advance, whereas the bounds above use the widest line.
        const QPointF at(rect.left() + offset(line.horizontalAdvance()), top);
        QList<QGlyphRun> runs = line.glyphRuns();
        const QPointF origin(line.x(), line.y() + line.ascent());
        const QList<FullStop> stops = TakeFullStops(runs, origin, inks);
        for (const QGlyphRun& run : runs)
            painter.drawGlyphRun(at, run);
        for (const int character : underlined) {
            if (character >= line.textStart() && character < line.textStart() + line.textLength())
                Underline(painter, metrics, at + QPointF(0, origin.y()), line.cursorToX(character),
                          line.cursorToX(character + 1));
        }
        // The stops were measured from origin, so it is added again here, while the runs still
        // contain it in their positions and are drawn at the plain offset.
        DrawFullStops(painter, stops, at + origin);
    }
    if (clipped)
        painter.restore();
}

} // namespace qv
