#include "platform/forms/Form.h"

#include "platform/forms/Application.h"
#include "platform/forms/Controls.h"
#include "platform/forms/DeferredDeletion.h"

#include <QCloseEvent>
#include <QScopedValueRollback>
#include <QScreen>
#include <QTimer>

namespace qv {
namespace {

int loadedForms = 0;

/// Looks only once control is back in an event loop, so that one form may be replaced by the next.
void QuitUnlessAFormIsLoaded()
{
    QTimer::singleShot(0, qApp, [] {
        if (loadedForms == 0)
            QCoreApplication::quit();
    });
}

} // namespace

Form::Form(const QString& name)
{
    setObjectName(name);
    setContextMenuPolicy(Qt::NoContextMenu); // or a right-click would offer to hide the toolbars
    ++loadedForms;
}

Form::~Form()
{
    if (loaded_)
        --loadedForms;
}

void Form::Show()
{
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

bool Form::Unload()
{
    if (!loaded_)
        return true;
    if (unloading_)
        return false;
    {
        const QScopedValueRollback unloading(unloading_, true);
        if (!Form_Unload())
            return false;
    }
    loaded_ = false;
    --loadedForms;
    hide();
    Q_EMIT Unloaded();
    DeleteAfterHandlers(*this);
    QuitUnlessAFormIsLoaded();
    return true;
}

void Form::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && loaded_)
        Form_Activate();
}

void Form::closeEvent(QCloseEvent* event)
{
    event->setAccepted(Unload());
}

int RunWhileAFormIsLoaded()
{
    // Qt drops a request to quit that comes before its main loop runs.
    QuitUnlessAFormIsLoaded();
    return Application::exec();
}

Dialog::Dialog(const QString& name, const QString& caption, QWidget* owner) : QDialog(owner)
{
    setObjectName(name);
    setWindowTitle(caption);
    setModal(true);
}

void Dialog::done(int result)
{
    Form_Unload();
    QDialog::done(result);
}

QPushButton* Dialog::MakeCancelButton()
{
    return MakeButton("cmdCancel", "キャンセル", [this] { reject(); });
}

void Dialog::CentreOnScreen()
{
    move(screen()->availableGeometry().center() - rect().center());
}

} // namespace qv
