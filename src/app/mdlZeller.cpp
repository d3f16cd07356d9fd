#include "app/mdlZeller.h"

#include "app/Guard.h"
#include "app/mdlQVCommon.h"
#include "platform/forms/MsgBox.h"
#include "platform/os/Files.h"
#include "sys/mdlKTGetRegdata.h"
#include "sys/mdlKTPipeServer.h"

#include <QFileInfo>

namespace qv {

qint64 gZellerPid = 0;

namespace {

constexpr char kZeller[] = "Zeller.exe";

/// Empty when it is not installed.
QString FindZeller()
{
    const QString beside = NativePath(gAppDir + kZeller);
    return QFileInfo(beside).isFile() ? beside : GetRegString(kLocalMachine, AppPathsKey(kZeller), {});
}

void RunZeller(const QStringList& arguments, bool wait)
{
    const QString program = FindZeller();
    if (program.isEmpty()) {
        MsgBox("Zeller がインストールされていません\nインストール後、再度実施してください", MsgIcon::Critical);
        return;
    }
    Descriptor pipe;
    if (!RunProcess(QStringList{program} + arguments, gZellerPid, pipe, WindowStyle::NoActivate, wait))
        throw Error(err::kFileAccess, "Zeller を起動できません: " + program);
}

} // namespace

void DownloadWexoData(const QString& mode, const QString& date)
{
    Guard("DownloadWexoData", [&] { RunZeller({mode, "0", date}, true); });
}

void ExecZeller(bool wait)
{
    Guard("ExecZeller", [&] { RunZeller({}, wait); });
}

} // namespace qv
