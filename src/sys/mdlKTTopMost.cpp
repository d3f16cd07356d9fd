#include "sys/mdlKTTopMost.h"

#include <QApplication>
#include <QWidget>

namespace qv {

void ForceForeground(QWidget& window)
{
    // Every card build ends here. The desktop answers in its own time: running events would only paint the card half
    // done.
    if (!window.isVisible() || QApplication::activeWindow() == &window)
        return;
    window.raise();
    window.activateWindow();
}

} // namespace qv
