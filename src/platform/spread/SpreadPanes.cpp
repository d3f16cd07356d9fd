// The grid's two panes, header and body: where the cells lie in them, their painting, and the user's input.
#include "platform/forms/Busy.h"
#include "platform/forms/Look.h"
#include "platform/spread/SheetModel.h"
#include "platform/spread/Spread.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextDocument>
#include <QToolTip>

#include <algorithm>

namespace qv {
namespace {

// Pixels the scrolling columns must keep beside the frozen ones; with less than this, PinnedCols()
// freezes nothing.
constexpr int kNarrowestScrollingPart = 60;
constexpr qsizetype kLongestToolTip = 10'000; ///< More than any memo, and little enough to be shown at once.

// Home and End move sideways, the page keys up and down. The keys move the scroll bars, not the
// current cell.
constexpr struct {
    Qt::Key key;
    Qt::Orientation orientation;
    QAbstractSlider::SliderAction action;
} kScrollKeys[] = {
    {Qt::Key_Left, Qt::Horizontal, QAbstractSlider::SliderSingleStepSub},
    {Qt::Key_Right, Qt::Horizontal, QAbstractSlider::SliderSingleStepAdd},
    {Qt::Key_Home, Qt::Horizontal, QAbstractSlider::SliderToMinimum},
    {Qt::Key_End, Qt::Horizontal, QAbstractSlider::SliderToMaximum},
    {Qt::Key_Up, Qt::Vertical, QAbstractSlider::SliderSingleStepSub},
    {Qt::Key_Down, Qt::Vertical, QAbstractSlider::SliderSingleStepAdd},
    {Qt::Key_PageUp, Qt::Vertical, QAbstractSlider::SliderPageStepSub},
    {Qt::Key_PageDown, Qt::Vertical, QAbstractSlider::SliderPageStepAdd},
};

/// Scrolls as little as it takes to show `from` to `to`; of a stretch too long, the beginning.
void Reveal(QScrollBar& bar, int from, int to, int room)
{
    // With the bar at 100 and a room of 200, a cell from 320 to 380 gives max(100, 180) = 180 and
    // so ends at the pane's edge; one from 50 to 90 gives 50; one already in view leaves the bar
    // at 100.
    bar.setValue(std::min(from, std::max(bar.value(), to - room)));
}

} // namespace

// All the frozen columns or none: if they end at pixel 200, a viewport 260 wide keeps them and one
// of 259 lets them scroll with the rest. The count is held to the model's columns, which are those
// the painter has measured, so Left() stays within its edges even while an Edit is open.
int Spread::PinnedCols() const
{
    const int count = std::clamp(frozenCols_, 0, model_->columnCount());
    return painter_.Left(count + 1) + kNarrowestScrollingPart <= viewport()->width() ? count : 0;
}

// The bounds test comes first because the painter looks up column edges without checking. The
// result is cut at the frozen columns but not at the pane's right or bottom edge.
QRect Spread::CellRect(CellPlace place) const
{
    if (place.col < 1 || place.col > model_->columnCount() || place.row < 0 || place.row > model_->rowCount())
        return {};
    QRect rect = painter_.Rect(place);
    if (place.row > 0)
        rect.translate(0, -painter_.HeaderHeight() - verticalOffset());
    if (place.col > PinnedCols()) {
        rect.translate(-horizontalOffset(), 0);
        // A scrolled cell may lie partly or wholly under the frozen columns. With those 100 wide,
        // a cell from 150 to 249 scrolled by 80 lands on 70 to 169 and keeps 100 to 169; one
        // wholly covered becomes empty.
        if (PinnedCols() > 0)
            rect.setLeft(std::max(rect.left(), PinnedWidth()));
    }
    return rect.isEmpty() ? QRect() : rect;
}

// Turns the point into sheet pixels, looks up column and row, then lets CellRect() confirm them.
// That last step also drops the one-past-the-last places that ColAt() and RowAt() give beyond the
// sheet.
std::optional<CellPlace> Spread::PlaceAt(Pane pane, QPoint point) const
{
    const CellPlace place{
        painter_.ColAt(point.x() + (point.x() < PinnedWidth() ? 0 : horizontalOffset())),
        pane == Pane::Header ? 0 : painter_.RowAt(std::max(point.y(), 0) + painter_.HeaderHeight() + verticalOffset())};
    return cellsVisible_ && CellRect(place).contains(point) ? std::optional(place) : std::nullopt;
}

QModelIndex Spread::indexAt(const QPoint& point) const
{
    const auto place = PlaceAt(Pane::Body, point);
    return place ? model_->index(place->row - 1, place->col - 1) : QModelIndex();
}

// An invalid index has row and column -1, becomes place {0, 0} and gets an empty rectangle.
QRect Spread::visualRect(const QModelIndex& index) const
{
    return CellRect({index.column() + 1, index.row() + 1});
}

void Spread::scrollTo(const QModelIndex& index, ScrollHint)
{
    if (!model_->hasIndex(index.row(), index.column()))
        return;
    // Scroll bar value 0 shows the first scrolling column right after the frozen ones and row 1 at
    // the top of the body, so both the frozen width and the header height come off.
    const QRect rect = painter_.Rect(CellPlace{index.column() + 1, index.row() + 1})
                           .translated(-PinnedWidth(), -painter_.HeaderHeight());
    if (index.column() >= PinnedCols())
        Reveal(*horizontalScrollBar(), rect.left(), rect.right() + 1, viewport()->width() - PinnedWidth());
    Reveal(*verticalScrollBar(), rect.top(), rect.bottom() + 1, viewport()->height());
}

void Spread::scrollContentsBy(int, int)
{
    // Shifting the old picture, as Qt would, would carry the frozen columns along.
    horizontalHeader()->setOffset(horizontalScrollBar()->value());
    // horizontalOffset() and verticalOffset() read these header offsets, even from the hidden
    // vertical header. Both must be set before the repaint, or cells and mouse places would lag
    // behind the bars.
    verticalHeader()->setOffset(verticalScrollBar()->value());
    Repaint();
}

void Spread::updateGeometries()
{
    QTableView::updateGeometries();
    // Publish() comes through here after each new layout, so the steps follow the row height: with
    // rows of 20 pixels, an arrow key moves 20 down or 40 sideways.
    horizontalScrollBar()->setSingleStep(2 * painter_.RowHeight());
    verticalScrollBar()->setSingleStep(painter_.RowHeight());
}

// The constructor installs this filter on the header's viewport. Returning true keeps the event
// from QHeaderView, which would otherwise paint its own sections.
bool Spread::eventFilter(QObject* watched, QEvent* event)
{
    return (watched == horizontalHeader()->viewport() && PaneEvent(Pane::Header, *event)) ||
           QTableView::eventFilter(watched, event);
}

bool Spread::viewportEvent(QEvent* event)
{
    return PaneEvent(Pane::Body, *event) || QTableView::viewportEvent(event);
}

// True means the event is used up and Qt's own handling is skipped; the types not listed go on to
// the base class.
bool Spread::PaneEvent(Pane pane, const QEvent& event)
{
    switch (event.type()) {
    case QEvent::Paint:
        Paint(pane);
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        Mouse(pane, static_cast<const QMouseEvent&>(event));
        return true;
    case QEvent::ToolTip:
        ShowToolTip(pane, static_cast<const QHelpEvent&>(event));
        return true;
    case QEvent::MouseMove:
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
    case QEvent::HoverLeave:
        return true; // Nothing follows the pointer, so nothing needs painting.
    default:
        return false;
    }
}

QWidget* Spread::Surface(Pane pane) const
{
    return pane == Pane::Header ? horizontalHeader()->viewport() : viewport();
}

// The scrolling strip always comes first and the frozen one, if any, last; Paint() relies on this
// order. With 100 frozen pixels, a pane 400 wide and a scroll of 50, the first shows sheet pixels
// 150 to 449 and the second 0 to 99.
std::vector<Spread::Strip> Spread::Strips(Pane pane) const
{
    const QWidget* surface = Surface(pane);
    const int top = pane == Pane::Header ? 0 : painter_.HeaderHeight() + verticalOffset();
    const int firstRow = painter_.RowAt(top);
    // Below the last row RowAt() gives one past it, which must not be painted.
    const int lastRow = std::min(painter_.RowAt(top + surface->height() - 1), model_->rowCount());
    const auto strip = [&](int left, int right, int offset) {
        const int lastCol = std::min(painter_.ColAt(right - 1 + offset), model_->columnCount());
        return Strip{QRect(left, 0, right - left, surface->height()),
                     QPoint(offset, top),
                     {{painter_.ColAt(left + offset), firstRow}, {lastCol, lastRow}}};
    };

    const int pinned = PinnedWidth();
    std::vector<Strip> strips{strip(pinned, surface->width(), horizontalOffset())};
    if (pinned > 0)
        strips.push_back(strip(0, pinned, 0));
    return strips;
}

void Spread::Paint(Pane pane)
{
    QWidget* surface = Surface(pane);
    QPainter painter(surface);
    // The panes are marked as opaque, so Qt clears nothing beforehand; this fill must cover the
    // whole pane, also when the cells are hidden.
    painter.fillRect(surface->rect(), palette().window());
    if (!cellsVisible_)
        return;

    const std::vector<Strip> strips = Strips(pane);
    for (const Strip& strip : strips) {
        // The clip is in pane pixels, so the previous strip's shift has to go before it is set.
        painter.resetTransform();
        painter.setClipRect(strip.clip);
        painter.translate(-strip.offset);
        painter_.Paint(painter, strip.block, overlays_);
    }
    // The painter still has the frozen strip's shift and clip from the last turn of the loop, so
    // the line is placed in sheet pixels, just inside the frozen edge, and ends with the last row
    // shown.
    if (const int pinned = PinnedWidth(); pinned > 0) {
        const double line = painter_.LineWidth(painter);
        painter.fillRect(QRectF(pinned - line, 0, line, painter_.Top(strips.front().block.last.row + 1)),
                         ToQColor(SheetPainter::kStrongLineColour));
    }
}

void Spread::Mouse(Pane pane, const QMouseEvent& event)
{
    const auto place = PlaceAt(pane, event.position().toPoint());
    // Each button event uses up the remembered press, even one that hits no cell. After a left
    // double-click nothing is remembered, so the release that follows it reports no second click.
    const auto pressed = std::exchange(pressed_, std::nullopt);
    if (!place || !IsEnabled(*window()))
        return;

    const bool left = event.button() == Qt::LeftButton;
    if (event.type() == QEvent::MouseButtonDblClick && left)
        Q_EMIT DblClick(place->col, place->row);
    else if (event.type() != QEvent::MouseButtonRelease)
        pressed_ = place;
    else if (place == pressed && left)
        Q_EMIT Click(place->col, place->row);
    else if (place == pressed && event.button() == Qt::RightButton)
        Q_EMIT RightClick(place->col, place->row);
}

void Spread::ShowToolTip(Pane pane, const QHelpEvent& event)
{
    const auto place = PlaceAt(pane, event.pos());
    QString text = place ? painter_.CutText(*place) : QString();
    // Cut before escaping, so that no tag or entity can be cut in two.
    text.truncate(kLongestToolTip);
    if (text.isEmpty())
        return QToolTip::hideText();
    if (Qt::mightBeRichText(text)) // stored text is plain
        text = "<p style='white-space:pre-wrap'>" + text.toHtmlEscaped() + "</p>";
    QWidget* surface = pane == Pane::Header ? horizontalHeader()->viewport() : viewport();
    // A text that isn't empty implies a place. The rectangle makes the tip vanish once the pointer
    // leaves the cell.
    QToolTip::showText(event.globalPos(), text, surface, CellRect(*place));
}

void Spread::keyPressEvent(QKeyEvent* event)
{
    const auto* entry = std::ranges::find_if(kScrollKeys, [&](const auto& row) { return row.key == event->key(); });
    if (entry == std::end(kScrollKeys))
        return event->ignore(); // Every other key, Ctrl+C among them, is the window's.
    (entry->orientation == Qt::Horizontal ? horizontalScrollBar() : verticalScrollBar())->triggerAction(entry->action);
}

} // namespace qv
