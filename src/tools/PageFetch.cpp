/*
 * Starts one page download through a function looked up in the network module at run time, and
 * decides which addresses are sent the login. The constructor hands over the address, the time
 * limit and two callbacks, and keeps the object it gets back. One callback answers with the
 * authorization for a given page, the other passes the outcome on as a PageResult.
 */
#include "tools/PageFetch.h"

#include "network/PageGet.h"
#include "platform/os/Modules.h"
#include "platform/text/Cp932.h"

#include <utility>

namespace qv {
namespace {

constexpr int kHttpPort = 80;
constexpr int kHttpsPort = 443;

int Port(const QUrl& address)
{
    return address.port(IsSecure(address) ? kHttpsPort : kHttpPort);
}

} // namespace

bool SharesLogin(const QUrl& site, const QUrl& target)
{
    const bool sameService = site.scheme() == target.scheme() && Port(site) == Port(target);
    // http on port 80 may move to https on port 443 of the same host. From port 8080, or from
    // https back to http, the login is withheld.
    const bool stepUp = !IsSecure(site) && Port(site) == kHttpPort && IsSecure(target) && Port(target) == kHttpsPort;
    return site.host() == target.host() && (sameService || stepUp);
}

PageFetch::PageFetch(const PageRequest& request, std::function<void(const PageResult&)> done)
{
    const auto start = ModuleFunction<StartPageGet>(QV_NETWORK_NAME, kStartPageGet);
    const auto authorization = [site = request.address,
                                login = request.user + ':' + request.password](const QUrl& page) {
        // An empty array stands for no authorization, so the decision is made anew for the page
        // asked about.
        return SharesLogin(site, page) ? "Basic " + ToCp932(login).toBase64() : QByteArray();
    };
    fetch_.reset(start({request.address, authorization, request.timeout,
                        [done = std::move(done)](const QByteArray& page, const QString& failure) {
                            done({page, failure});
                        }}));
}

PageFetch::~PageFetch() = default;

} // namespace qv
