#pragma once

#include "platform/spread/SheetPainter.h"

#include <QPageLayout>
#include <QStringList>

namespace qv {

struct PrintOptions {
    QStringList header; ///< The lines above the grid on every page, as plain text.
    int marginTop = 0;  ///< In twips from the paper's edge.
    int marginBottom = 0;
    bool smartPrint = false; ///< Turn the paper and shrink the grid so that it fits on one page.
    bool colour = false;
};

/// A sheet cut into pages. Its places are logical pixels, 96 to the inch, from the paper's top left corner.
class Printout {
public:
    /// An Error when the margins leave no room for a row.
    Printout(Sheet sheet, PrintOptions options, const QPageSize& paper);
    Q_DISABLE_COPY_MOVE(Printout)

    int PageCount() const { return int(pages_.size()); }
    QPageLayout::Orientation Orientation() const { return orientation_; }
    QSizeF PageSize() const { return PageSize(orientation_); }

    /// Pages count from 0.
    void PaintPage(QPainter& painter, int page);

private:
    QSizeF PageSize(QPageLayout::Orientation orientation) const
    {
        return orientation == QPageLayout::Portrait ? paper_ : paper_.transposed();
    }
    QRectF GridArea(QPageLayout::Orientation orientation) const;

    void FitOnOnePage();
    void CutIntoPages();
    void PaintHeader(QPainter& painter);

    Sheet sheet_;
    PrintOptions options_;
    QSizeF paper_;
    SheetPainter grid_{Medium::Paper};
    TextFitter headerFitter_{Medium::Paper};

    QPageLayout::Orientation orientation_ = QPageLayout::Portrait;
    double scale_ = 1;
    std::vector<Block> pages_; ///< Without the header row, which every page repeats.
};

} // namespace qv
