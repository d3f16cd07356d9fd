/*
 * Runs a small Python HTTP server as a child process and talks to it over its standard output. The
 * first line it prints is its address, which the constructor waits for; each later line is one
 * request, which Requests() collects. The child's standard input stays open as a lifeline, since
 * the script ends when it closes.
 */
#include "support/WebServer.h"

#include <stdexcept>

namespace qv::test {
namespace {

// The request line is flushed before the answer runs, so a client that has its reply finds the
// request already in the pipe. A GET of /a with the login me:pw prints "/a me:pw"; without a login
// the strip removes the blank. Port 0 lets the system pick a free port, and the address is printed
// only after the certificate is in use.
constexpr char kScript[] = R"py(
import base64, http.server, ipaddress, ssl, subprocess, sys, threading, time
answer, certified = sys.argv[1:]

class Handler(http.server.BaseHTTPRequestHandler):
    def send(self, status, text="", **headers):
        page = text.encode("cp932")
        self.send_response_only(status)
        for name, value in {"Content_Length": len(page), **headers}.items():
            self.send_header(name.replace("_", "-"), value)
        self.end_headers()
        self.wfile.write(page)

    def do_GET(self):
        login = base64.b64decode(self.headers.get("Authorization", "").removeprefix("Basic ")).decode("cp932")
        print(f"{self.path} {login}".strip(), flush=True)
        try:
            exec(answer, {"path": self.path, "out": self.wfile, "send": self.send, "time": time})
        except OSError:
            pass  # the client has hung up

def alternative_name(host):
    try:
        return "IP:" + str(ipaddress.ip_address(host))
    except ValueError:
        return "DNS:" + host

server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
if certified:
    subprocess.run(["openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:P-256", "-nodes",
                    "-subj", "/CN=" + certified, "-addext", "subjectAltName=" + alternative_name(certified),
                    "-keyout", "key.pem", "-out", "certificate.pem"], check=True, capture_output=True)
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain("certificate.pem", "key.pem")
    server.socket = context.wrap_socket(server.socket, server_side=True)
threading.Thread(target=server.serve_forever, daemon=True).start()
print(f"{'https' if certified else 'http'}://127.0.0.1:{server.server_port}", flush=True)
sys.stdin.read()  # ends with the test, however that ends
)py";

} // namespace

WebServer::WebServer(const QString& answer, const QString& certifiedHost)
{
    process_.setWorkingDirectory(folder_.path());
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start("python3", {"-X", "utf8", "-c", kScript, answer, certifiedHost});
    // One read may bring only part of the line, hence the loop. The wait fails when the process
    // ends or stays silent for Qt's default of 30 seconds.
    while (!process_.canReadLine()) {
        if (!process_.waitForReadyRead())
            throw std::runtime_error("the web server did not start");
    }
    address_ = process_.readLine().trimmed();
}

WebServer::~WebServer()
{
    process_.kill();
    process_.waitForFinished();
}

QStringList WebServer::Requests()
{
    // A wait of zero fetches what has already arrived without needing the event loop. A line still
    // incomplete stays buffered for the next call.
    process_.waitForReadyRead(0);
    while (process_.canReadLine())
        requests_ << QString::fromUtf8(process_.readLine()).chopped(1);
    return requests_;
}

} // namespace qv::test
