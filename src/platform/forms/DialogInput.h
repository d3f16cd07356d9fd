#pragma once

class QEvent;
class QObject;
class QKeyEvent;
class QWidget;

namespace qv {

/// True for what is left of a click or a key that a dialog took before it closed: the release of a press on it, the
/// second click of a double-click that began on it, the repeats of a key still held down. The window now under the
/// pointer or in front did not get the start of it, so none of it is meant for that window. Must see every mouse and
/// key event that reaches a widget of `window`.
bool IsLeftByClosedDialog(const QWidget& window, const QEvent& event);

/// A key that is held down and came again. Must see every key release. Under X11 a repeat is a release and a press of
/// the same moment, which Qt often fails to pair; a key typed again, however soon, is no repeat.
bool IsRepeat(const QKeyEvent& key);

/// True for input that goes to no widget: what a disabled window would get, what is left of a click or a key that a
/// closed dialog took, and an Enter still held down when a dialog opens. Must see every event.
bool IsSwallowed(const QObject& receiver, const QEvent& event);

} // namespace qv
