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
#include <cmath>
#include <set>

#include <sys/mman.h>

namespace qv {
namespace {

constexpr int kNarrowestScrollingPart = 60;
constexpr qsizetype kLongestToolTip = 10'000; ///< More than any memo, and little enough to be shown at once.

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

/// A picture in memory of its own. Having seen a block of that size freed, malloc would serve the like from its heap
/// from then on, and the heap would grow by a step that lasts.
QImage OwnPicture(QSize pixels, qreal pixelRatio)
{
    if (pixels.isEmpty())
        return {};
    struct Memory {
        void* at;
        size_t bytes;
    };
    const auto bytesPerLine = qsizetype(pixels.width()) * 4;
    auto* memory = new Memory{nullptr, size_t(bytesPerLine) * size_t(pixels.height())};
    memory->at = mmap(nullptr, memory->bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (memory->at == MAP_FAILED) {
        delete memory;
        QImage picture(pixels, QImage::Format_ARGB32_Premultiplied);
        picture.setDevicePixelRatio(pixelRatio);
        return picture;
    }
    const auto release = [](void* info) {
        const auto* memory = static_cast<Memory*>(info);
        munmap(memory->at, memory->bytes);
        delete memory;
    };
    QImage picture(static_cast<uchar*>(memory->at), pixels.width(), pixels.height(), bytesPerLine,
                   QImage::Format_ARGB32_Premultiplied, release, memory);
    picture.setDevicePixelRatio(pixelRatio);
    return picture;
}

/// Whether a picture shows the cells' texts as the screen does.
bool DrawnAlike(const Sheet& cells, double points)
{
    std::set<std::pair<QString, bool>> fonts;
    for (int row = 0; row <= cells.MaxRows(); ++row) {
        for (int col = 1; col <= cells.MaxCols(); ++col)
            fonts.emplace(cells.At(col, row).fontName, cells.At(col, row).bold);
    }
    return std::ranges::all_of(
        fonts, [points](const auto& font) { return SmoothsInGrey(Font(font.first, points, font.second)); });
}

/// Scrolls as little as it takes to show `from` to `to`; of a stretch too long, the beginning.
void Reveal(QScrollBar& bar, int from, int to, int room)
{
    bar.setValue(std::min(from, std::max(bar.value(), to - room)));
}

} // namespace

int Spread::PinnedCols() const
{
    const int count = std::clamp(frozenCols_, 0, model_->columnCount());
    return painter_.Left(count + 1) + kNarrowestScrollingPart <= viewport()->width() ? count : 0;
}

int Spread::PinnedWidth() const
{
    return painter_.Left(PinnedCols() + 1);
}

QRect Spread::CellRect(CellPlace place) const
{
    if (place.col < 1 || place.col > model_->columnCount() || place.row < 0 || place.row > model_->rowCount())
        return {};
    QRect rect = painter_.Rect(place);
    if (place.row > 0)
        rect.translate(0, -painter_.HeaderHeight() - verticalOffset());
    if (place.col > PinnedCols()) {
        rect.translate(-horizontalOffset(), 0);
        if (PinnedCols() > 0)
            rect.setLeft(std::max(rect.left(), PinnedWidth()));
    }
    return rect.isEmpty() ? QRect() : rect;
}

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

QRect Spread::visualRect(const QModelIndex& index) const
{
    return CellRect({index.column() + 1, index.row() + 1});
}

void Spread::scrollTo(const QModelIndex& index, ScrollHint)
{
    if (!model_->hasIndex(index.row(), index.column()))
        return;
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
    verticalHeader()->setOffset(verticalScrollBar()->value());
    Repaint();
}

void Spread::updateGeometries()
{
    QTableView::updateGeometries();
    horizontalScrollBar()->setSingleStep(2 * painter_.RowHeight());
    verticalScrollBar()->setSingleStep(painter_.RowHeight());
}

bool Spread::eventFilter(QObject* watched, QEvent* event)
{
    return (watched == horizontalHeader()->viewport() && PaneEvent(Pane::Header, *event)) ||
           QTableView::eventFilter(watched, event);
}

bool Spread::viewportEvent(QEvent* event)
{
    return PaneEvent(Pane::Body, *event) || QTableView::viewportEvent(event);
}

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

std::vector<Spread::Strip> Spread::Strips(Pane pane) const
{
    const QWidget* surface = Surface(pane);
    const int top = pane == Pane::Header ? 0 : painter_.HeaderHeight() + verticalOffset();
    const int firstRow = painter_.RowAt(top);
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

Spread::Scene Spread::SceneOf(Pane pane) const
{
    const QWidget* surface = Surface(pane);
    return {.size = surface->size(),
            .pixelRatio = surface->devicePixelRatioF(),
            .background = palette().window(),
            .cellsVisible = cellsVisible_,
            .strips = Strips(pane),
            .pinnedWidth = PinnedWidth(),
            .overlays = overlays_,
            .sheetVersion = sheetVersion_};
}

void Spread::Draw(QPainter& painter, SheetPainter& cells, const Scene& scene)
{
    painter.fillRect(QRect(QPoint(), scene.size), scene.background);
    if (!scene.cellsVisible)
        return;

    for (const Strip& strip : scene.strips) {
        painter.resetTransform();
        painter.setClipRect(strip.clip);
        painter.translate(-strip.offset);
        cells.Paint(painter, strip.block, scene.overlays);
    }
    if (scene.pinnedWidth > 0) {
        const double line = cells.LineWidth(painter);
        painter.fillRect(QRectF(scene.pinnedWidth - line, 0, line, cells.Top(scene.strips.front().block.last.row + 1)),
                         ToQColor(SheetPainter::kStrongLineColour));
    }
}

void Spread::Paint(Pane pane)
{
    const Scene scene = SceneOf(pane);
    QPainter painter(Surface(pane));
    if (const QImage picture = TakePicture(pane, scene); !picture.isNull())
        painter.drawImage(QPoint(), picture);
    else
        Draw(painter, painter_, scene);
}

void Spread::PaintAhead()
{
    // On a grid of whole device pixels only, where the picture's pixels fall on the pane's.
    if (viewport()->devicePixelRatioF() != std::floor(viewport()->devicePixelRatioF()))
        return;
    std::array<Scene, 2> scenes;
    std::array<std::promise<QImage>, 2> pictures;
    for (const Pane pane : {Pane::Body, Pane::Header}) {
        scenes[size_t(pane)] = SceneOf(pane);
        ahead_[size_t(pane)] = {scenes[size_t(pane)], pictures[size_t(pane)].get_future()};
    }
    // The thread has a painter, fonts and cells of its own.
    auto draw = [cells = model_->Cells(), measures = painter_.Measured(), scenes,
                 pictures = std::move(pictures)]() mutable {
        SheetPainter painter(Medium::Screen);
        painter.SetSheet(cells, measures);
        const bool alike = DrawnAlike(cells, measures.points);
        for (size_t pane = 0; pane < scenes.size(); ++pane) {
            try {
                const Scene& scene = scenes[pane];
                QImage picture = alike ? OwnPicture(scene.size * scene.pixelRatio, scene.pixelRatio) : QImage();
                if (!picture.isNull()) { // else the paint draws the pane itself
                    QPainter onPicture(&picture);
                    Draw(onPicture, painter, scene);
                }
                pictures[pane].set_value(std::move(picture));
            } catch (...) {
                pictures[pane].set_exception(std::current_exception());
            }
        }
        cells = {}; // the future keeps the rest until the next drawing
    };
    try {
        drawing_ = std::async(std::launch::async, std::move(draw)); // the assignment waits for the last drawing
    } catch (const std::system_error&) {
        ahead_ = {}; // no thread to be had: the paint draws it all
    }
}

bool Spread::IsPaintingAhead() const
{
    return std::ranges::any_of(ahead_, [](const Ahead& ahead) { return ahead.scene.has_value(); });
}

QImage Spread::TakePicture(Pane pane, const Scene& scene)
{
    Ahead ahead = std::exchange(ahead_[size_t(pane)], {});
    if (!ahead.scene || *ahead.scene != scene)
        return {}; // without waiting for it
    try {
        return ahead.picture.get();
    } catch (const std::exception&) {
        return {}; // the paint here meets the same trouble, and tells it
    }
}

void Spread::Mouse(Pane pane, const QMouseEvent& event)
{
    const auto place = PlaceAt(pane, event.position().toPoint());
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
    text.truncate(kLongestToolTip);
    if (text.isEmpty())
        return QToolTip::hideText();
    if (Qt::mightBeRichText(text)) // stored text is plain
        text = "<p style='white-space:pre-wrap'>" + text.toHtmlEscaped() + "</p>";
    QWidget* surface = pane == Pane::Header ? horizontalHeader()->viewport() : viewport();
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
