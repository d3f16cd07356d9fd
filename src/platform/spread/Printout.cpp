/*
 * Lays a sheet out on paper when it is constructed and paints one page at a time afterwards.
 * Either the whole grid is shrunk onto one page, or it is cut into blocks of whole rows and
 * columns; both ways settle scale_ and pages_. PaintPage then only reads these, so pages can be
 * painted in any order and repeatedly.
 */
#include "platform/spread/Printout.h"

#include "platform/Error.h"
#include "platform/forms/Look.h"
#include "platform/forms/Placement.h"

#include <QPainter>

#include <algorithm>

namespace qv {
namespace {

// Logical pixels, except for kHeaderPoints: its 12 points are 16 pixels, in a line of 18.
constexpr double kSideMargin = 36;
constexpr double kUnprintableEdge = 24;
constexpr double kHeaderPoints = 12;
constexpr double kHeaderLineHeight = 18;
constexpr double kHeaderAscent = 14;

double Margin(int twips)
{
    return std::max(double(twips) / kTwipsPerPixel, kUnprintableEdge);
}

void RequireRoom(bool enough)
{
    if (!enough)
        throw Error(err::kPrinter, "上下の余白が大きすぎて、用紙に印刷する場所がありません");
}

/// The first and last column of each run of whole columns that fits in the width.
std::vector<std::pair<int, int>> CutColumns(const SheetPainter& grid, int maxCols, int width)
{
    // The first run starts empty, so a sheet without columns still gets one. Three columns of 300
    // in a width of 700 give the runs 1 to 2 and 3 to 3. The width must hold the widest column, or
    // an empty run would stay in front.
    std::vector<std::pair<int, int>> runs{{1, 0}};
    for (int col = 1; col <= maxCols; ++col) {
        if (grid.Left(col + 1) - grid.Left(runs.back().first) > width)
            runs.emplace_back(col, col);
        runs.back().second = col;
    }
    return runs;
}

} // namespace

Printout::Printout(Sheet sheet, PrintOptions options, const QPageSize& paper)
    : sheet_(std::move(sheet)), options_(std::move(options)), paper_(paper.size(QPageSize::Inch) * kPixelsPerInch)
{
    // The painter keeps a pointer to the sheet, so it is given the member and not the
    // constructor's argument.
    grid_.SetSheet(sheet_);
    if (options_.smartPrint)
        FitOnOnePage();
    else
        CutIntoPages();
}

QRectF Printout::GridArea(QPageLayout::Orientation orientation) const
{
    // Large margins can leave a height of 0 or less; both layouts check for that through
    // RequireRoom.
    const double top = Margin(options_.marginTop) + double(options_.header.size()) * kHeaderLineHeight;
    return QRectF({}, PageSize(orientation)).adjusted(kSideMargin, top, -kSideMargin, -Margin(options_.marginBottom));
}

void Printout::FitOnOnePage()
{
    // The grid is shrunk but not enlarged. With 1400 by 900 pixels, an upright area of 700 by 1000
    // gives 0.5 and one of 1000 by 700 gives 0.71, so the paper is turned. At equal scales it
    // stays upright.
    const auto scaleFor = [this](QPageLayout::Orientation orientation) {
        const QRectF area = GridArea(orientation);
        return std::min(
            {1.0, area.width() / std::max(grid_.Width(), 1), area.height() / grid_.Top(sheet_.MaxRows() + 1)});
    };
    if (scaleFor(QPageLayout::Landscape) > scaleFor(QPageLayout::Portrait))
        orientation_ = QPageLayout::Landscape;
    scale_ = scaleFor(orientation_);
    RequireRoom(scale_ > 0);
    pages_.push_back({{1, 1}, {sheet_.MaxCols(), sheet_.MaxRows()}});
}

void Printout::CutIntoPages()
{
    // A column is never split, so one that is wider than the paper shrinks the whole grid.
    const QRectF area = GridArea(orientation_);
    // A column of 1400 on an area of 700 gives a scale of 0.5, and the runs are then cut at 1400,
    // in the grid's own pixels.
    int width = int(area.width());
    for (int col = 1; col <= sheet_.MaxCols(); ++col)
        width = std::max(width, grid_.Left(col + 1) - grid_.Left(col));
    scale_ = std::min(1.0, area.width() / width);

    const int rows = int((area.height() / scale_ - grid_.HeaderHeight()) / grid_.RowHeight());
    RequireRoom(rows > 0);
    for (const auto& [firstCol, lastCol] : CutColumns(grid_, sheet_.MaxCols(), width)) {
        // All rows of one run of columns come before the next run. A sheet without rows still gets
        // a page, whose block ends at row 0 and so paints no body.
        for (int row = 1; row <= std::max(sheet_.MaxRows(), 1); row += rows)
            pages_.push_back({{firstCol, row}, {lastCol, std::min(row + rows - 1, sheet_.MaxRows())}});
    }
}

void Printout::PaintHeader(QPainter& painter)
{
    const int room = int(GridArea(orientation_).width());
    QPointF baseline(kSideMargin, Margin(options_.marginTop) + kHeaderAscent);
    painter.setPen(Qt::black);
    for (const QString& text : std::as_const(options_.header)) {
        for (const FittedLine& line : headerFitter_.Fit({.text = text, .points = kHeaderPoints, .room = room}))
            line.Draw(painter, baseline);
        baseline.ry() += kHeaderLineHeight;
    }
}

void Printout::PaintPage(QPainter& painter, int page)
{
    PaintHeader(painter);
    const Block& body = pages_.at(page);
    const Block header{{body.first.col, 0}, {body.last.col, 0}};
    const QSizeF size(grid_.Rect(header).width(), grid_.HeaderHeight() + grid_.Rect(body).height());
    if (size.isEmpty())
        return;

    const Overlays overlays{.blackAndWhite = !options_.colour};
    painter.save();
    painter.translate(GridArea(orientation_).topLeft());
    painter.scale(scale_, scale_);
    const QTransform corner = painter.transform();
    const int left = grid_.Left(body.first.col);

    // The header row comes last, or a coarse device would round the body's background over the line between them.
    painter.translate(-left, grid_.HeaderHeight() - grid_.Top(body.first.row));
    grid_.Paint(painter, body, overlays);
    painter.setTransform(corner);
    painter.translate(-left, 0);
    grid_.Paint(painter, header, overlays);

    // The cells bring only their right and lower lines.
    painter.setTransform(corner);
    const double line = grid_.LineWidth(painter);
    const QColor colour = ToQColor(SheetPainter::kStrongLineColour);
    painter.fillRect(QRectF(-line, -line, size.width() + line, line), colour);
    painter.fillRect(QRectF(-line, 0, line, size.height()), colour);
    painter.restore();
}

} // namespace qv
