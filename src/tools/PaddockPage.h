#pragma once

#include <QUrl>

#include <optional>

// Where the data service publishes a day's paddock report, and what of its page is shown.
namespace qv {

/// Below the server's address. `date` is yyyy/mm/dd and `region` what GetEWL gives; empty for a region without reports.
QString PaddockPath(const QString& date, const QString& region);

/// None unless `server` is an HTTP or HTTPS address.
std::optional<QUrl> PageAddress(const QString& server, const QString& path);

struct PaddockReport {
    std::optional<QString> title;
    QString text; ///< Its lines end in LF.
};

/// The page's <TITLE> and its <PRE> block, or all of it when there is none. Only tags in capitals count.
PaddockReport CutPage(QString page);

} // namespace qv
