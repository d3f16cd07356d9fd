/*
 * Finds the separate patches of ink in a picture and judges which of them are full stops and
 * whether they look right beside their digits. InkBlobs collects the patches by flood fill,
 * FullStopsIn keeps the small, low ones that have no partner in their columns, and FullStopFaults
 * measures those against the tall patches to their left and right. The last step relies on the
 * left-to-right order that InkBlobs gives. All sizes are in the picture's own pixels.
 */
#include "support/FullStopShapes.h"

#include <QRect>

#include <algorithm>
#include <numeric>
#include <vector>

namespace qv::test {
namespace {

/// How much of a pixel is covered, from 0 for the ground to 1 for full ink.
double Ink(const QImage& picture, QPoint pixel)
{
    // A pixel outside the picture counts as bare ground, so the flood fill may ask for neighbours
    // beyond the edge. A grey of 204 gives 1 - 204 / 255 = 0.2.
    return picture.rect().contains(pixel) ? 1 - qGray(picture.pixel(pixel)) / 255.0 : 0;
}

/// Darker than a tenth of full ink.
bool Inked(const QImage& picture, QPoint pixel)
{
    return Ink(picture, pixel) > 0.1;
}

} // namespace

std::vector<QRect> InkBlobs(const QImage& picture)
{
    std::vector<QRect> blobs;
    std::vector<bool> seen(picture.width() * picture.height());
    // Marks a pixel as it is found, not as it is taken from the stack, so each one is stacked at
    // most once. Inked comes first because its bounds check keeps the index into `seen` valid.
    const auto see = [&](QPoint pixel) {
        const bool fresh = Inked(picture, pixel) && !seen[pixel.y() * picture.width() + pixel.x()];
        if (fresh)
            seen[pixel.y() * picture.width() + pixel.x()] = true;
        return fresh;
    };
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (!see({x, y}))
                continue;
            QRect box(x, y, 1, 1);
            // Flood fill with a stack of its own instead of recursion, so a large patch cannot
            // exhaust the call stack. The box grows with each pixel taken.
            for (std::vector<QPoint> open{{x, y}}; !open.empty();) {
                const QPoint pixel = open.back();
                open.pop_back();
                box |= QRect(pixel, QSize(1, 1));
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        if (see(pixel + QPoint(dx, dy)))
                            open.push_back(pixel + QPoint(dx, dy));
                    }
                }
            }
            blobs.push_back(box);
        }
    }
    // The scan meets patches by their topmost row, so a tall glyph on the right can come before a
    // low point on its left.
    std::ranges::sort(blobs, {}, &QRect::left);
    return blobs;
}

namespace {

/// The most ink that one row of the box holds, across it.
double Thickness(const QImage& picture, const QRect& box)
{
    // Partial cover adds up: a row of 0.5, 1 and 0.5 is 2 px thick, however its edges fall on the
    // pixel grid.
    double thickest = 0;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        double row = 0;
        for (int x = box.left(); x <= box.right(); ++x)
            row += Ink(picture, {x, y});
        thickest = std::max(thickest, row);
    }
    return thickest;
}

/// The ink across the middle row of the box: of a "1", its upright's thickness.
double MiddleThickness(const QImage& picture, const QRect& box)
{
    return Thickness(picture, QRect(box.left(), box.center().y(), box.width(), 1));
}

QString Name(const QRect& box)
{
    return QString("%1x%2 at %3,%4").arg(box.width()).arg(box.height()).arg(box.left()).arg(box.top());
}

} // namespace

std::vector<QRect> FullStopsIn(const QImage& picture)
{
    const std::vector<QRect> blobs = InkBlobs(picture);
    // The maximum below needs at least one patch.
    if (blobs.empty())
        return {};
    const QRect tallest = std::ranges::max(blobs, {}, &QRect::height);
    // Whole-number half: with a tallest patch of 15 rows, 8 rows are tall and 7 are not.
    const auto tall = [&](const QRect& blob) { return blob.height() > tallest.height() / 2; };
    // In the lower half of the line; of a colon, neither dot.
    std::vector<QRect> points;
    for (const QRect& blob : blobs) {
        // Another small patch that shares a column and lies less than a line's height away, higher
        // or lower. The two dots of a colon thus rule each other out.
        const auto above = [&](const QRect& other) {
            return other != blob && !tall(other) && other.left() <= blob.right() && blob.left() <= other.right() &&
                   std::abs(other.center().y() - blob.center().y()) < tallest.height();
        };
        // With the tallest patch on rows 10 to 29, the centre is row 19, so a point must reach row
        // 20 or lower.
        if (!tall(blob) && blob.bottom() > tallest.center().y() && std::ranges::none_of(blobs, above))
            points.push_back(blob);
    }
    return points;
}

QStringList FullStopFaults(const QImage& picture, int stops, int leeway)
{
    const std::vector<QRect> points = FullStopsIn(picture);
    // With the wrong number of points, measuring them would only add misleading faults.
    if (std::ssize(points) != stops)
        return {QString("%1 points stand apart, not %2").arg(points.size()).arg(stops)};
    const std::vector<QRect> blobs = InkBlobs(picture);
    const int tallest = std::ranges::max(blobs, {}, &QRect::height).height();
    std::vector<QRect> glyphs;
    std::ranges::copy_if(blobs, std::back_inserter(glyphs),
                         [&](const QRect& blob) { return blob.height() > tallest / 2; });

    // Of the digits beside the points, "1" is the narrowest.
    using Glyph = std::vector<QRect>::const_iterator;
    std::vector<std::pair<Glyph, Glyph>> besides;
    // A square as wide as the tallest glyph is high, to be replaced by the first narrower glyph
    // beside a point.
    QRect one(0, 0, tallest, tallest);
    for (const QRect& point : points) {
        // `glyphs` keeps the order by left edge, so this is the nearest glyph to the right and the
        // one before it is the neighbour on the left.
        const auto after =
            std::ranges::find_if(glyphs, [&](const QRect& glyph) { return glyph.left() > point.right(); });
        // Must come before `after - 1` and `after[0]` are used, since neither exists at the ends.
        if (after == glyphs.begin() || after == glyphs.end())
            return {"no glyph on both sides of the point " + Name(point)};
        besides.emplace_back(after - 1, after);
        for (const QRect& glyph : {after[-1], after[0]}) {
            if (glyph.width() < one.width())
                one = glyph;
        }
    }
    const double stroke = MiddleThickness(picture, one);

    QStringList faults;
    for (const QRect& point : points) {
        // `besides` has one entry per point in the same order, so the address of `point` gives its
        // index. The loop variable must stay a reference for that.
        const Glyph after = besides[&point - points.data()].second;
        const int low = std::min(after[-1].bottom(), after[0].bottom());
        const int high = std::max(after[-1].bottom(), after[0].bottom());
        // With digits ending on rows 29 and 30 and a leeway of 1, a point may end on rows 28 to
        // 31.
        if (point.bottom() < low - leeway || point.bottom() > high + leeway)
            faults << QString("the point %1 ends at row %2, the digits beside it at %3 and %4")
                          .arg(Name(point))
                          .arg(point.bottom())
                          .arg(after[-1].bottom())
                          .arg(after[0].bottom());
        if (point.height() > point.width())
            faults << "the point " + Name(point) + " is taller than wide";
        if (const double thickness = Thickness(picture, point); thickness > stroke + 0.5)
            faults << QString("the point %1 is %2 px thick, the digits' strokes %3")
                          .arg(Name(point))
                          .arg(thickness)
                          .arg(stroke);
    }
    return faults;
}

// Each row of pixels becomes one line, so the positions in a fault can be counted off in it.
QString Drawing(const QImage& picture)
{
    QString drawing;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            drawing += Inked(picture, {x, y}) ? (Ink(picture, {x, y}) > 0.5 ? '#' : '+') : '.';
        drawing += '\n';
    }
    return drawing;
}

} // namespace qv::test
