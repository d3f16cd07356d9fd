#include "tools/PageFetch.h"

#include "platform/text/Cp932.h"

#include <QNetworkReply>

#include <utility>

namespace qv {
namespace {

constexpr qsizetype kLargestPage = 1 << 20; // a day's report is some tens of kilobytes
constexpr int kMostRedirects = 10;
constexpr int kHttpPort = 80;
constexpr int kHttpsPort = 443;

bool IsSecure(const QUrl& address)
{
    return address.scheme() == "https";
}

int Port(const QUrl& address)
{
    return address.port(IsSecure(address) ? kHttpsPort : kHttpPort);
}

/// Qt's own descriptions are English and quote the address.
QString FailureOf(const QNetworkReply& reply)
{
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status == 401)
        return "ログインできませんでした。会員IDとパスワードを確認してください。";
    if (status == 404)
        return "ページが見つかりません（HTTP 404）。";
    if (status >= 300)
        return QString("サーバーがエラーを返しました（HTTP %1）。").arg(status);
    if (reply.error() == QNetworkReply::SslHandshakeFailedError)
        return "安全に接続できませんでした。サーバーの証明書を確認できません。";
    if (reply.error() != QNetworkReply::NoError)
        return status == 0 ? "サーバーに接続できませんでした。" : "受信の途中で接続が切れました。";
    return {};
}

} // namespace

bool SharesLogin(const QUrl& site, const QUrl& target)
{
    const bool sameService = site.scheme() == target.scheme() && Port(site) == Port(target);
    const bool stepUp = !IsSecure(site) && Port(site) == kHttpPort && IsSecure(target) && Port(target) == kHttpsPort;
    return site.host() == target.host() && (sameService || stepUp);
}

PageFetch::PageFetch(PageRequest request, std::function<void(const PageResult&)> done)
    : request_(std::move(request)), done_(std::move(done))
{
    // Left to itself, Qt would carry the login along to wherever a redirect points.
    network_.setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    deadline_.callOnTimeout([this] { Fail("サーバーの応答が時間内に終わりませんでした。"); });
    deadline_.start(request_.timeout);
    Get(request_.address);
}

PageFetch::~PageFetch()
{
    DropReply();
}

void PageFetch::Get(const QUrl& address)
{
    QNetworkRequest get(address);
    if (SharesLogin(request_.address, address))
        get.setRawHeader("Authorization", "Basic " + ToCp932(request_.user + ':' + request_.password).toBase64());

    DropReply();
    page_.clear();
    reply_ = network_.get(get);
    reply_->setReadBufferSize(kLargestPage);
    QObject::connect(reply_, &QNetworkReply::readyRead, &deadline_, [this] { Receive(); });
    QObject::connect(reply_, &QNetworkReply::finished, &deadline_, [this] { Conclude(); });
}

void PageFetch::Receive()
{
    page_ += reply_->read(kLargestPage + 1);
    if (page_.size() > kLargestPage)
        Fail("ページが大きすぎるため、受信を中止しました。");
}

void PageFetch::Conclude()
{
    const QUrl target = reply_->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
    if (!target.isEmpty())
        Follow(reply_->url().resolved(target));
    else if (const QString failure = FailureOf(*reply_); !failure.isEmpty())
        Fail(failure);
    else
        Finish({page_});
}

void PageFetch::Follow(const QUrl& target)
{
    if (++redirects_ > kMostRedirects)
        Fail("ページの転送が終わりません。");
    else if (!IsSecure(target) && (IsSecure(reply_->url()) || target.scheme() != "http"))
        Fail("安全でないアドレスへ転送されたため、中止しました。");
    else
        Get(target);
}

void PageFetch::Fail(const QString& reason)
{
    Finish({.failure = reason});
}

void PageFetch::Finish(const PageResult& result)
{
    deadline_.stop();
    DropReply();
    done_(result);
}

void PageFetch::DropReply()
{
    if (QNetworkReply* reply = std::exchange(reply_, nullptr)) {
        reply->disconnect(&deadline_);
        reply->abort();
        reply->deleteLater();
    }
}

} // namespace qv
