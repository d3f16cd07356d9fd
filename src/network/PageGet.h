#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>

#include <chrono>
#include <functional>

// What tools/PageFetch hands to the module that holds Qt Network. The module is loaded at the first fetch, so that the
// start does not load Qt Network and the libraries that it stands on.

namespace qv {

struct PageGetRequest {
    QUrl address;
    std::function<QByteArray(const QUrl&)> authorization; ///< The header for a page, empty where the login may not go.
    std::chrono::milliseconds timeout;
    std::function<void(const QByteArray& page, const QString& failure)> done;
};

/// Starts the fetch; deleting the object ends it.
using StartPageGet = QObject* (*)(PageGetRequest request);

inline constexpr char kStartPageGet[] = "qvStartPageGet";

inline bool IsSecure(const QUrl& address)
{
    return address.scheme() == "https";
}

} // namespace qv
