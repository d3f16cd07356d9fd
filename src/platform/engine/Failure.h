#pragma once

#include "platform/engine/Errors.h"

struct sqlite3;

namespace qv {

/// A result code of SQLite as one of our errors: a Japanese sentence, then SQLite's own words. `systemError` is the
/// errno beside it, which tells a full disk among the I/O errors.
Error Failure(int code, const QString& words, int systemError = 0);

/// The same for the connection's latest failure.
Error LastFailure(sqlite3* handle);

Error DatabaseExists(const QString& path);

/// What the user is told of a failure. Of the engine's, the cause in words of ours: SQLite's own go to the log alone.
QString Cause(const Error& error);

} // namespace qv
