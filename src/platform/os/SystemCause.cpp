/*
 * Turns errno numbers into Japanese causes by searching one table from top to bottom, and
 * separately tells whether a number means that space ran out.
 */
#include "platform/os/SystemCause.h"

#include <cerrno>

namespace qv {
namespace {

const struct {
    int number;
    const char* cause;
} kCauses[] = {
    {ENOENT, "ファイルまたはフォルダがありません"},
    {EACCES, "アクセスする権限がありません"},
    {EPERM, "アクセスする権限がありません"},
    {ENOEXEC, "実行できる形式のプログラムではありません"},
    {ENOSPC, "ディスクがいっぱいです"},
    {EDQUOT, "ディスクがいっぱいです"},
    {EFBIG, "ディスクがいっぱいです"},
    {EROFS, "読み取り専用のディスクです"},
    {EIO, "ディスクの読み書きに失敗しました"},
    {ENOTDIR, "パスの途中にフォルダでないものがあります"},
    {EISDIR, "ファイルではなくフォルダです"},
    {ELOOP, "シンボリックリンクが多すぎます"},
    {ENAMETOOLONG, "パスが長すぎます"},
    {ETXTBSY, "プログラムのファイルが書き込み中です"},
    {EBUSY, "ファイルが使用中です"},
    {EEXIST, "同じ名前のファイルがあります"},
    {ENOTEMPTY, "フォルダが空ではありません"},
    {EXDEV, "別のディスクへは移せません"},
    {EMFILE, "開いているファイルが多すぎます"},
    {ENFILE, "開いているファイルが多すぎます"},
    {ENOMEM, "メモリが足りません"},
    {EAGAIN, "システムの資源が一時的に足りません"},
    {E2BIG, "引数が長すぎます"},
    {EINVAL, "引数が正しくありません"},
};

} // namespace

QString SystemCause(int errorNumber)
{
    for (const auto& [number, cause] : kCauses) {
        if (number == errorNumber)
            return cause;
    }
    // Keeps a number that the table lacks visible to the user: EPIPE, 32 on Linux, ends in "（番号
    // 32）".
    return "システムのエラーです（番号 " + QString::number(errorNumber) + "）";
}

bool FoundNoRoom(int errorNumber)
{
    // The same three share the full-disk text in kCauses, so a number added here needs that text
    // there too.
    return errorNumber == ENOSPC || errorNumber == EDQUOT || errorNumber == EFBIG;
}

} // namespace qv
