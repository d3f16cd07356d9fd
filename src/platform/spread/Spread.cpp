#include "platform/spread/Spread.h"

#include "platform/spread/SheetModel.h"

#include <QHeaderView>
#include <QScrollBar>

#include <utility>

namespace qv {
namespace {

/// Qt's header keeps the column widths; the grid draws it, reads its mouse and sets its height.
class Header : public QHeaderView {
public:
    using QHeaderView::QHeaderView;

    /// Qt's own would measure every header text once more.
    QSize sizeHint() const override { return minimumSize(); }
};

} // namespace

Spread::Edit::~Edit()
{
    if (--spread_.openEdits_ == 0)
        spread_.Publish();
}

Spread::Spread(QWidget* parent) : QTableView(parent), model_(new SheetModel(this))
{
    painter_.SetSheet(model_->Cells());
    model_->SetHeaderToolTips([this](int col) { return painter_.CutText({col, 0}); });
    setHorizontalHeader(new Header(Qt::Horizontal, this));
    horizontalHeader()->viewport()->installEventFilter(this);
    for (QHeaderView* header : {horizontalHeader(), verticalHeader()}) {
        header->setMinimumSectionSize(0);
        header->setSectionResizeMode(QHeaderView::Fixed);
    }
    verticalHeader()->hide();
    for (QWidget* pane : {viewport(), horizontalHeader()->viewport()}) {
        pane->setAutoFillBackground(false);
        pane->setAttribute(Qt::WA_OpaquePaintEvent);
    }

    setSelectionMode(NoSelection);
    setEditTriggers(NoEditTriggers);
    setTabKeyNavigation(false);
    setAutoScroll(false);
    setContextMenuPolicy(Qt::PreventContextMenu);
    setHorizontalScrollMode(ScrollPerPixel);
    setVerticalScrollMode(ScrollPerPixel);
    setModel(model_);
    Publish();
}

void Spread::SetSheet(Sheet sheet)
{
    *Edit(*this) = std::move(sheet);
    overlays_ = {};
    current_ = {};
    pressed_.reset();
}

void Spread::SetCellsVisible(bool visible)
{
    if (std::exchange(cellsVisible_, visible) != visible)
        Repaint();
}

void Spread::SetFrozenCols(int count)
{
    frozenCols_ = count;
    Repaint();
}

void Spread::ScrollHome()
{
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
}

void Spread::SetHighlight(std::optional<int> row, Colour colour)
{
    overlays_.highlightedRow = row;
    overlays_.highlight = colour;
    Repaint();
}

void Spread::SetMark(std::optional<CellPlace> place)
{
    overlays_.mark = place;
    Repaint();
}

void Spread::Publish()
{
    model_->SetCells(sheet_);
    painter_.SetSheet(model_->Cells());
    {
        // One new layout for all columns, not one for each.
        const QSignalBlocker quiet(horizontalHeader());
        for (int col = 1; col <= sheet_.MaxCols(); ++col)
            horizontalHeader()->resizeSection(col - 1, painter_.Left(col + 1) - painter_.Left(col));
    }
    horizontalHeader()->setFixedHeight(painter_.HeaderHeight());
    if (verticalHeader()->defaultSectionSize() != painter_.RowHeight())
        verticalHeader()->setDefaultSectionSize(painter_.RowHeight());
    executeDelayedItemsLayout(); // left to its timer, it would paint the same cells a second time
    updateGeometries();
    Repaint();
}

void Spread::Repaint()
{
    if (openEdits_ > 0)
        return; // the end of the last one repaints
    viewport()->update();
    horizontalHeader()->viewport()->update();
}

} // namespace qv
