#pragma once

#include <QString>

namespace qv {

/// One row as texts by field name or header, in order of first insertion.
/// Keys compare without regard to character width and letter case.
class FieldRecord {
public:
    /// The empty text for a key never stored.
    QString Item(const QString& key) const;
    void SetItem(const QString& key, const QString& value);

    /// From 1 to Count.
    QString KeyName(int index) const;
    int Count() const;
    void Clear();
};

} // namespace qv
