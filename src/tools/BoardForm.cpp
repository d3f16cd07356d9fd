/*
 * Sets up a window with a toolbar and a status bar and leaves the space between them to the
 * derived class.
 */
#include "tools/BoardForm.h"

#include "app/Guard.h"
#include "platform/forms/Menus.h"

#include <QStatusBar>

namespace qv {

BoardForm::BoardForm(const QString& name, Qt::WindowType type) : Form(name)
{
    // CustomizeWindowHint drops the default title bar buttons, so only those named here appear.
    setWindowFlags(type | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    tlbMain = MakeToolBar("tlbMain", 24, {{"tlbQuit", "quit", "閉じる"}}, [this](const QString& key) {
        Guard("tlbMain_ButtonClick", [&] { tlbMain_ButtonClick(key); });
    });
    addToolBar(tlbMain);
    setStatusBar(Make<QStatusBar>("stbStatus"));
    statusBar()->setSizeGripEnabled(false);
}

int BoardForm::BarsHeight() const
{
    // Size hints can be asked for before the layout has run, when the real heights are not set
    // yet.
    return tlbMain->sizeHint().height() + statusBar()->sizeHint().height();
}

void BoardForm::tlbMain_ButtonClick(const QString& key)
{
    if (key == "tlbQuit")
        Unload();
}

} // namespace qv
