#include "card/TabStrip.h"

#include "platform/forms/FullStops.h"

#include <QKeyEvent>
#include <QPainter>

#include <algorithm>
#include <numeric>

namespace qv {
namespace {

constexpr int kRowHeight = 24;
constexpr int kIconSize = 16;
constexpr int kIconGap = 3;
constexpr int kPadding = 7;

/// How many of the tabs each row takes when a row may be `limit` wide.
std::vector<int> BreakRows(const std::vector<int>& widths, int limit)
{
    std::vector<int> rows;
    int used = 0;
    for (const int width : widths) {
        if (rows.empty() || used + width > limit) {
            rows.push_back(0);
            used = 0;
        }
        ++rows.back();
        used += width;
    }
    return rows;
}

/// The fewest rows, filled as evenly as they can be.
std::vector<int> BalanceRows(const std::vector<int>& widths, int limit)
{
    const std::size_t fewest = BreakRows(widths, limit).size();
    for (int tooNarrow = 0; limit - tooNarrow > 1;) {
        const int middle = (tooNarrow + limit) / 2;
        (BreakRows(widths, middle).size() == fewest ? limit : tooNarrow) = middle;
    }
    return BreakRows(widths, limit);
}

QColor Faded(QColor colour, float opacity)
{
    colour.setAlphaF(opacity);
    return colour;
}

} // namespace

TabStrip::TabStrip()
{
    QSizePolicy policy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setFocusPolicy(Qt::TabFocus);
    setMouseTracking(true);
}

void TabStrip::Add(const QString& caption, const QIcon& icon)
{
    tabs_.push_back({caption, icon});
    contentWidths_.clear();
    updateGeometry();
    update();
}

void TabStrip::Remove(const QString& caption, int from)
{
    const int index = int(Captions().indexOf(caption, from));
    if (index < 0)
        return;
    tabs_.erase(tabs_.begin() + index);
    contentWidths_.clear();
    updateGeometry();
    update();
    if (index < selected_) {
        --selected_;
    } else if (index == selected_) {
        selected_ = 0;
        Q_EMIT Click();
    }
}

QStringList TabStrip::Captions() const
{
    QStringList captions;
    for (const Tab& tab : tabs_)
        captions << tab.caption;
    return captions;
}

void TabStrip::Select(int index)
{
    if (index == selected_ || index < 0 || index >= std::ssize(tabs_))
        return;
    MoveState(selected_, index);
    Q_EMIT Click();
}

QRect TabStrip::TabRect(int index) const
{
    return index >= 0 && index < std::ssize(tabs_) ? Arrange(width())[index] : QRect();
}

int TabStrip::heightForWidth(int width) const
{
    return tabs_.empty() ? RowHeight() : Arrange(width).back().bottom() + 1;
}

int TabStrip::ContentWidth(int index) const
{
    if (contentWidths_.empty()) { // measured again after every change of the tabs, the font, the style or the screen
        for (const Tab& tab : tabs_) {
            const int iconWidth = tab.icon.isNull() ? 0 : kIconSize + kIconGap;
            contentWidths_.push_back(iconWidth + fontMetrics().horizontalAdvance(tab.caption) + 1);
        }
    }
    return contentWidths_[index];
}

int TabStrip::RowHeight() const
{
    constexpr int kRoomAboveAndBelow = 8;
    return std::max(kRowHeight, std::max(fontMetrics().height(), kIconSize) + kRoomAboveAndBelow);
}

std::vector<QRect> TabStrip::Arrange(int width) const
{
    const int rowHeight = RowHeight();
    std::vector<int> widths;
    for (int index = 0; index < std::ssize(tabs_); ++index)
        widths.push_back(std::min(ContentWidth(index) + 2 * kPadding, width));

    const std::vector<int> rows = BalanceRows(widths, width);
    std::vector<QRect> rects;
    int top = 0;
    for (const int count : rows) {
        const auto first = widths.begin() + std::ssize(rects);
        // Several rows are justified to make one block; a single row only loosens up.
        int spare = width - std::accumulate(first, first + count, 0);
        if (rows.size() == 1)
            spare = std::min(spare, count * 2 * kPadding);
        for (int i = 0, left = 0; i < count; ++i) {
            rects.emplace_back(left, top, first[i] + (spare + i) / count, rowHeight);
            left += rects.back().width();
        }
        top += rowHeight;
    }
    return rects;
}

int TabStrip::TabAt(QPoint point) const
{
    const std::vector<QRect> rects = Arrange(width());
    const auto found = std::ranges::find_if(rects, [&](const QRect& rect) { return rect.contains(point); });
    return found == rects.end() ? -1 : int(found - rects.begin());
}

void TabStrip::MoveState(int& state, int index)
{
    if (state == index)
        return;
    update(TabRect(state));
    update(TabRect(index));
    state = index;
}

bool TabStrip::event(QEvent* event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange ||
        event->type() == QEvent::ScreenChangeInternal) {
        contentWidths_.clear();
        updateGeometry();
    }
    if (event->type() == QEvent::MouseMove)
        MoveState(hovered_, TabAt(static_cast<QMouseEvent*>(event)->pos()));
    else if (event->type() == QEvent::Leave)
        MoveState(hovered_, -1);
    return QWidget::event(event);
}

void TabStrip::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        Select(TabAt(event->pos()));
}

void TabStrip::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right)
        Select(selected_ + (event->key() == Qt::Key_Left ? -1 : 1));
    else
        QWidget::keyPressEvent(event);
}

void TabStrip::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const std::vector<QRect> rects = Arrange(width());
    for (int index = 0; index < std::ssize(rects); ++index) {
        if (event->region().intersects(rects[index]))
            PaintTab(painter, index, rects[index]);
    }
}

void TabStrip::PaintTab(QPainter& painter, int index, const QRect& rect) const
{
    const Tab& tab = tabs_[index];
    const bool selected = index == selected_;
    const QColor ink = palette().color(QPalette::WindowText);
    const QColor accent = palette().color(QPalette::Active, QPalette::Highlight);

    painter.setPen(selected ? QPen(accent, hasFocus() ? 2 : 1) : QPen(Qt::NoPen));
    painter.setBrush(selected ? Faded(accent, 0.28F) : Faded(ink, index == hovered_ ? 0.14F : 0.06F));
    painter.drawRoundedRect(QRectF(rect).adjusted(1.5, 1.5, -1.5, -1.5), 4, 4);

    QRect content(0, 0, std::min(ContentWidth(index), rect.width() - 2 * kPadding), rect.height());
    content.moveCenter(rect.center());
    if (!tab.icon.isNull()) {
        tab.icon.paint(&painter, content.left(), rect.top() + (rect.height() - kIconSize) / 2, kIconSize, kIconSize);
        content.setLeft(content.left() + kIconSize + kIconGap);
    }
    painter.setPen(ink);
    DrawText(painter, content, Qt::AlignVCenter | Qt::TextSingleLine, tab.caption);
}

} // namespace qv
