/*
 * Decides whether the computer is online in three steps. It asks Qt's network information backend
 * first, then falls back to the kernel's routing tables, and assumes yes when neither can tell.
 * Opening an address is handed to Qt's desktop services.
 */
#include "web/web_platform.h"

#include "web/default_route.h"

#include <QDesktopServices>
#include <QFile>
#include <QNetworkInformation>
#include <QNetworkInterface>
#include <QUrl>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

std::optional<bool> ReachabilityAnswer()
{
    using Reachability = QNetworkInformation::Reachability;
    // When no backend with reachability can be loaded, the caller falls back to the routing
    // tables.
    if (!QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability))
        return std::nullopt;
    switch (QNetworkInformation::instance()->reachability()) {
    case Reachability::Online:
    case Reachability::Site: // a network that reaches outside, perhaps through a proxy
        return true;
    case Reachability::Disconnected:
    case Reachability::Local:
        return false;
    // An unknown state also counts as no answer, not as offline.
    case Reachability::Unknown:
        break;
    }
    return std::nullopt;
}

std::optional<QByteArray> ReadTable(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

std::optional<bool> RoutingTableAnswer()
{
    const std::optional<QByteArray> ipv4 = ReadTable(u"/proc/net/route"_s);
    const std::optional<QByteArray> ipv6 = ReadTable(u"/proc/net/ipv6_route"_s);
    // There is no answer only when both tables are unreadable. With one readable table, the
    // missing one counts as empty.
    if (!ipv4 && !ipv6)
        return std::nullopt;
    const QStringList names
        = DefaultRouteInterfaces(ipv4.value_or(QByteArray()), ipv6.value_or(QByteArray()));
    for (const QString &name : names) {
        const QNetworkInterface::InterfaceFlags flags
            = QNetworkInterface::interfaceFromName(name).flags();
        // An interface must be both up and running, and not loopback. For example, a default route
        // on an interface that is up but not running does not count.
        if (flags.testFlags(QNetworkInterface::IsUp | QNetworkInterface::IsRunning)
            && !flags.testFlag(QNetworkInterface::IsLoopBack))
            return true;
    }
    return false;
}

} // namespace

bool InternetConnected()
{
    if (const std::optional<bool> answer = ReachabilityAnswer())
        return *answer;
    // When both checks give no answer, the result is true.
    return RoutingTableAnswer().value_or(true);
}

void OpenInBrowser(const QString &address)
{
    QDesktopServices::openUrl(QUrl(address));
}
