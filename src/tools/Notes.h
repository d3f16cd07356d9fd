#pragma once

#include "db/Racing.h"
#include "ext/FieldRecord.h"

#include <QStringList>

#include <optional>

// Where the user's labels, comments and memos are stored.
namespace qv {

/// The row of one runner, race or horse.
class NoteRow {
public:
    using Fields = std::vector<std::pair<QString, Value>>;

    static NoteRow OfRunner(TableFamily family, const RaceKey& key, const QString& horseNumber);
    static NoteRow OfRace(TableFamily family, const RaceKey& key);
    static NoteRow OfHorse(const QString& pedigreeNumber);

    /// `fields` is a select list. Nothing when there is no such row.
    std::optional<FieldRecord> Read(const Database& database, const QString& fields) const;

    /// False when there is no such row.
    bool Write(const Database& database, const Fields& fields) const;

private:
    NoteRow(QString table, Fields key) : table_(std::move(table)), key_(std::move(key)) {}
    Sql Restricted(Sql statement) const;

    QString table_;
    Fields key_;
};

/// The distinct watch labels of those tables, sorted.
QStringList LabelsInUse(const Database& database, const QStringList& tables);

/// What to store for a memo that read `loaded` when the user began on it and reads `stored` by now: where both sides
/// have changed it, both texts.
QString MergeMemo(const QString& loaded, const QString& stored, const QString& typed);

/// Stores the memo of a race of this week under the tags that it has by now. An Error when the race is gone.
void SaveRaceMemo(const Database& database, const RaceKey& key, const QString& loaded, const QString& typed);

} // namespace qv
