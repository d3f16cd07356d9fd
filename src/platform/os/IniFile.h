#pragma once

#include <QString>

// INI files as the package's programs share them: code page 932, CR LF, names without regard to case.
// A file named without a folder lies in the home folder.
namespace qv {

/// The value's first 127 bytes, less a half character; the default when the file, section or key is missing.
QString ReadIniText(const QString& file, const QString& section, const QString& key, const QString& fallback = {});

/// The digits at the front of the value, 0 when there are none; the default when the key is missing.
int ReadIniNumber(const QString& file, const QString& section, const QString& key, int fallback);

/// True exactly when the value is "ON".
bool ReadIniFlag(const QString& file, const QString& section, const QString& key, bool fallback);

/// Changes that one line and keeps every other byte. The file is replaced atomically; a failure is an Error.
void WriteIniText(const QString& file, const QString& section, const QString& key, const QString& value);

/// Writes "ON" or "OFF".
void WriteIniFlag(const QString& file, const QString& section, const QString& key, bool value);

/// While one lives, the reads above take each file once, as it was at its first read: for reads that belong together,
/// such as a program's settings at its start. A write drops what was read.
class IniReadings {
public:
    IniReadings();
    ~IniReadings();
    Q_DISABLE_COPY_MOVE(IniReadings)
};

} // namespace qv
