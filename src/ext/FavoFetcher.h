#pragma once

#include <QString>

namespace qv {

/// Lists a day's runners that carry a watch label in T本日のお気に入り, with their record so far.
class FavoFetcher {
public:
    explicit FavoFetcher(QString databasePath) : databasePath_(std::move(databasePath)) {}

    /// Refills the table in one transaction. `date` is yyyymmdd, empty for today; `runs` is how many of each horse's
    /// latest runs count, 0 for all.
    void Fetch(const QString& date, int runs) const;

private:
    QString databasePath_;
};

} // namespace qv
