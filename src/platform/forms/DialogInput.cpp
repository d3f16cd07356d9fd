#include "platform/forms/DialogInput.h"

#include "platform/forms/Busy.h"

#include <QDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QStyleHints>

#include <cmath>
#include <utility>

namespace qv {
namespace {

/// The window that took the start of a click or of a key, and whether it is a dialog; it may have gone since.
struct PressedWindow {
    QPointer<const QWidget> window;
    bool isDialog = false;

    PressedWindow() = default;
    explicit PressedWindow(const QWidget& in) : window(&in), isDialog(qobject_cast<const QDialog*>(&in)) {}

    /// A dialog that has closed since; `other` is another window.
    bool ClosedBefore(const QWidget& other) const
    {
        return isDialog && window != &other && (!window || !window->isVisible());
    }
};

/// The last press, and what of its gesture a dialog that took it and has closed since may leave: the release of that
/// press, and the second press of a double-click with its release.
struct {
    PressedWindow pressed;
    quint64 at = 0;
    QPointF where; ///< On the screen
    bool pressLeft = false;
    bool releaseLeft = false;
} lastClick;

struct {
    PressedWindow pressed;
    int key = 0;
} lastKey;

struct {
    int key = 0;
    quint64 at = 0;
} lastRelease;

/// As Qt tells a double-click: the second press soon after the first and near it.
bool IsSecondOfDoubleClick(const QMouseEvent& event)
{
    const QStyleHints& hints = *QGuiApplication::styleHints();
    const quint64 at = event.timestamp();
    const QPointF moved = event.globalPosition() - lastClick.where;
    const int distance = hints.mouseDoubleClickDistance();
    return at >= lastClick.at && at - lastClick.at < quint64(hints.mouseDoubleClickInterval()) &&
           std::abs(moved.x()) <= distance && std::abs(moved.y()) <= distance;
}

bool IsLeftOverClick(const QWidget& window, const QMouseEvent& event)
{
    const bool leftByDialog = lastClick.pressed.ClosedBefore(window);
    switch (event.type()) {
    case QEvent::MouseButtonRelease:
        if (lastClick.pressed.window == &window || leftByDialog)
            return std::exchange(lastClick.releaseLeft, false) && leftByDialog;
        return false;
    default:
        // A press, or the second of a double-click, which Qt may give in place of the press or after it.
        if (leftByDialog && event.type() == QEvent::MouseButtonDblClick && !lastClick.pressLeft &&
            lastClick.releaseLeft && event.timestamp() == lastClick.at)
            return true;
        if (leftByDialog && lastClick.pressLeft && IsSecondOfDoubleClick(event)) {
            lastClick.pressLeft = false;
            lastClick.releaseLeft = true;
            lastClick.at = event.timestamp();
            return true;
        }
        lastClick = {PressedWindow(window), event.timestamp(), event.globalPosition(), true, true};
        return false;
    }
}

/// A key that is held down and came again. Must see every key release. Under X11 a repeat is a release and a press of
/// the same moment, which Qt often fails to pair; a key typed again, however soon, is no repeat.
bool IsRepeat(const QKeyEvent& key)
{
    if (key.type() == QEvent::KeyRelease) {
        lastRelease = {key.key(), key.timestamp()};
        return false;
    }
    // A finger that types the key again lifts it at least a moment before, however quick it is.
    return key.isAutoRepeat() ||
           (key.key() == lastRelease.key && lastRelease.at != 0 && key.timestamp() == lastRelease.at);
}

bool IsLeftOverKey(const QWidget& window, const QKeyEvent& key)
{
    if (key.type() == QEvent::KeyRelease)
        return false; // no control of this window was pressed by it
    const bool repeat = IsRepeat(key);
    if (repeat && key.key() == lastKey.key && lastKey.pressed.ClosedBefore(window))
        return true;
    if (!repeat) {
        lastKey = {PressedWindow(window), key.key()};
        lastClick = {}; // a click that follows is a click of its own
    }
    return false;
}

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

/// True for what is left of a click or a key that a dialog took before it closed: the release of a press on it, the
/// second click of a double-click that began on it, the repeats of a key still held down. The window now under the
/// pointer or in front did not get the start of it, so none of it is meant for that window. Must see every mouse and
/// key event that reaches a widget of `window`.
bool IsLeftByClosedDialog(const QWidget& window, const QEvent& event)
{
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
        return IsLeftOverClick(window, static_cast<const QMouseEvent&>(event));
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
    case QEvent::KeyRelease:
        return IsLeftOverKey(window, static_cast<const QKeyEvent&>(event));
    default:
        return false;
    }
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
