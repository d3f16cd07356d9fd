#pragma once

#include "support/Print.h"

#include <QWidget>

#include <functional>
#include <stdexcept>

// Finding controls by name and using them as a user would.
namespace qv::test {

template <typename T = QWidget>
T& Find(const QObject& window, const QString& name)
{
    if (auto* control = window.findChild<T*>(name))
        return *control;
    throw std::runtime_error("no control named " + name.toStdString());
}

QString LabelText(const QWidget& window, const QString& name);

/// The visible window of that name, or null.
QWidget* ShownWindow(const QString& name);

/// A mouse click on the button, check box, option or toolbar button of that name.
void Click(QWidget& window, const QString& name);

/// Chooses the menu entry of that name.
void Choose(QWidget& window, const QString& name);

/// Replaces the content of a text box or editable list through the input method.
void Type(QWidget& box, const QString& text);

/// Runs `open`, and `use` inside the modal dialog or pop-up menu of that name once it shows. One that `use` leaves
/// open is closed; the test fails when it never shows.
void WithModal(const QString& name, const std::function<void()>& open, const std::function<void(QWidget&)>& use);

} // namespace qv::test
