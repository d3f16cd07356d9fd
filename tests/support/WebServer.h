#pragma once

#include <QProcess>
#include <QTemporaryDir>

namespace qv::test {

/// A web server on loopback, in a process of its own, for as long as this lives.
class WebServer {
public:
    /// `answer` is the Python that answers a GET. It has `path`, the connection `out`, `time`, and
    /// `send(status, text="", **headers)`, which sends a whole page in code page 932.
    /// With `certifiedHost` the server speaks HTTPS, under a self-signed certificate of that name or address.
    explicit WebServer(const QString& answer, const QString& certifiedHost = {});
    ~WebServer();

    /// Scheme, host and port. The host is 127.0.0.1, which needs no name lookup, as "localhost" does.
    const QString& Address() const { return address_; }
    QString CertificateFile() const { return folder_.filePath("certificate.pem"); }

    /// One text for each request so far: its path and, after a blank, the "user:password" that came with it.
    QStringList Requests();

private:
    QTemporaryDir folder_;
    QProcess process_;
    QString address_;
    QStringList requests_;
};

} // namespace qv::test
