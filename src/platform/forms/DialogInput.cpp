#include "platform/forms/DialogInput.h"

#include <QDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QStyleHints>

namespace qv {
namespace {

/// The window that took the start of a click or of a key, and whether it is a dialog; it may have gone since.
struct Taker {
    QPointer<const QWidget> window;
    bool isDialog = false;

    Taker() = default;
    explicit Taker(const QWidget& taker) : window(&taker), isDialog(qobject_cast<const QDialog*>(&taker)) {}

    /// A dialog that has closed since; `other` is another window.
    bool ClosedBefore(const QWidget& other) const
    {
        return isDialog && window != &other && (!window || !window->isVisible());
    }
};

struct {
    Taker taker;
    quint64 at = 0; ///< Its last press or release: a dialog closes on one of them.
} lastClick;

struct {
    Taker taker;
    int key = 0;
} lastKey;

struct {
    int key = 0;
    quint64 at = 0;
} lastRelease;

bool IsLeftOverClick(const QWidget& window, const QMouseEvent& event)
{
    const quint64 at = event.timestamp();
    const bool release = event.type() == QEvent::MouseButtonRelease;
    if (lastClick.taker.ClosedBefore(window)) {
        // A release whose press went to the dialog or was left over from it, or a press as quick as the second of a
        // double-click. That is counted from the end of the click before, which a slow hand draws out, and clicks in a
        // row are one.
        const auto interval = quint64(QGuiApplication::styleHints()->mouseDoubleClickInterval());
        if (release || (at >= lastClick.at && at - lastClick.at < interval)) {
            lastClick.at = at;
            return true;
        }
    } else if (release) {
        if (lastClick.taker.window == &window)
            lastClick.at = at;
        return false;
    }
    lastClick = {Taker(window), at};
    return false;
}

bool IsLeftOverKey(const QWidget& window, const QKeyEvent& key)
{
    if (key.type() == QEvent::KeyRelease)
        return false; // no control of this window was pressed by it
    const bool repeat = IsRepeat(key);
    if (repeat && key.key() == lastKey.key && lastKey.taker.ClosedBefore(window))
        return true;
    if (!repeat) {
        lastKey = {Taker(window), key.key()};
        lastClick = {}; // a click that follows is a click of its own
    }
    return false;
}

} // namespace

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

bool IsRepeat(const QKeyEvent& key)
{
    constexpr quint64 kQuickerThanAFingerMs = 3;
    if (key.type() == QEvent::KeyRelease) {
        lastRelease = {key.key(), key.timestamp()};
        return false;
    }
    return key.isAutoRepeat() || (key.key() == lastRelease.key && lastRelease.at != 0 &&
                                  key.timestamp() - lastRelease.at < kQuickerThanAFingerMs);
}

} // namespace qv
