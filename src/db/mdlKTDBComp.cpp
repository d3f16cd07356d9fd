/*
 * Compacts a database with a work file beside it and turns obstacles into a message box and a
 * result flag. DBComp wraps Compact, which checks the name, a leftover work file and then the
 * database itself before the engine is called. An Error raised on the way ends in DBComp, where
 * only the in-use case still counts as success.
 */
#include "db/mdlKTDBComp.h"

#include "app/mdlQVView.h"
#include "platform/engine/Errors.h"
#include "platform/engine/Workspace.h"
#include "platform/forms/MsgBox.h"
#include "platform/os/Clock.h"
#include "platform/os/Files.h"

#include <QFile>

namespace qv {
namespace {

void Tell(const QString& text)
{
    MsgBox(text, MsgIcon::Critical, kAppTitle + " - データベース最適化");
}

bool Refuse(const QString& reason)
{
    Tell(reason);
    return false;
}

bool Compact(const QString& path)
{
    const QString database = NativePath(path);
    // The search ignores case: a path ending in QV.mdb gives a work file ending in QVWK.MDB.
    const qsizetype extension = database.indexOf(u".MDB", 0, Qt::CaseInsensitive);
    if (extension < 0)
        throw Error(err::kInvalidArgument, "データベースのファイル名ではありません。: " + path);
    const QString base = database.left(extension);
    const QString workFile = NativePath(base + "WK.MDB");

    if (QFile::exists(workFile)) {
        if (IsReadOnly(workFile))
            return Refuse("データベース一時ファイルが、書込み禁止の状態になっています");
        Tell("前回起動時に異常終了しています。\r\n起動されたら、データに異常がないか、ご確認下さい。");
        // The leftover is renamed, not deleted: its data survives under the base name plus
        // fourteen digits of date and time, and the work name becomes free.
        if (!QFile::rename(workFile, base + Now().toString(u"yyyyMMddHHmmss") + ".MDB"))
            throw Error(err::kFileAccess, "一時ファイルの名前を変更できません。: " + workFile);
    }
    if (!QFile::exists(database))
        return Refuse("データベース（" + path + "）が存在しません。");
    if (IsReadOnly(database))
        return Refuse("データベースファイルが、書込み禁止の状態になっています");

    CompactDatabase(database, workFile);
    return true;
}

} // namespace

bool DBComp(const QString& path)
{
    try {
        return Compact(path);
    } catch (const Error& error) {
        if (error.Number() != err::kOpenElsewhere)
            return Refuse("データベースの最適化に失敗しました");
        Tell(
            "データベースが使用されているために、最適化が実行できませんでした。\r\n最適化を行わずに処理を続行します。");
        return true;
    }
}

} // namespace qv
