// The decimal point as the screen shows it. CTest runs this at the desktop scales 1, 1.5 and 2 (QT_SCALE_FACTOR).
#include "CardFixture.h"

#include "app/mdlQVCommon.h"
#include "support/FullStopShapes.h"

#include <QGuiApplication>
#include <gmock/gmock.h>

#include <algorithm>

namespace qv::test {
namespace {

/// Darker than a tenth of full ink.
bool Inked(const QImage& image, QPoint pixel)
{
    return image.rect().contains(pixel) && qGray(image.pixel(pixel)) < 255 * 9 / 10;
}

/// The boxes of the groups of inked pixels that touch, corners included, from left to right. The grid lines at the
/// right and the bottom of the picture are left out.
std::vector<QRect> Blobs(const QImage& image)
{
    std::vector<QRect> blobs;
    std::vector<bool> seen(image.width() * image.height());
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (!Inked(image, {x, y}) || seen[y * image.width() + x])
                continue;
            QRect box(x, y, 1, 1);
            std::vector<QPoint> open{{x, y}};
            seen[y * image.width() + x] = true;
            while (!open.empty()) {
                const QPoint pixel = open.back();
                open.pop_back();
                box |= QRect(pixel, QSize(1, 1));
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        const QPoint next = pixel + QPoint(dx, dy);
                        if (Inked(image, next) && !seen[next.y() * image.width() + next.x()]) {
                            seen[next.y() * image.width() + next.x()] = true;
                            open.push_back(next);
                        }
                    }
                }
            }
            if (box.right() < image.width() - 1 && box.bottom() < image.height() - 1)
                blobs.push_back(box);
        }
    }
    std::ranges::sort(blobs, {}, &QRect::left);
    return blobs;
}

/// The picture in characters, for a failure's message.
QString Drawing(const QImage& image)
{
    QString drawing;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            drawing += Inked(image, {x, y}) ? (qGray(image.pixel(x, y)) < 128 ? '#' : '+') : '.';
        drawing += '\n';
    }
    return drawing;
}

class DecimalPoint : public CardFixture {};

TEST_F(DecimalPoint, TouchesNoDigitAndSitsOnTheirBaselineNoTallerThanWide)
{
    const double scale = qApp->devicePixelRatio();
    // Between device pixels, a baseline may fall either way.
    const int leeway = scale > 1 ? 1 : 0;
    grid.resize(300, 200);
    grid.show();
    for (const int points : {9, 12, 15}) {
        WriteFontSize(points);
        Render({"負担重量"}, {{"555"}});
        grid.SetCellsVisible(true);
        ASSERT_EQ(grid.Cells().GetText(1, 1), "55.5K");

        const QImage cell = grid.viewport()->grab(grid.CellRect({1, 1})).toImage();
        SCOPED_TRACE(QString("%1 points at scale %2\n%3").arg(points).arg(scale).arg(Drawing(cell)).toStdString());
        // Digits may touch each other; the point stands alone, the one small blob, or it touches one of them.
        const std::vector<QRect> blobs = Blobs(cell);
        const int tallest = std::ranges::max(blobs, {}, &QRect::height).height();
        const auto small = [&](const QRect& blob) { return std::max(blob.width(), blob.height()) < tallest / 2; };
        ASSERT_EQ(std::ranges::count_if(blobs, small), 1) << "the point touches a digit";
        const auto point = std::ranges::find_if(blobs, small);
        ASSERT_TRUE(point != blobs.begin() && point + 1 != blobs.end());
        const int digits = std::max(point[-1].bottom(), point[1].bottom());
        EXPECT_LE(point->height(), point->width()) << point->width() << " wide";
        EXPECT_LE(point->bottom(), digits + leeway) << "digits end at row " << digits;
    }
}

TEST_F(DecimalPoint, InTheFixedFontsRecordsReadsAsAPoint)
{
    const double scale = qApp->devicePixelRatio();
    grid.resize(400, 200);
    grid.show();
    for (const int points : {9, 12}) {
        WriteFontSize(points);
        Render({"JRA成績"}, {{"  0  1  0  4"}});
        grid.SetCellsVisible(true);
        ASSERT_EQ(grid.Cells().GetText(1, 1), "(  0.  1.  0.  4)");

        // Without the grid lines at the right and the bottom.
        const QImage cell = grid.viewport()->grab(grid.CellRect({1, 1}).adjusted(0, 0, -1, -1)).toImage();
        EXPECT_THAT(FullStopFaults(cell, 3, scale > 1 ? 1 : 0), testing::IsEmpty())
            << points << " points at scale " << scale << "\n"
            << Drawing(cell);
    }
}

} // namespace
} // namespace qv::test
