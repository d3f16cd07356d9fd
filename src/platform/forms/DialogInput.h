#pragma once

class QEvent;
class QObject;

namespace qv {

/// True for input that goes to no widget: what a disabled window would get, what is left of a click or a key that a
/// closed dialog took, and an Enter still held down when a dialog opens. Must see every event.
bool IsSwallowed(const QObject& receiver, const QEvent& event);

} // namespace qv
