/*
 * Reads and writes the user's notes in the rows they belong to. A NoteRow is a table name with key
 * fields, from which Read and Write build statements with bound values. A race memo takes a longer
 * way: SaveRaceMemo reads the stored memo under a lock, lets MergeMemo combine it with the typed
 * text, and writes the result in the same transaction.
 */
#include "tools/Notes.h"

#include "db/MemoTags.h"
#include "db/mdlKTAccess.h"
#include "platform/engine/Errors.h"
#include "platform/os/Clock.h"
#include "platform/text/Text.h"

namespace qv {
namespace {

/// Appends "name = ?" for each field.
void AppendPairs(Sql& statement, const NoteRow::Fields& fields, const QString& separator)
{
    QStringList pairs;
    for (const auto& [name, value] : fields) {
        pairs << name + " = ?";
        // The value is added in the same step as its question mark, so the two lists keep the same
        // order.
        statement.values.push_back(value);
    }
    statement.text += pairs.join(separator);
}

} // namespace

NoteRow NoteRow::OfRunner(TableFamily family, const RaceKey& key, const QString& horseNumber)
{
    return {FamilyTable(family, "競走馬データ"), {{"レースキー", key}, {"馬番", horseNumber}}};
}

NoteRow NoteRow::OfRace(TableFamily family, const RaceKey& key)
{
    return {FamilyTable(family, "番組データ"), {{"レースキー", key}}};
}

NoteRow NoteRow::OfHorse(const QString& pedigreeNumber)
{
    return {"T馬基本データ", {{"血統登録番号", pedigreeNumber}}};
}

std::optional<FieldRecord> NoteRow::Read(const Database& database, const QString& fields) const
{
    const Recordset rows = TBOpn(database, Restricted("SELECT " + fields + " FROM " + table_));
    FieldRecord record;
    // The end is tested first, so that TBTak is not called for an empty result.
    return !rows.Eof() && TBTak(record, rows) ? std::optional(record) : std::nullopt;
}

bool NoteRow::Write(const Database& database, const Fields& fields) const
{
    // Needs at least one field; with none the statement would read "SET WHERE", which is not valid
    // SQL.
    Sql update("UPDATE " + table_ + " SET ");
    AppendPairs(update, fields, ", ");
    // The key comes last because values are bound by position: first those of SET, then those of
    // WHERE.
    return database.Execute(Restricted(update)) > 0;
}

Sql NoteRow::Restricted(Sql statement) const
{
    statement.text += " WHERE ";
    AppendPairs(statement, key_, " AND ");
    return statement;
}

QStringList LabelsInUse(const Database& database, const QStringList& tables)
{
    QStringList selects;
    // The condition also leaves out NULL labels, since a comparison with NULL is not true.
    for (const QString& table : tables)
        selects << "SELECT DISTINCT チェック FROM " + table + " WHERE チェック <> ''";

    // UNION drops a label that occurs in several tables, and ORDER BY sorts the joined result.
    return FirstColumn(TBOpn(database, selects.join(" UNION ") + " ORDER BY チェック"));
}

QString MergeMemo(const QString& loaded, const QString& stored, const QString& typed)
{
    // Either nobody else changed the memo, or the other side arrived at the same text: what was
    // typed can be stored.
    if (Trim(stored) == Trim(loaded) || Trim(stored) == Trim(typed))
        return typed;
    // The other side did change it. A user who typed nothing new, or emptied the memo, does not
    // wipe out that change.
    if (typed == loaded || IsBlank(typed))
        return stored;
    // With "A" loaded, "B" stored and "C" typed, the result is "B", a line break and "C".
    return IsBlank(stored) ? typed : stored + "\r\n" + typed;
}

void SaveRaceMemo(const Database& database, const RaceKey& key, const QString& loaded, const QString& typed)
{
    // Reading through a write takes the lock first, so that no other program's save can come in between.
    Transaction transaction(SharedWorkspace());
    const Recordset race = database.OpenRecordset(
        {"UPDATE T番組データ SET ユーザメモ = ユーザメモ WHERE レースキー = ? RETURNING ユーザメモ", {key}});
    if (race.Eof())
        throw Error(err::kNoCurrentRow, "今週の番組データにないレースです: " + key);

    TaggedMemo memo = SplitMemo(race[0].Text());
    // Only the text part is merged, so `loaded` and `typed` are compared without tags; the tags
    // come from the row as just read.
    memo.text = MergeMemo(loaded, memo.text, typed);
    NoteRow::OfRace(TableFamily::T, key).Write(database, {{"ユーザメモ", ComposeMemo(memo, Today())}});
    transaction.Commit();
}

} // namespace qv
