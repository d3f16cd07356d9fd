#include "db/Deviation.h"

#include "app/Guard.h"
#include "app/mdlQVCommon.h"
#include "db/mdlKTAccess.h"
#include "platform/engine/Errors.h"

#include <QStringList>

#include <algorithm>

namespace qv {
namespace {

struct Subject {
    const char* kind;
    const char* name;
};

struct Stage {
    const char* table;
    const char* query;
};

constexpr Subject kSubjects[] = {{"IDM", "ＩＤＭ"}, {"ZE", "前日情報"}, {"GE", "激走指数"}, {"TY", "直前情報"}};
constexpr Stage kStages[] = {{"レース単位情報（%1）", "Q標準偏差（%1）"}, {"偏差値（%1）", "Q偏差値（%1）"}};

constexpr int kFailuresPerCall = 20;
constexpr int kPassingTroubles[] = {err::kFileInUse, err::kLocked, err::kTooManyUsers, err::kUnrecognised,
                                    err::kHeldByAnother};

/// Copies the columns by name and leaves out the rows that the table refuses. The tables' triggers make a new row
/// take the place of an older one.
void Append(const Database& database, const QString& table, const QString& query)
{
    // All tries together wait no longer than one statement does.
    const LockWait wait = kLockWait / kFailuresPerCall;
    const QString select = "SELECT * FROM " + QuoteName(query);
    const Recordset shape = database.OpenRecordset(select + " LIMIT 0", RecordsetKind::Snapshot, wait);
    QStringList names;
    for (const Field& field : shape.Fields())
        names << QuoteName(field.name);
    database.Execute("INSERT OR IGNORE INTO " + QuoteName(table) + " (" + names.join(u',') + ") " + select, wait);
}

void AppendPatiently(const Database& database, const QString& table, const QString& query, int& failures)
{
    for (;;) {
        try {
            return Append(database, table, query);
        } catch (const Error& error) {
            if (std::ranges::count(kPassingTroubles, error.Number()) == 0 || ++failures == kFailuresPerCall)
                throw;
        }
    }
}

} // namespace

void CalcHensa(const QString& kind)
{
    Guard("CalcHensa(" + kind + ")", [&] {
        const Database database = DBOpn(gQVDB);
        int failures = 0;
        for (const auto& [table, query] : kStages) {
            for (const Subject& subject : kSubjects) {
                if (kind == "ALL" || kind == subject.kind)
                    AppendPatiently(database, QString(table).arg(subject.name), QString(query).arg(subject.name),
                                    failures);
            }
        }
    });
}

} // namespace qv
