/*
 * Shows the program's modal messages and questions. The public functions pack their arguments into
 * a Message for Show, which fills in the title and then either asks the interceptor, if one is
 * set, or runs a QMessageBox. The interceptor is shared by all of them and stays until it is
 * replaced.
 */
#include "platform/forms/MsgBox.h"

#include "platform/forms/Application.h"
#include "platform/os/Modules.h"

#include <QMessageBox>
#include <QScopeGuard>

namespace qv {
namespace {

std::function<bool(const Message&)> interceptor;

QMessageBox::Icon ToQt(MsgIcon icon)
{
    switch (icon) {
    case MsgIcon::Information:
        return QMessageBox::Information;
    case MsgIcon::Question:
        return QMessageBox::Question;
    case MsgIcon::Exclamation:
        return QMessageBox::Warning;
    case MsgIcon::Critical:
        return QMessageBox::Critical;
    case MsgIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

bool Show(Message message, QWidget* owner = nullptr)
{
    if (message.title.isEmpty())
        message.title = AppTitle();
    // The interceptor sees the final title but the text as it was given, and neither the cursor
    // nor a window is touched.
    if (interceptor)
        return interceptor(message);

    // A message may come in the middle of work that shows the hourglass.
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    // Override cursors form a stack, so this one must be taken off again on every way out, or the
    // arrow would stay over the hourglass.
    const auto restoreCursor = qScopeGuard(&QApplication::restoreOverrideCursor);

    // Dropping the carriage returns turns "a\r\nb" into "a\nb".
    QMessageBox box(ToQt(message.icon), message.title, message.text.remove(u'\r'),
                    message.asks ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok,
                    owner ? owner : QApplication::activeWindow());
    box.setObjectName("MsgBox");
    box.setTextFormat(Qt::PlainText);
    if (message.asks)
        box.setDefaultButton(QMessageBox::No);
    // Only Yes gives true; OK, No and closing the box all give false.
    return box.exec() == QMessageBox::Yes;
}

} // namespace

void MsgBox(const QString& text, MsgIcon icon, const QString& title)
{
    Show({text, icon, title});
}

void MsgBoxIn(QWidget* owner, const QString& text, MsgIcon icon)
{
    Show({text, icon}, owner);
}

void TellMissingOnce(const ModuleMissing& missing, QWidget* window, const std::function<void(const Error&)>& log)
{
    if (!FirstTelling(missing))
        return;
    if (log)
        log(missing.ForLog());
    MsgBoxIn(window, missing.Description(), MsgIcon::Exclamation);
}

bool AskYesNo(const QString& text, MsgIcon icon, const QString& title)
{
    return Show({text, icon, title, true});
}

void InterceptMessages(std::function<bool(const Message&)> newInterceptor)
{
    interceptor = std::move(newInterceptor);
}

} // namespace qv
