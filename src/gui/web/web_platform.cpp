#include "gui/web/web_platform.h"

#include "core/web/default_route.h"

#include <QDeadlineTimer>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QNetworkInformation>
#include <QNetworkInterface>
#include <QProcess>
#include <QUrl>

#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

std::optional<bool> ReachabilityAnswer()
{
    using Reachability = QNetworkInformation::Reachability;
    if (!QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability))
        return std::nullopt;
    switch (QNetworkInformation::instance()->reachability()) {
    case Reachability::Online:
    case Reachability::Site: // a network that reaches outside, perhaps through a proxy
        return true;
    case Reachability::Disconnected:
    case Reachability::Local:
        return false;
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
    if (!ipv4 && !ipv6)
        return std::nullopt;
    const QStringList names
        = DefaultRouteInterfaces(ipv4.value_or(QByteArray()), ipv6.value_or(QByteArray()));
    for (const QString &name : names) {
        const QNetworkInterface::InterfaceFlags flags
            = QNetworkInterface::interfaceFromName(name).flags();
        if (flags.testFlags(QNetworkInterface::IsUp | QNetworkInterface::IsRunning)
            && !flags.testFlag(QNetworkInterface::IsLoopBack))
            return true;
    }
    return false;
}

// Whether the desktop names a program for the MIME type, answered before the deadline.
// xdg-mime prints the program's desktop entry, or nothing when there is none; it is started
// without a shell. A query that does not answer in time counts as no program.
bool ViewerRegistered(const QString &mimeType, const QDeadlineTimer &deadline)
{
    QProcess query;
    query.start(u"xdg-mime"_s, {u"query"_s, u"default"_s, mimeType});
    if (!query.waitForFinished(int(deadline.remainingTime()))) {
        query.kill();
        query.waitForFinished();
        return false;
    }
    return query.exitStatus() == QProcess::NormalExit && query.exitCode() == 0
        && !query.readAllStandardOutput().trimmed().isEmpty();
}

} // namespace

bool InternetConnected()
{
    if (const std::optional<bool> answer = ReachabilityAnswer())
        return *answer;
    return RoutingTableAnswer().value_or(true);
}

void OpenInBrowser(const QString &address)
{
    QDesktopServices::openUrl(QUrl(address));
}

bool OpenWithRegisteredViewer(const QString &path)
{
    const QFileInfo file(path);
    if (!file.isFile())
        return false;
    // Viewers may register the type under one of its other names (application/x-chm for
    // compiled help).
    const QMimeType type = QMimeDatabase().mimeTypeForFile(file);
    const QStringList names = QStringList{type.name()} + type.aliases();
    // The window waits for the answer: all questions together get half a second, after which
    // the document counts as having no viewer.
    const QDeadlineTimer deadline(std::chrono::milliseconds(500));
    if (std::none_of(names.cbegin(), names.cend(),
                     [&](const QString &name) { return ViewerRegistered(name, deadline); }))
        return false;
    // xdg-open starts the registered program; as a separate process, it is not waited for.
    return QProcess::startDetached(u"xdg-open"_s, {file.absoluteFilePath()});
}
