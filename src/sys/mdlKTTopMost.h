#pragma once

class QWidget;

namespace qv {

/// Brings a visible window to the front, as far as the desktop allows. A hidden one stays hidden.
void ForceForeground(QWidget& window);

} // namespace qv
