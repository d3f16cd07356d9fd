/*
 * Draws a sheet's cells and answers where they lie, for the screen as well as for paper. SetSheet
 * has to come first: it works out the sizes and column edges that Rect, ColAt, RowAt and the
 * painting methods share. Paint then builds up a block in layers, with the texts on top. Texts go
 * through the fitter, whether they are to be painted or, as in CutText, only compared with what
 * the cell holds.
 */
#include "platform/spread/SheetPainter.h"

#include "platform/forms/Look.h"
#include "platform/forms/Placement.h"
#include "platform/spread/CaptionForms.h"
#include "platform/text/Text.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace qv {
namespace {

constexpr Colour kHeaderColour = Rgb(234, 237, 242);
constexpr Colour kLineColour = Rgb(200, 204, 210);
constexpr Colour kMarkColour = Rgb(0, 95, 215);
constexpr double kPointsPerInch = 72;
constexpr double kPadding = 2;
constexpr double kAscent = 0.88; ///< The part of a Japanese character that stands above the baseline.

/// The width left for text beside the cell's line and a pixel of air.
int Room(const QRect& rect)
{
    return rect.width() - 2;
}

QString ContentText(const Cell& cell)
{
    return cell.type == CellType::CheckBox ? cell.caption : cell.Text();
}

bool IsDark(Colour colour)
{
    return qGray(ToHexRgb(colour)) < 128;
}

/// As under a marker pen: white takes the pen's colour, and a strong colour stays what it is.
Colour Tinted(Colour colour, Colour pen)
{
    // The shift binds tighter than the mask, so this takes one byte at a time. A channel of 255
    // under a pen of 234 gives 234, one of 128 gives 117, and 0 stays 0.
    const auto channel = [&](int shift) { return (colour >> shift & 0xFF) * (pen >> shift & 0xFF) / 0xFF; };
    return Rgb(channel(0), channel(8), channel(16));
}

Colour BackOf(const Cell& cell, int row, const Overlays& overlays)
{
    // Tint and highlight are left out here, as they would only turn into black or white.
    if (overlays.blackAndWhite)
        return IsDark(cell.backColor) ? kBlack : kWhite;
    if (row == 0)
        return Tinted(cell.backColor, kHeaderColour);
    return row == overlays.highlightedRow ? Tinted(cell.backColor, overlays.highlight) : cell.backColor;
}

Colour ForeOf(const Cell& cell, const Overlays& overlays)
{
    // Chosen by the background and not by the cell's own text colour, so that the two differ.
    if (overlays.blackAndWhite)
        return IsDark(cell.backColor) ? kWhite : kBlack;
    return cell.foreColor;
}

void PaintCheckBox(QPainter& painter, const QRectF& box, bool ticked)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(ToQColor(ticked ? kMarkColour : SheetPainter::kStrongLineColour));
    painter.setBrush(ToQColor(ticked ? kMarkColour : kWhite));
    // Half a pixel inwards, the outline of one pixel falls within the box.
    painter.drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), 1.5, 1.5);
    if (ticked) {
        painter.translate(box.topLeft());
        // From here the box is 1 by 1, so the tick and its pen grow with it.
        painter.scale(box.width(), box.height());
        painter.setPen(QPen(Qt::white, 0.15, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPolyline(QPolygonF({{0.24, 0.52}, {0.43, 0.71}, {0.77, 0.3}}));
    }
    painter.restore();
}

} // namespace

SheetPainter::SheetPainter(Medium medium) : medium_(medium), fitter_(medium) {}

void SheetPainter::SetSheet(const Sheet& sheet)
{
    // Only the pointer is kept: the sheet must outlive its use here, and a change to its columns,
    // headers, font size or header lines needs another call.
    sheet_ = &sheet;
    measures_.points = std::max(sheet.fontSize, 1.0);
    // At 9 points this gives an em of 12, lines of 13 and rows of 18 pixels.
    measures_.em = qRound(measures_.points * kPixelsPerInch / kPointsPerInch);
    measures_.lineHeight = measures_.em + 1;
    measures_.rowHeight = qRound(measures_.em * 1.25) + 3;

    QStringList captions;
    // Columns that are not drawn are included, because FitHeader finds its forms by column number.
    for (int col = 1; col <= sheet.MaxCols(); ++col)
        captions << OnOneLine(sheet.At(col, 0).value);
    headerForms_ = ShorterForms(captions);

    // The left edge alone remains from an earlier sheet. Each column then adds its right edge, and
    // one that is not drawn repeats the edge before it.
    measures_.edges.resize(1);
    auto headerLines = size_t(std::max(sheet.headerLines, 1));
    for (int col = 1; col <= sheet.MaxCols(); ++col) {
        const Column& column = sheet.ColumnAt(col);
        measures_.edges.push_back(Width() + (column.IsDrawn() ? Twips(column.width) : 0));
        // The column's right edge must be in place by now, since FitHeader takes its room from it.
        // The header's height is not yet known, but the room depends on the width alone.
        if (column.IsDrawn() && sheet.headerLines == 0)
            headerLines = std::max(headerLines, FitHeader(col).size());
    }
    // Three lines at 9 points take 18 + 2 + 2 * 13 = 46 pixels.
    measures_.headerHeight = measures_.rowHeight + 2 + int(headerLines - 1) * measures_.lineHeight;
}

QRect SheetPainter::Rect(const Block& block) const
{
    // A QRect includes its lower right corner, hence the -1. A column without width gives an empty
    // rectangle, which the callers test for.
    return {QPoint(Left(block.first.col), Top(block.first.row)),
            QPoint(Left(block.last.col + 1) - 1, Top(block.last.row + 1) - 1)};
}

int SheetPainter::ColAt(int x) const
{
    // The first edge beyond x belongs to the column under it. With the edges 0, 50, 50 and 90, x =
    // 50 gives column 3 and passes over column 2, which has no width. Left of the grid x counts as
    // 0, and right of it the result is MaxCols() + 1.
    return int(std::ranges::upper_bound(measures_.edges, std::max(x, 0)) - measures_.edges.begin());
}

int SheetPainter::RowAt(int y) const
{
    // With a header of 20 and rows of 18, y = 56 gives 36 / 18 + 1 = 3. Below the last row the
    // result is MaxRows() + 1.
    return y < measures_.headerHeight
               ? 0
               : std::min((y - measures_.headerHeight) / measures_.rowHeight, sheet_->MaxRows()) + 1;
}

double SheetPainter::LineWidth(const QPainter& painter) const
{
    const double ratio = painter.device()->devicePixelRatio();
    // On a screen this comes to a whole number of device pixels: at a ratio of 1.5 it is 1 / 1.5,
    // which is one of them. On paper it is about 0.2 mm.
    return medium_ == Medium::Paper ? 0.75 : std::max(1.0, std::floor(ratio)) / ratio;
}

void SheetPainter::Paint(QPainter& painter, const Block& block, const Overlays& overlays)
{
    // A printed page of a sheet without rows arrives here with its last row before its first.
    if (block.first.col > block.last.col || block.first.row > block.last.row)
        return;
    // The order matters: backgrounds fill whole cells and would cover the lines, and the mark must
    // not cover the text.
    PaintBackgrounds(painter, block, overlays);
    PaintLines(painter, block);
    if (overlays.mark)
        PaintMark(painter, *overlays.mark);

    // The colour last set, to spare a setPen for each cell. This relies on PaintCheckBox putting
    // the painter's pen back.
    std::optional<Colour> pen;
    for (int row = block.first.row; row <= block.last.row; ++row) {
        for (int col = block.first.col; col <= block.last.col; ++col) {
            const Cell& cell = sheet_->At(col, row);
            const QRect rect = Rect(CellPlace{col, row});
            if (rect.isEmpty() || (cell.value.isEmpty() && cell.type != CellType::CheckBox))
                continue; // nothing to show
            if (const Colour colour = ForeOf(cell, overlays); colour != pen)
                painter.setPen(ToQColor(pen.emplace(colour)));
            if (row == 0)
                PaintText(painter, FitHeader(col), rect, HAlign::Centre);
            else
                PaintContent(painter, cell, rect);
        }
    }
}

const FittedText& SheetPainter::Fitted(CellPlace place)
{
    if (place.row == 0)
        return FitHeader(place.col);
    return FitContent(sheet_->At(place.col, place.row), Rect(place));
}

QString SheetPainter::CutText(CellPlace place)
{
    if (Rect(place).isEmpty())
        return {};
    const Cell& cell = sheet_->At(place.col, place.row);
    const QString whole = place.row == 0 ? cell.value : ContentText(cell);
    qsizetype shown = 0;
    // Characters are counted over all lines, so a shorter form counts as cut as well: 4 shown of 6
    // returns the whole text.
    for (const FittedLine& line : Fitted(place))
        shown += line.text.size();
    return shown < OnOneLine(whole).size() ? whole : QString();
}

const FittedText& SheetPainter::FitHeader(int col)
{
    const Cell& cell = sheet_->At(col, 0);
    // Neighbours condensed to their cells' edges would read as one word.
    const int air = std::max(1, qRound(measures_.em / 10.0));
    return fitter_.Fit({cell.value, cell.fontName, measures_.points, cell.bold, Room(Rect(CellPlace{col, 0})), true,
                        sheet_->headerLines, headerForms_[col - 1], air});
}

const FittedText& SheetPainter::FitContent(const Cell& cell, const QRect& rect)
{
    return fitter_.Fit({ContentText(cell), cell.fontName, measures_.points, cell.bold, Room(TextRect(cell, rect))});
}

/// Beside its check box, if it has one.
QRect SheetPainter::TextRect(const Cell& cell, QRect rect) const
{
    if (cell.type == CellType::CheckBox)
        rect.setLeft(rect.left() + measures_.em + 5);
    return rect;
}

void SheetPainter::PaintBackgrounds(QPainter& painter, const Block& block, const Overlays& overlays) const
{
    // White goes down in one piece, and then only cells of another colour need a fill of their
    // own.
    painter.fillRect(Rect(block), Qt::white);
    for (int row = block.first.row; row <= block.last.row; ++row) {
        for (int col = block.first.col; col <= block.last.col; ++col) {
            const Colour colour = BackOf(sheet_->At(col, row), row, overlays);
            if (const QRect rect = Rect(CellPlace{col, row}); colour != kWhite && !rect.isEmpty())
                painter.fillRect(rect, ToQColor(colour));
        }
    }
}

void SheetPainter::PaintLines(QPainter& painter, const Block& block) const
{
    const QRectF area = Rect(block);
    const double width = LineWidth(painter);
    const QColor strong = ToQColor(kStrongLineColour);
    const QColor plain = medium_ == Medium::Paper ? strong : ToQColor(kLineColour);
    for (int col = block.first.col; col <= block.last.col; ++col) {
        // A column without width shares its edge with the one before it, whose line is already
        // there.
        if (Left(col + 1) > Left(col))
            painter.fillRect(QRectF(Left(col + 1) - width, area.top(), width, area.height()), plain);
    }
    for (int row = block.first.row; row <= block.last.row; ++row)
        painter.fillRect(QRectF(area.left(), Top(row + 1) - width, area.width(), width), row == 0 ? strong : plain);
}

void SheetPainter::PaintMark(QPainter& painter, CellPlace place) const
{
    // The place may lie outside the sheet or in the header row; At and Rect are not asked about it
    // until that is ruled out.
    if (place.col < 1 || place.col > sheet_->MaxCols() || place.row < 1 || place.row > sheet_->MaxRows() ||
        Rect(place).isEmpty())
        return;
    // Half on the grid lines: the frame shows against a cell of any colour and leaves the text its room.
    const QRectF outer = QRectF(Rect(place)).adjusted(-1, -1, 0, 0);
    const double width = 2 * LineWidth(painter);
    for (const QRectF& side : {QRectF(outer.left(), outer.top(), outer.width(), width),
                               QRectF(outer.left(), outer.bottom() - width, outer.width(), width),
                               QRectF(outer.left(), outer.top(), width, outer.height()),
                               QRectF(outer.right() - width, outer.top(), width, outer.height())})
        painter.fillRect(side, ToQColor(kMarkColour));
}

void SheetPainter::PaintContent(QPainter& painter, const Cell& cell, QRect rect)
{
    if (cell.type == CellType::CheckBox) {
        // The -1 leaves out the cell's lower line: in a row of 18 a box of 12 starts 2 pixels
        // down.
        const QRect box(rect.left() + 3, rect.top() + (rect.height() - 1 - measures_.em) / 2, measures_.em,
                        measures_.em);
        PaintCheckBox(painter, box, cell.IsTicked());
    }
    PaintText(painter, FitContent(cell, rect), TextRect(cell, rect), cell.align);
}

void SheetPainter::PaintText(QPainter& painter, const FittedText& text, const QRect& rect, HAlign align) const
{
    // The lines are centred as one block. Two lines at 9 points are 12 + 13 = 25 high; in a header
    // of 33 they start at 3, with the first baseline at 3 + 11 = 14.
    const int height = measures_.em + (int(text.size()) - 1) * measures_.lineHeight;
    int baseline = rect.top() + (rect.height() - 1 - height) / 2 + qRound(measures_.em * kAscent);
    for (const FittedLine& line : text) {
        const double spare = rect.width() - 1 - line.width;
        // Padding shrinks once less than 4 pixels are spare, which then centres the text whatever
        // its alignment. With 10 spare, a text at the left is indented by 2 and one at the right
        // by 8.
        const double padding = std::min(kPadding, spare / 2);
        const double indent = align == HAlign::Left ? padding : align == HAlign::Right ? spare - padding : spare / 2;
        line.Draw(painter, QPointF(rect.left() + std::round(indent), baseline));
        baseline += measures_.lineHeight;
    }
}

} // namespace qv
