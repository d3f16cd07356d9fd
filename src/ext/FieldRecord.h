#pragma once

#include <QHash>
#include <QString>

#include <vector>

namespace qv {

/// One row as texts by field name or header, in order of first insertion.
/// Keys compare without regard to character width and letter case.
class FieldRecord {
public:
    /// The empty text for a key never stored.
    QString Item(const QString& key) const;
    void SetItem(const QString& key, const QString& value);

    /// From 1 to Count; any other index is an Error.
    QString KeyName(int index) const;
    int Count() const { return static_cast<int>(fields_.size()); }
    void Clear();

private:
    struct Field {
        QString key;
        QString value;
    };

    /// Negative for a key never stored.
    int PlaceOf(const QString& key) const;

    std::vector<Field> fields_;

    /// Each key both as first spelled and folded, so that asking for it as it was stored folds nothing.
    QHash<QString, int> places_;
};

} // namespace qv
