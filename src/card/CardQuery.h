#pragma once

#include "db/Racing.h"

namespace qv {

/// The one SELECT of a card: a row for each runner in order of horse number, with the eight fixed columns followed by
/// the built-in list or the column set that `caption` names. A name that columns of two tables share comes back as
/// "table.name". The database is asked only about a column set and its tables.
Sql CardQuery(const Database& database, TableFamily family, const QString& caption, const RaceKey& key);

} // namespace qv
