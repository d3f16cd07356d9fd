#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace qv {

/// How a family of INI files spells its text.
struct IniDialect {
    QString (*decode)(QByteArrayView);
    QByteArray (*encode)(const QString&);
    const char* lineEnd;
};

extern const IniDialect kCp932Ini;
extern const IniDialect kUtf8Ini;

/// An INI file kept as its bytes, so that a change leaves the lines of other programs alone, readable or not.
/// Names compare without regard to case; of two equal ones the first counts.
class IniDocument {
public:
    /// A file that is missing or cannot be read is empty.
    static IniDocument ForReading(const QString& path, const IniDialect& dialect);

    /// A missing file is empty. One that cannot be read is an Error, since saving would wipe it out.
    static IniDocument ForWriting(const QString& path, const IniDialect& dialect);

    /// Without the blanks, and then the pair of quotes, about it.
    std::optional<QByteArray> Value(const QString& section, const QString& key) const;

    /// A value with a line break is an Error.
    void SetValue(const QString& section, const QString& key, const QString& value);

    /// Replaces the file atomically, and makes its folder when that is missing.
    void Save() const;

private:
    /// Where a key stands in the bytes, or where it belongs.
    struct Place {
        enum { NoSection, NoKey, Found } state = NoSection;
        qsizetype begin = 0;
        qsizetype end = 0;
    };

    IniDocument(QString path, const IniDialect& dialect, QByteArray bytes);

    Place Find(const QString& section, const QString& key) const;

    QString path_;
    const IniDialect* dialect_;
    QByteArray bytes_;
};

} // namespace qv
