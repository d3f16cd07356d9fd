#include "sys/mdlKTTopMost.h"

#include "platform/forms/Application.h"

#include <QWidget>

namespace qv {

void ForceForeground(QWidget& window)
{
    // Every card build ends here. Running events for a window that is in front would only paint the card half done.
    if (!window.isVisible() || QApplication::activeWindow() == &window)
        return;
    window.raise();
    window.activateWindow();
    DoEvents();
}

} // namespace qv
