#pragma once

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include <functional>

// Controls carry their names as object names. A layout takes ownership of them.
namespace qv {

using Handler = std::function<void()>;

template <typename Control, typename... Arguments>
Control* Make(const QString& name, Arguments&&... arguments)
{
    auto* control = new Control(std::forward<Arguments>(arguments)...);
    control->setObjectName(name);
    return control;
}

/// "optHoho_2": the name of one member of a control array.
QString ArrayName(const QString& name, int index);

/// A label of plain text, whatever it is given later.
QLabel* MakeLabel(const QString& name, const QString& text = {});

/// The same with a border and centred text.
QLabel* MakeBoxedLabel(const QString& name, const QString& text = {});

/// A frame that one widget fills, inside `margins`, without a layout. A label whose text changes with every race then
/// repaints its own place and no more, where in a layout each new text would lay out the whole window again. The
/// frame's hints are the widget's, as a layout would take them; it follows a change of the widget's height, not of its
/// width.
class FrameWithoutLayout : public QFrame {
public:
    explicit FrameWithoutLayout(QWidget* held, QMargins margins = {});

    QSize sizeHint() const override { return Around(&QWidget::sizeHint); }
    QSize minimumSizeHint() const override { return Around(&QWidget::minimumSizeHint); }

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QSize Around(QSize (QWidget::*hint)() const) const;
    QSize Heights() const;

    QWidget* held_;
    QMargins margins_;
    QSize heights_;
};

/// A button that does not answer Enter unless it is made the default.
QPushButton* MakeButton(const QString& name, const QString& caption, Handler click);

/// The buttons side by side, at the right.
QLayout* MakeButtonRow(std::initializer_list<QPushButton*> buttons);

} // namespace qv
