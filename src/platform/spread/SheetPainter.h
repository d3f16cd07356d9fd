#pragma once

#include "platform/spread/Sheet.h"
#include "platform/spread/TextFitter.h"

#include <QRect>

#include <optional>

namespace qv {

constexpr double kPixelsPerInch = 96;

/// What lies over the cells without changing them.
struct Overlays {
    std::optional<int> highlightedRow;
    Colour highlight = kWhite;
    std::optional<CellPlace> mark;
    bool blackAndWhite = false;
};

/// Measures a sheet and draws it, for screen, preview and paper alike. Its places are logical pixels from the top left
/// corner of the header row.
class SheetPainter {
public:
    /// Where a sheet's columns and rows lie.
    struct Measures {
        std::vector<int> edges{0}; ///< The left edge of each column, and the right edge of the last.
        double points = 0;
        int em = 0;
        int lineHeight = 0;
        int rowHeight = 1;
        int headerHeight = 0;
    };

    explicit SheetPainter(Medium medium);

    /// The sheet must outlive its use here, and be set again after each change.
    void SetSheet(const Sheet& sheet);

    /// The left edge of a column and the top edge of a row; one past the last gives the far edge.
    int Left(int col) const { return measures_.edges[col - 1]; }
    int Top(int row) const { return row == 0 ? 0 : measures_.headerHeight + (row - 1) * measures_.rowHeight; }
    int Width() const { return measures_.edges.back(); }
    int HeaderHeight() const { return measures_.headerHeight; }
    int RowHeight() const { return measures_.rowHeight; }
    QRect Rect(const Block& block) const;
    QRect Rect(CellPlace place) const { return Rect({place, place}); }

    /// One past the last when the place lies beyond the sheet.
    int ColAt(int x) const;
    int RowAt(int y) const;

    /// Each cell comes with the lines at its right and below it.
    void Paint(QPainter& painter, const Block& block, const Overlays& overlays);

    /// The text of a cell or a header as it is drawn. Valid until the next call.
    const FittedText& Fitted(CellPlace place);

    /// The whole text of a cell that shows only a part of it; empty for any other.
    QString CutText(CellPlace place);

    static constexpr Colour kStrongLineColour = Rgb(144, 144, 144);

    /// The thickness of a line: whole device pixels on screen, so that all lines look alike at any scale.
    double LineWidth(const QPainter& painter) const;

private:
    const FittedText& FitHeader(int col);
    const FittedText& FitContent(const Cell& cell, const QRect& rect);
    QRect TextRect(const Cell& cell, QRect rect) const;

    void PaintBackgrounds(QPainter& painter, const Block& block, const Overlays& overlays) const;
    void PaintLines(QPainter& painter, const Block& block) const;
    void PaintMark(QPainter& painter, CellPlace place) const;
    void PaintContent(QPainter& painter, const Cell& cell, QRect rect);
    void PaintText(QPainter& painter, const FittedText& text, const QRect& rect, HAlign align) const;

    Medium medium_;
    TextFitter fitter_;
    const Sheet* sheet_ = nullptr;

    Measures measures_;
    std::vector<QStringList> headerForms_; ///< The shorter forms of each column's caption.
};

} // namespace qv
