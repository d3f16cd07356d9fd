#pragma once

#include "platform/Error.h"

#include <map>

namespace qv::workbook {

/// The Error for a file that is no sound workbook; `place` is where that showed.
Error Unreadable(const QString& place);

/// A zip archive in memory. Names are without regard to case.
class Archive {
public:
    Archive() = default;

    /// Unpacks and checks every entry, so that a damaged or hostile archive is an Error here and now.
    explicit Archive(const QString& path);

    bool Contains(const QString& name) const { return entries_.contains(name.toCaseFolded()); }
    const QByteArray& Read(const QString& name) const;

    /// Whether these bytes stand in any entry.
    bool Mentions(const QByteArray& text) const;

    void Write(const QString& name, const QByteArray& content);
    void Remove(const QString& name) { entries_.erase(name.toCaseFolded()); }

    /// The archive as a file. Entries that were not written are copied as they were packed.
    QByteArray Pack() const;

private:
    struct Entry {
        QByteArray name;
        QByteArray content;
        bool written = false;
    };

    QByteArray packed_;
    std::map<QString, Entry> entries_; ///< By case-folded name.
};

} // namespace qv::workbook
