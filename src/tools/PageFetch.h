#pragma once

#include <QObject>
#include <QUrl>

#include <chrono>
#include <functional>
#include <memory>

namespace qv {

struct PageRequest {
    QUrl address;
    QString user;
    QString password;
    std::chrono::milliseconds timeout = std::chrono::seconds(60); ///< For the whole fetch, redirects included.
};

struct PageResult {
    QByteArray page;
    QString failure; ///< Why there is no page, in the user's words; empty when it arrived.
};

/// Whether a login meant for `site` may go to `target`: the same server, or its step up to HTTPS.
bool SharesLogin(const QUrl& site, const QUrl& target);

/// One HTTP(S) fetch with Basic authentication, under way for as long as this lives.
class PageFetch {
public:
    /// `done` runs once, from the event loop, unless the fetch is destroyed first. It must not destroy the fetch.
    /// Raises ModuleMissing when Qt Network cannot be loaded.
    PageFetch(const PageRequest& request, std::function<void(const PageResult&)> done);
    ~PageFetch();
    Q_DISABLE_COPY_MOVE(PageFetch)

private:
    std::unique_ptr<QObject> fetch_; ///< Qt Network is loaded with the first fetch, not at start.
};

} // namespace qv
