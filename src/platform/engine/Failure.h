#pragma once

#include "platform/engine/Errors.h"

struct sqlite3;

namespace qv {

/// A result code of SQLite as one of our errors: a Japanese sentence, then SQLite's own words.
Error Failure(int code, const QString& words);

/// The same for the connection's latest failure.
Error LastFailure(sqlite3* handle);

Error DatabaseExists(const QString& path);

} // namespace qv
