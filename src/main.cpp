/*
 * Brings the program up: main creates the application, connects the handlers that log stray and
 * icon errors, runs Main through Guard, and enters the form loop only when Guard reports success.
 * Main's order matters, because gAppDir is taken from the current directory, which the debug
 * switch may have just changed.
 */
#include "app/Guard.h"
#include "app/Version.h"
#include "app/mdlQVCommon.h"
#include "platform/forms/Application.h"
#include "platform/forms/Form.h"
#include "platform/forms/Look.h"
#include "platform/forms/MsgBox.h"
#include "platform/os/Files.h"
#include "platform/os/InstanceLock.h"
#include "platform/os/Process.h"
#include "racecard/frmQVView.h"

#include <QDir>

#include <cstdlib>

namespace qv {
namespace {

constexpr char kDebugFolder[] = R"(D:\Program Files\Orvanta)";

/// The program's own path does not count: it may well lie in a folder named "debug".
bool HasDebugSwitch()
{
    // This is a substring test on the joined arguments, so "/debug" and "/DebugMode" both match.
    return QCoreApplication::arguments().mid(1).join(u' ').contains("/DEBUG", Qt::CaseInsensitive);
}

void ChangeFolder(const QString& folder)
{
    if (!QDir::setCurrent(NativePath(folder)))
        throw PathNotFound(folder);
}

void EndIfAlreadyRunning()
{
    // Being static, the lock outlives this call and lasts until the program ends; a plain local
    // would be destroyed on return.
    static const InstanceLock lock("QVView");
    if (!lock.IsHeldByAnother())
        return;
    MsgBox("「" + kAppTitle + "」は、既に起動されています。", MsgIcon::Information);
    EndProgram(EXIT_SUCCESS);
}

void Main()
{
    if (HasDebugSwitch())
        ChangeFolder(kDebugFolder);
    EndIfAlreadyRunning();

    gAppDir = WithSeparator(QDir::currentPath());
    GetIniFile();
    gLog.ExeName = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    gLog.WriteLog(Error(0, ShortVersionText(kVersion) + " 起動しました"), "Main", 0, true);
    ReadMemoOption();

    frmQVView::Open();
    gOdds.Start([](const Error& error) { gLog.WriteLog(error, "OddsViewer"); });
}

} // namespace
} // namespace qv

int main(int argc, char** argv)
{
    using namespace qv;

    Application application(argc, argv, kAppTitle);
    application.OnStrayError([](const Error& error) { gLog.WriteLog(error, "Application"); });
    OnIconFailure([](const Error& error) { gLog.WriteLog(error, "Icon"); });
    if (!Guard("Main", Main))
        EndProgram(EXIT_FAILURE);
    return RunWhileAFormIsLoaded();
}
