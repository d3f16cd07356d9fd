#include "platform/forms/SwallowedInput.h"

#include "platform/forms/Busy.h"
#include "platform/forms/DialogInput.h"

#include <QDialog>
#include <QKeyEvent>

namespace qv {
namespace {

bool IsUserInput(const QEvent& event)
{
    switch (event.type()) {
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
        return true;
    case QEvent::Close:
        return event.spontaneous();
    default:
        // Releases pass, or a control that was pressed just before would stay down.
        return false;
    }
}

/// The window that a widget, or a shortcut's action, belongs to. A menu counts as part of its owner.
const QWidget* WindowOf(const QObject* object)
{
    for (; object; object = object->parent()) {
        const auto* widget = qobject_cast<const QWidget*>(object);
        if (widget && widget->isWindow() && widget->windowType() != Qt::Popup)
            return widget;
    }
    return nullptr;
}

/// Must see every event.
bool IsEnterRepeat(const QEvent& event)
{
    if (event.type() != QEvent::KeyPress && event.type() != QEvent::KeyRelease)
        return false;
    const auto& key = static_cast<const QKeyEvent&>(event);
    return IsRepeat(key) && (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter);
}

} // namespace

bool IsSwallowed(const QObject& receiver, const QEvent& event)
{
    const bool enterRepeat = IsEnterRepeat(event);
    const QWidget* window = WindowOf(&receiver);
    if (!window)
        return false;
    // An Enter still held down from opening a dialog, or from answering the last one, must not answer this one unread.
    if (enterRepeat && qobject_cast<const QDialog*>(window) && !receiver.inherits("QPlainTextEdit"))
        return true;
    return IsLeftByClosedDialog(*window, event) || (IsUserInput(event) && !IsEnabled(*window));
}

} // namespace qv
