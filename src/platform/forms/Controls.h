#pragma once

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

/// A button that does not answer Enter unless it is made the default.
QPushButton* MakeButton(const QString& name, const QString& caption, Handler click);

/// The buttons side by side, at the right.
QLayout* MakeButtonRow(std::initializer_list<QPushButton*> buttons);

} // namespace qv
