#include "platform/forms/Form.h"

#include "platform/forms/Application.h"
#include "platform/forms/Controls.h"

#include <QBackingStore>
#include <QCloseEvent>
#include <QImage>
#include <QScopedValueRollback>
#include <QScreen>
#include <QTimer>

#include <sys/mman.h>
#include <unistd.h>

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

void Form::PrepareFirstPaint()
{
    // On X, where a backing store has its memory once resized; elsewhere it may have none before its first paint.
    QBackingStore* store = backingStore();
    if (QGuiApplication::platformName() != u"xcb" || !isVisible() || !store)
        return;
    store->resize(size()); // the size that the paint asks for, so that it keeps this one
#ifdef MADV_POPULATE_WRITE
    if (const auto* image = dynamic_cast<const QImage*>(store->paintDevice())) {
        const auto page = uintptr_t(sysconf(_SC_PAGESIZE));
        const auto first = uintptr_t(image->constBits());
        const uintptr_t begin = (first + page - 1) / page * page;
        const uintptr_t end = first + uintptr_t(image->sizeInBytes());
        if (end > begin) // an older kernel refuses, and the paint takes the pages as before
            madvise(reinterpret_cast<void*>(begin), end - begin, MADV_POPULATE_WRITE);
    }
#endif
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

void Dialog::RemoveCloseBox()
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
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
