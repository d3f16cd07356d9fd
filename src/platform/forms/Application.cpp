/*
 * Sets up look, font and language once in the constructor, then stands in the path of event
 * delivery. notify first drops input that IsSwallowed rejects, then hands the rest to Qt and
 * passes what a handler throws to the listener.
 */
#include "platform/forms/Application.h"

#include "platform/forms/DeferredDeletion.h"
#include "platform/forms/DialogInput.h"
#include "platform/forms/Look.h"
#include "platform/forms/ProgramStyle.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QStyle>
#include <QTranslator>

namespace qv {
namespace {

/// Runs before QApplication's constructor, which reads the attribute.
int& At96Dpi(int& argc)
{
    QCoreApplication::setAttribute(Qt::AA_Use96Dpi);
    // QApplication keeps a reference to argc, so the caller's own variable goes through, not a
    // copy.
    return argc;
}

} // namespace

Application::Application(int& argc, char** argv, const QString& title) : QApplication(At96Dpi(argc), argv)
{
    // Here, where nothing else reads fontconfig's list of fonts while it grows.
    AddEntryCountingEnglish(kProportionalStandIn);
    setApplicationName(title);
    setQuitOnLastWindowClosed(false);
    setFont(Font(kProportionalFont, 9));
    setStyle(NewProgramStyle(style()->name()));
    setWindowIcon(Icon("app"));

    QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
    auto* translator = new QTranslator(this);
    if (translator->load("qtbase_ja", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(translator);
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    if (IsSwallowed(*receiver, *event)) {
        // An ignored close event leaves the window open.
        event->setAccepted(event->type() != QEvent::Close);
        return true;
    }
    // Stands outside the try so that the listener below still counts as part of this event:
    // objects given to DeleteAfterHandlers outlive it too.
    const Handling handling;
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& failure) {
        if (!strayError_)
            throw;
        strayError_(AsError(failure));
        return true;
    }
}

QString AppTitle()
{
    return QCoreApplication::applicationName();
}

void DoEvents()
{
    QCoreApplication::processEvents();
}

} // namespace qv
