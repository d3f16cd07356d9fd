#pragma once

#include "grid/ColumnSets.h"

// The fields from which the user makes up a column set.
namespace qv {

/// The captions of the editor's table pages.
const QStringList& FieldPages();

/// The fields of one page, in the order in which they are listed.
std::vector<SetColumn> OfferedFields(const Database& database, const QString& page);

} // namespace qv
