/*
 * Fetches pages from small web servers whose answers are Python snippets, and checks either the
 * page or the words that explain its absence. The servers also record the requests they received
 * together with any login, which shows where the login was sent and where it was withheld. The
 * rule for sharing a login and the cutting of a page are tested as plain functions without a
 * server.
 */
#include "tools/PageFetch.h"

#include "support/TempFolder.h"
#include "support/WebServer.h"
#include "tools/PaddockPage.h"

#include <QSslConfiguration>
#include <gmock/gmock.h>

namespace qv::test {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

// Waits until the callback has delivered a result and gives an empty one if that never happens.
// The result is declared before the fetch, so it outlives the callback that writes to it. The
// password contains a colon because Basic authentication splits only at the first one.
PageResult Fetch(const QString& address, std::chrono::milliseconds timeout = 60s)
{
    std::optional<PageResult> result;
    const PageFetch fetch({address, "会員", "se:cret", timeout}, [&](const PageResult& done) { result = done; });
    EXPECT_TRUE(WaitFor([&] { return result.has_value(); })) << address;
    return result.value_or(PageResult());
}

// A failure must also come without a page, so that half a page is never passed on as a whole one.
MATCHER_P(FailsWith, words, "")
{
    *result_listener << "failure: " << arg.failure.toStdString();
    return arg.failure.contains(words) && arg.page.isEmpty();
}

/// The server's certificate counts as an authority while this lives.
class Trusted {
public:
    // The default configuration belongs to the whole process, so the destructor has to put the
    // former one back.
    explicit Trusted(const WebServer& server)
    {
        QSslConfiguration trusting = before_;
        trusting.addCaCertificates(server.CertificateFile());
        QSslConfiguration::setDefaultConfiguration(trusting);
    }
    ~Trusted() { QSslConfiguration::setDefaultConfiguration(before_); }

private:
    const QSslConfiguration before_ = QSslConfiguration::defaultConfiguration();
};

TEST(PageFetch, SaysWhyThereIsNoPage)
{
    // The 503 row is followed by a body cut off after 4 of 100 bytes, an endless body without a
    // length, a redirect to itself and one to a local file.
    const std::pair<const char*, const char*> cases[] = {
        {"send(401, 'no', WWW_Authenticate='Basic realm=\"members\"')", "ログインできません"},
        {"send(404, 'none')", "HTTP 404"},
        {"send(503, 'later')", "HTTP 503"},
        {"send(200, 'half', Content_Length=100)", "途中で"},
        {"out.write(b'HTTP/1.0 200 OK\\r\\n\\r\\n')\nwhile True: out.write(b'x' * 65536)", "大きすぎる"},
        {"send(302, Location=path)", "転送が終わりません"},
        {"send(302, Location='file:///etc/passwd')", "安全でない"},
    };
    for (const auto& [answer, words] : cases)
        EXPECT_THAT(Fetch(WebServer(answer).Address()), FailsWith(words)) << answer;

    // The temporary server is gone after this statement, so nothing listens at its address any
    // more.
    const QString nobody = WebServer("").Address();
    EXPECT_THAT(Fetch(nobody), FailsWith("接続できません"));
}

TEST(PageFetch, TheTimeOutEndsASilentServerAndOneThatOnlyDrips)
{
    // The second server sends a byte every 10 ms. A timer restarted by each byte would never run
    // out, so the 300 ms must cover the whole fetch.
    for (const char* answer : {"time.sleep(600)", "out.write(b'HTTP/1.0 200 OK\\r\\n\\r\\n')\n"
                                                  "while True: out.write(b'x'); time.sleep(0.01)"})
        EXPECT_THAT(Fetch(WebServer(answer).Address(), 300ms), FailsWith("時間内に")) << answer;
}

TEST(PageFetch, TheLoginFollowsARedirectOnlyWithinItsServer)
{
    WebServer other("send(200, 'page') if path == '/open' else send(401, WWW_Authenticate='Basic realm=\"members\"')");
    // "/open" is redirected to "moved/open" on the same server and from there to "/open" on the
    // other one; path[6:] cuts off "/moved".
    WebServer site("send(302, Location='" + other.Address() +
                   "' + path[6:] if path.startswith('/moved') else 'moved' + path)");

    EXPECT_EQ(Fetch(site.Address() + "/open").page, "page");
    EXPECT_THAT(Fetch(site.Address() + "/moved/asks"), FailsWith("ログインできません"));

    EXPECT_THAT(site.Requests(),
                ElementsAre("/open 会員:se:cret", "/moved/open 会員:se:cret", "/moved/asks 会員:se:cret"));
    EXPECT_THAT(other.Requests(), ElementsAre("/open", "/asks"));
}

TEST(PageFetch, AServerIsItsSchemeHostAndPort)
{
    // The host ignores case and a missing port means the default one. Going from http up to https
    // on the same host keeps the login, going down loses it.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"https://a.example", "https://A.example:443/x", true}, {"http://a.example", "https://a.example/x", true},
        {"https://a.example", "http://a.example", false},       {"https://a.example", "https://a.example:8443", false},
        {"https://a.example", "https://b.a.example", false},    {"http://a.example", "https://b.example", false},
    };
    for (const auto& [site, target, shares] : cases)
        EXPECT_EQ(SharesLogin(QUrl(site), QUrl(target)), shares) << site << " to " << target;
}

TEST(PageFetch, HttpsNeedsATrustedCertificateOfThatHostAndNeverStepsDown)
{
    WebServer plain("send(200, 'page')");
    WebServer site("send(302, Location='" + plain.Address() + "') if path == '/down' else send(200, 'page')",
                   "127.0.0.1");
    // Its certificate names another host, so it must be refused even once its authority is
    // accepted.
    WebServer impostor("send(200, 'page')", "other.example");

    EXPECT_THAT(Fetch(site.Address()), FailsWith("証明書"));
    // The handshake fails before any request, so the login has not left the program.
    EXPECT_THAT(site.Requests(), IsEmpty());

    // The second element builds on the configuration the first has set. Array elements are
    // destroyed in reverse, so the original one comes back last.
    const Trusted trusted[] = {Trusted(site), Trusted(impostor)};
    EXPECT_EQ(Fetch(site.Address()).page, "page");
    EXPECT_THAT(Fetch(site.Address() + "/down"), FailsWith("安全でない"));
    EXPECT_THAT(Fetch(impostor.Address()), FailsWith("証明書"));

    EXPECT_THAT(site.Requests(), ElementsAre("/ 会員:se:cret", "/down 会員:se:cret"));
    EXPECT_THAT(plain.Requests() + impostor.Requests(), IsEmpty());
}

TEST(PaddockPage, IsCutToItsTitleAndItsBlock)
{
    // The one character or line break after <PRE> is dropped whatever it is, as "xA" shows. Tags
    // count only in capitals, a missing tag leaves that end uncut, and a title needs its tags in
    // the right order.
    const std::tuple<const char*, std::optional<QString>, const char*> cases[] = {
        {"<TITLE>パドック</TITLE><PRE>\nA\nB</PRE>tail", "パドック", "A\nB"},
        {"<PRE>\r\nA\r\n\r\nB\nC</PRE>", std::nullopt, "A\n\nB\nC"},
        {"<PRE>xA", std::nullopt, "A"},
        {"<PRE>", std::nullopt, ""},
        {"A</PRE>B", std::nullopt, "A"},
        {"<title>T</title><pre>\nA</pre>", std::nullopt, "<title>T</title><pre>\nA</pre>"},
        {"</TITLE><TITLE>T<PRE>\nA", std::nullopt, "A"},
    };
    for (const auto& [page, title, text] : cases) {
        EXPECT_EQ(CutPage(page).title, title) << page;
        EXPECT_EQ(CutPage(page).text, text) << page;
    }
}

} // namespace
} // namespace qv::test
