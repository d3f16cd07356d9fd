/*
 * Builds named controls, and a frame that places its single widget by hand. The frame sizes the
 * widget in resizeEvent and answers hints through Around. It remembers the widget's heights, so
 * that event asks for a new layout only when they change.
 */
#include "platform/forms/Controls.h"

#include <QBoxLayout>
#include <QEvent>

#include <utility>

namespace qv {

QString ArrayName(const QString& name, int index)
{
    return name + '_' + QString::number(index);
}

QLabel* MakeLabel(const QString& name, const QString& text)
{
    auto* label = Make<QLabel>(name);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    return label;
}

QLabel* MakeBoxedLabel(const QString& name, const QString& text)
{
    QLabel* label = MakeLabel(name, text);
    label->setFrameShape(QFrame::StyledPanel);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

FrameWithoutLayout::FrameWithoutLayout(QWidget* held, QMargins margins) : held_(held), margins_(margins)
{
    held_->setParent(this);
    // Taken now, so that a first request which changes no height is already dropped.
    heights_ = Heights();
}

bool FrameWithoutLayout::event(QEvent* event)
{
    // What the held widget asks of its place; only a new height concerns the frame's.
    if (event->type() == QEvent::LayoutRequest) {
        // The exchange stores the new heights and gives back the old: 20 and 20 again ends here,
        // while 34 in place of 20 makes the outer layout ask for the hints anew.
        if (const QSize heights = Heights(); std::exchange(heights_, heights) != heights)
            updateGeometry();
        return true;
    }
    return QFrame::event(event);
}

void FrameWithoutLayout::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    held_->setGeometry(contentsRect().marginsRemoved(margins_));
}

QSize FrameWithoutLayout::Around(QSize (QWidget::*hint)() const) const
{
    // As a layout would take them. A hint that is ignored whole is not asked for: a label measures its text for it.
    const QSizePolicy policy = held_->sizePolicy();
    const bool ignoresWidth = policy.horizontalPolicy() == QSizePolicy::Ignored;
    const bool ignoresHeight = policy.verticalPolicy() == QSizePolicy::Ignored;
    QSize size = ignoresWidth && ignoresHeight ? QSize(0, 0) : (held_->*hint)();
    if (ignoresWidth)
        size.setWidth(0);
    if (ignoresHeight)
        size.setHeight(0);
    // A hint of 60 by 20 with margins of 4 and a border of 1 on each side gives 70 by 30.
    return size.grownBy(contentsMargins() + margins_);
}

QSize FrameWithoutLayout::Heights() const
{
    if (held_->sizePolicy().verticalPolicy() == QSizePolicy::Ignored)
        return {}; // the frame's place alone sets its height
    // Two heights in one QSize, for comparison only: the preferred one as its width, the minimum
    // as its height.
    return {held_->sizeHint().height(), held_->minimumSizeHint().height()};
}

QPushButton* MakeButton(const QString& name, const QString& caption, Handler click)
{
    auto* button = Make<QPushButton>(name, caption);
    button->setAutoDefault(false);
    // With the button as context too, the connection ends when the button is destroyed.
    QObject::connect(button, &QPushButton::clicked, button, std::move(click));
    return button;
}

QLayout* MakeButtonRow(std::initializer_list<QPushButton*> buttons)
{
    auto* row = new QHBoxLayout;
    row->addStretch();
    for (QPushButton* button : buttons)
        row->addWidget(button);
    return row;
}

} // namespace qv
