#include "platform/engine/Failure.h"

#include <sqlite3.h>

namespace qv {
namespace {

struct Meaning {
    int code;
    int number;
    const char* sentence;
    const char* firstWords = "";
};

constexpr Meaning kMeanings[] = {
    {SQLITE_BUSY, err::kLocked, "ファイルをロックできませんでした。"},
    {SQLITE_PROTOCOL, err::kLocked, "ファイルをロックできませんでした。"},
    {SQLITE_LOCKED, err::kFileInUse, "ファイルは既に使用されています。"},
    {SQLITE_NOTADB, err::kUnrecognised, "データベースの形式を認識できません。"},
    {SQLITE_CORRUPT, err::kUnrecognised, "データベースが破損しています。"},
    {SQLITE_CANTOPEN, err::kCannotOpen, "ファイルを開けませんでした。"},
    {SQLITE_PERM, err::kCannotOpen, "ファイルを開けませんでした。"},
    {SQLITE_READONLY, err::kReadOnly, "データベースは読み取り専用です。"},
    {SQLITE_FULL, err::kDisk, "ディスクの空き容量が足りません。"},
    {SQLITE_IOERR, err::kDisk, "ディスクの読み書きに失敗しました。"},
    {SQLITE_CONSTRAINT, err::kRowRefused, "テーブルのキーまたは入力規則に違反しています。"},
    {SQLITE_MISMATCH, err::kTypeMismatch, "型が一致しません。"},
    {SQLITE_TOOBIG, err::kTooLong, "値が長すぎます。"},
    {SQLITE_INTERRUPT, err::kAbandoned, "処理が中断されました。"},
    {SQLITE_ERROR, err::kNoSuchTable, "テーブルまたはクエリが見つかりません。", "no such table"},
};

} // namespace

Error Failure(int code, const QString& words)
{
    const int primary = code & 0xff;
    for (const Meaning& meaning : kMeanings) {
        if (meaning.code == primary && words.startsWith(QLatin1String(meaning.firstWords)))
            return {meaning.number, meaning.sentence + words};
    }
    return {err::kBadStatement, "SQL を実行できません。" + words};
}

Error LastFailure(sqlite3* handle)
{
    return Failure(sqlite3_errcode(handle), sqlite3_errmsg(handle));
}

Error DatabaseExists(const QString& path)
{
    return {err::kDatabaseExists, "データベースは既に存在します。: " + path};
}

} // namespace qv
