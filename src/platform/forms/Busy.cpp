/*
 * Counts the Disabled scopes in a dynamic property of the window itself, so that nested scopes add
 * up; nothing here stops input, IsSwallowed asks IsEnabled for that.
 */
#include "platform/forms/Busy.h"

#include <QApplication>

namespace qv {
namespace {

constexpr char kHolds[] = "disabledScopes";
constexpr int kTwoFramesMs = 33;

void AddHolds(QWidget& window, int count)
{
    window.setProperty(kHolds, window.property(kHolds).toInt() + count);
}

} // namespace

Disabled::Disabled(QWidget& window) : window_(&window)
{
    AddHolds(window, 1);
}

Disabled::~Disabled()
{
    // The window may have been destroyed during the scope.
    if (window_)
        AddHolds(*window_, -1);
}

bool IsEnabled(const QWidget& window)
{
    return window.property(kHolds).toInt() == 0;
}

bool IsModalOpen()
{
    return QApplication::activeModalWidget() || QApplication::activePopupWidget();
}

Hourglass::Hourglass()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

Hourglass::~Hourglass()
{
    QApplication::restoreOverrideCursor();
}

bool Pacer::Due()
{
    if (!timer_.hasExpired(kTwoFramesMs))
        return false;
    // Counts afresh from now, so a step of 100 ms makes one update due, not three.
    timer_.restart();
    return true;
}

} // namespace qv
