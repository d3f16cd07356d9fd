#pragma once

#include "ext/FieldRecord.h"
#include "platform/engine/Workspace.h"

#include <cstdint>

// The way to the databases. A failure is logged, not raised, and the caller gets "nothing" and a false flag.
// A caller that does not ask for the flag fails at its first use of that nothing, under its own guard: an open that
// failed raises its failure there again, so that the caller can tell the user why.
namespace qv {

using Flag = std::int16_t;
constexpr Flag kTrue = -1;
constexpr Flag kFalse = 0;

/// The workspace of all database work: set by the first open, dropped by a failed one.
extern Workspace* gWorkspace;

/// gWorkspace, taken again if it was dropped.
Workspace& SharedWorkspace();

/// Waits for a busy file and compacts one that the engine does not recognise. A missing file fails: opening never
/// makes a database, which would only stand in the way of the real one.
Database DBOpn(const QString& path, Flag* ok = nullptr);

/// Creates an empty database.
Database DBOpc(const QString& path, Flag* ok = nullptr);

/// A read-only snapshot of a SELECT or a table.
Recordset TBOpr(const Database& database, const Sql& source, Flag* ok = nullptr);

/// A dynaset of a SELECT or a table, tried up to ten times.
Recordset TBOpn(const Database& database, const Sql& source, Flag* ok = nullptr);

/// One field of the current row.
Value TBQue(const Recordset& records, const QString& field, Flag* ok = nullptr);

/// Gives the record's non-empty values to the fields of the same names in the row being added or edited.
bool TBGiv(Recordset& records, const FieldRecord& record);

/// Takes every field of the current row into the record, as text.
bool TBTak(FieldRecord& record, const Recordset& records);

// These two do raise.

/// The first field of every row, as text.
QStringList FirstColumn(Recordset rows);

/// Appends the record as a new row, or nothing at all.
void AppendRow(Recordset& table, const FieldRecord& record);

} // namespace qv
