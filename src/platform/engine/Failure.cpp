#include "platform/engine/Failure.h"

#include "platform/os/SystemCause.h"

#include <sqlite3.h>

namespace qv {
namespace {

constexpr char kWriting[] = "他のプログラムがファイルに書き込み中です。";
constexpr char kForeign[] = "ファイルが壊れているか、このプログラムのファイルではありません。";
constexpr char kInLog[] = "詳しくはログをご覧ください。";

struct Meaning {
    int code;
    int number;
    const char* sentence; ///< Before SQLite's words, in the log.
    const char* cause;    ///< For the user.
    const char* firstWords = "";
};

/// What SQLite's failures are to us. The last row stands for any code that no other row names.
constexpr Meaning kMeanings[] = {
    {SQLITE_BUSY, err::kLocked, "ファイルをロックできませんでした。", kWriting},
    {SQLITE_PROTOCOL, err::kLocked, "ファイルをロックできませんでした。", kWriting},
    {SQLITE_LOCKED, err::kFileInUse, "ファイルは既に使用されています。", kWriting},
    {SQLITE_NOTADB, err::kUnrecognised, "データベースの形式を認識できません。", kForeign},
    {SQLITE_CORRUPT, err::kUnrecognised, "データベースが破損しています。", kForeign},
    {SQLITE_CANTOPEN, err::kCannotOpen, "ファイルを開けませんでした。", "ファイルを開けません。"},
    {SQLITE_PERM, err::kCannotOpen, "ファイルを開けませんでした。", "ファイルを開けません。"},
    {SQLITE_READONLY, err::kReadOnly, "データベースは読み取り専用です。", "ファイルが読み取り専用です。"},
    {SQLITE_FULL, err::kDisk, "ディスクの空き容量が足りません。", "ディスクがいっぱいです。"},
    {SQLITE_IOERR, err::kDisk, "ディスクの読み書きに失敗しました。", "ディスクの読み書きに失敗しました。"},
    {SQLITE_CONSTRAINT, err::kRowRefused, "テーブルのキーまたは入力規則に違反しています。",
     "テーブルのキーまたは入力規則に違反しています。"},
    {SQLITE_MISMATCH, err::kTypeMismatch, "型が一致しません。", "型が一致しません。"},
    {SQLITE_TOOBIG, err::kTooLong, "値が長すぎます。", "値が長すぎます。"},
    {SQLITE_INTERRUPT, err::kAbandoned, "処理が中断されました。", "処理が中断されました。"},
    {SQLITE_ERROR, err::kNoSuchTable, "テーブルまたはクエリが見つかりません。", kForeign, "no such table"},
    {SQLITE_ERROR, err::kBadStatement, "SQL を実行できません。", kForeign, "no such column"},
    {SQLITE_ERROR, err::kBadStatement, "SQL を実行できません。", kInLog},
};

} // namespace

Error Failure(int code, const QString& words, int systemError)
{
    // SQLite calls it an I/O error where the log's shared memory could not grow, or where the file has reached the size
    // that the system allows it.
    const int primary = (code & 0xff) == SQLITE_IOERR && FoundNoRoom(systemError) ? SQLITE_FULL : code & 0xff;
    for (const Meaning& meaning : kMeanings) {
        if (meaning.code == primary && words.startsWith(QLatin1String(meaning.firstWords)))
            return {meaning.number, meaning.sentence + words};
    }
    const Meaning& other = kMeanings[std::size(kMeanings) - 1];
    return {other.number, other.sentence + words};
}

Error LastFailure(sqlite3* handle)
{
    return Failure(sqlite3_errcode(handle), sqlite3_errmsg(handle), sqlite3_system_errno(handle));
}

Error DatabaseExists(const QString& path)
{
    return {err::kDatabaseExists, "データベースは既に存在します。: " + path};
}

QString Cause(const Error& error)
{
    // The description holds the sentence wherever a caller put it, such as after the path of the file.
    for (const Meaning& meaning : kMeanings) {
        if (meaning.number == error.Number() &&
            error.Description().contains(QString(meaning.sentence) + meaning.firstWords))
            return meaning.cause;
    }
    return error.Description(); // the program's own, in Japanese
}

} // namespace qv
