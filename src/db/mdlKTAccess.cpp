#include "db/mdlKTAccess.h"

#include "app/Guard.h"
#include "db/mdlKTDBComp.h"
#include "platform/engine/Errors.h"
#include "platform/forms/MsgBox.h"
#include "platform/os/Process.h"

#include <algorithm>
#include <thread>

namespace qv {

Workspace* gWorkspace = nullptr;

namespace {

constexpr int kOpenTries = 20;
constexpr std::chrono::milliseconds kOpenPause{100};
constexpr int kPassingTroubles[] = {err::kInvalidPath,  err::kFileInUse,    err::kLocked,
                                    err::kTooManyUsers, err::kUnrecognised, err::kHeldByAnother};

constexpr int kDynasetTries = 10;

template <typename T>
T Flagged(T result, bool succeeded, Flag* ok)
{
    if (ok)
        *ok = succeeded ? kTrue : kFalse;
    return result;
}

/// How every open ends: a failed one drops the workspace.
Database Opened(const Database& database, Flag* ok)
{
    if (!database)
        gWorkspace = nullptr;
    return Flagged(database, bool(database), ok);
}

/// The pauses are the wait for a lock, so the engine adds none of its own.
Database OpenPatiently(const QString& path, int tries)
{
    for (;;) {
        try {
            return SharedWorkspace().OpenDatabase(path, LockWait{});
        } catch (const Error& error) {
            if (std::ranges::count(kPassingTroubles, error.Number()) == 0 || --tries == 0)
                throw;
        }
        std::this_thread::sleep_for(kOpenPause);
    }
}

[[noreturn]] void GiveUp(const QString& path)
{
    MsgBox("データベース最適化失敗しました。(" + path + ")\r\nシステムを終了します。", MsgIcon::Critical,
           kAppTitle + " - データベース最適化 (" + path + ")");
    const Error error(err::kUnrecognised, "データベース最適化失敗（" + path + "）のため異常終了しました。");
    gLog.WriteLog(error, "DBOpn", 0, true);
    EndProgram(EXIT_FAILURE);
}

Database OpenOrCompact(const QString& path)
{
    try {
        return OpenPatiently(path, kOpenTries);
    } catch (const Error& error) {
        if (error.Number() != err::kUnrecognised)
            throw;
    }
    MsgBox("データベースが認識できません。最適化を行います");
    if (!DBComp(path))
        GiveUp(path);
    return OpenPatiently(path, 1);
}

void Give(Recordset& records, const FieldRecord& record)
{
    for (int index = 1; index <= record.Count(); ++index) {
        const QString key = record.KeyName(index);
        const QString text = record.Item(key);
        if (!text.isEmpty() && records.FieldIndex(key))
            records.Set(key, text);
    }
}

} // namespace

Workspace& SharedWorkspace()
{
    if (!gWorkspace)
        gWorkspace = &DefaultWorkspace();
    return *gWorkspace;
}

Database DBOpn(const QString& path, Flag* ok)
{
    Database database;
    const std::optional<Error> failure = GuardFailure("DBOpn", [&] {
        try {
            database = OpenOrCompact(path);
        } catch (const Error& error) {
            if (error.Number() == err::kLocked)
                throw Error(err::kLocked, "3050[" + path + "]" + error.Description());
            throw;
        }
    });
    if (failure)
        database = Database::Unopened(*failure);
    return Opened(database, ok);
}

Database DBOpc(const QString& path, Flag* ok)
{
    Database database;
    Guard("DBOpc", [&] { database = SharedWorkspace().CreateDatabase(path); });
    return Opened(database, ok);
}

Recordset TBOpr(const Database& database, const Sql& source, Flag* ok)
{
    Recordset records;
    const bool opened = Guard(QStringLiteral("TBOpr"), [&] { records = database.OpenRecordset(source); });
    return Flagged(records, opened, ok);
}

Recordset TBOpn(const Database& database, const Sql& source, Flag* ok)
{
    for (int tries = 1;; ++tries) {
        try {
            // All tries together wait no longer than one statement does.
            return Flagged(database.OpenRecordset(source, RecordsetKind::Dynaset, kLockWait / kDynasetTries), true, ok);
        } catch (const Error& error) {
            if (error.Number() == err::kAbandoned)
                break;
            if (tries == kDynasetTries) {
                gLog.WriteLog(Error(error.Number(), error.Description() + " " + source.text), "TBOpn", 0, true);
                break;
            }
        }
    }
    return Flagged(Recordset(), false, ok);
}

Value TBQue(const Recordset& records, const QString& field, Flag* ok)
{
    Value value;
    const bool read = Guard(QStringLiteral("TBQue"), [&] { value = records[field]; });
    return Flagged(value, read, ok);
}

bool TBGiv(Recordset& records, const FieldRecord& record)
{
    return Guard("TBGiv", [&] { Give(records, record); });
}

bool TBTak(FieldRecord& record, const Recordset& records)
{
    return Guard(QStringLiteral("TBTak"), [&] {
        for (const Field& field : records.Fields())
            record.SetItem(field.name, field.Shown(TBQue(records, field.name)));
    });
}

QStringList FirstColumn(Recordset rows)
{
    QStringList texts;
    for (; !rows.Eof(); rows.MoveNext())
        texts << rows[0].Text();
    return texts;
}

void AppendRow(Recordset& table, const FieldRecord& record)
{
    table.AddNew();
    try {
        Give(table, record);
        table.Update();
    } catch (const Error&) {
        table.CancelUpdate();
        throw;
    }
}

} // namespace qv
