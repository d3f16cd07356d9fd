#include "tools/PageFetch.h"

#include "network/PageGet.h"
#include "platform/Error.h"
#include "platform/text/Cp932.h"

#include <QCoreApplication>
#include <QFile>

#include <dlfcn.h>

#include <utility>

namespace qv {
namespace {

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

/// Beside the program, or where the build made it. It stays loaded until the program ends.
StartPageGet LoadPageGet()
{
    const QString beside = QCoreApplication::applicationDirPath() + "/" + QV_NETWORK_NAME;
    void* library = dlopen(QFile::encodeName(beside).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!library)
        library = dlopen(QV_NETWORK_BUILT, RTLD_NOW | RTLD_LOCAL);
    const auto start = library ? reinterpret_cast<StartPageGet>(dlsym(library, kStartPageGet)) : nullptr;
    if (!start) {
        const char* reason = dlerror();
        throw Error(err::kFileNotFound, "通信のライブラリを読み込めません: " + QString::fromLocal8Bit(reason));
    }
    return start;
}

} // namespace

bool SharesLogin(const QUrl& site, const QUrl& target)
{
    const bool sameService = site.scheme() == target.scheme() && Port(site) == Port(target);
    const bool stepUp = !IsSecure(site) && Port(site) == kHttpPort && IsSecure(target) && Port(target) == kHttpsPort;
    return site.host() == target.host() && (sameService || stepUp);
}

PageFetch::PageFetch(const PageRequest& request, std::function<void(const PageResult&)> done)
{
    static const StartPageGet start = LoadPageGet();
    const auto authorization = [site = request.address,
                                login = request.user + ':' + request.password](const QUrl& page) {
        return SharesLogin(site, page) ? "Basic " + ToCp932(login).toBase64() : QByteArray();
    };
    fetch_.reset(start({request.address, authorization, request.timeout,
                        [done = std::move(done)](const QByteArray& page, const QString& failure) {
                            done({page, failure});
                        }}));
}

PageFetch::~PageFetch() = default;

} // namespace qv
