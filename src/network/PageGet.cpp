/*
 * Fetches one page, with a deadline, a size limit and redirects followed by hand. Get starts a
 * request, Receive gathers its bytes, and Conclude either follows a redirect back into Get or ends
 * through Finish, where Fail also leads. Finish calls done last, after the timer is stopped and
 * the reply dropped, so no later signal of this fetch can report a second outcome.
 */
#include "network/PageGet.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

#include <utility>

namespace qv {
namespace {

constexpr qsizetype kLargestPage = 1 << 20; // a day's report is some tens of kilobytes
constexpr int kMostRedirects = 10;

/// Qt's own descriptions are English and quote the address.
QString FailureOf(const QNetworkReply& reply)
{
    // A missing status reads as 0, so a failed connection passes the status tests below and is
    // judged by its network error.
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

/// One HTTP(S) fetch, under way for as long as this lives.
class PageGet : public QObject {
public:
    explicit PageGet(PageGetRequest request) : request_(std::move(request))
    {
        // Left to itself, Qt would carry the login along to wherever a redirect points.
        network_.setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
        deadline_.callOnTimeout([this] { Fail("サーバーの応答が時間内に終わりませんでした。"); });
        // Started here and not in Get, so the time limit covers all redirects together.
        deadline_.start(request_.timeout);
        Get(request_.address);
    }

    ~PageGet() override { DropReply(); }
    Q_DISABLE_COPY_MOVE(PageGet)

private:
    void Get(const QUrl& address)
    {
        QNetworkRequest get(address);
        // The header is asked for anew at each hop, so a redirect target is judged by its own
        // address.
        if (const QByteArray authorization = request_.authorization(address); !authorization.isEmpty())
            get.setRawHeader("Authorization", authorization);

        DropReply();
        page_.clear();
        reply_ = network_.get(get);
        reply_->setReadBufferSize(kLargestPage);
        QObject::connect(reply_, &QNetworkReply::readyRead, &deadline_, [this] { Receive(); });
        QObject::connect(reply_, &QNetworkReply::finished, &deadline_, [this] { Conclude(); });
    }

    void Receive()
    {
        page_ += reply_->read(kLargestPage + 1);
        // A page of exactly 1,048,576 bytes passes; one byte more fails.
        if (page_.size() > kLargestPage)
            Fail("ページが大きすぎるため、受信を中止しました。");
    }

    void Conclude()
    {
        const QUrl target = reply_->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
        if (!target.isEmpty())
            Follow(reply_->url().resolved(target));
        else if (const QString failure = FailureOf(*reply_); !failure.isEmpty())
            Fail(failure);
        else
            Finish(page_, {});
    }

    void Follow(const QUrl& target)
    {
        // Ten redirects are followed; the eleventh fails. A step from https to http is refused,
        // while http may lead to http or https.
        if (++redirects_ > kMostRedirects)
            Fail("ページの転送が終わりません。");
        else if (!IsSecure(target) && (IsSecure(reply_->url()) || target.scheme() != "http"))
            Fail("安全でないアドレスへ転送されたため、中止しました。");
        else
            Get(target);
    }

    void Fail(const QString& reason) { Finish({}, reason); }

    void Finish(const QByteArray& page, const QString& failure)
    {
        deadline_.stop();
        DropReply();
        request_.done(page, failure);
    }

    // The signals are cut before abort, which emits finished and would otherwise run Conclude for
    // a dropped reply. Deletion is deferred because this may run inside one of the reply's own
    // signals.
    void DropReply()
    {
        if (QNetworkReply* reply = std::exchange(reply_, nullptr)) {
            reply->disconnect(&deadline_);
            reply->abort();
            reply->deleteLater();
        }
    }

    PageGetRequest request_;
    QNetworkAccessManager network_;
    QTimer deadline_;
    QNetworkReply* reply_ = nullptr;
    QByteArray page_;
    int redirects_ = 0;
};

} // namespace
} // namespace qv

extern "C" Q_DECL_EXPORT QObject* qvStartPageGet(qv::PageGetRequest request)
{
    return new qv::PageGet(std::move(request));
}
