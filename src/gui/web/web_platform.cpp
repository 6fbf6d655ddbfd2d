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
#include <QStandardPaths>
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

// The desktop entry the desktop names for a MIME type, answered before the deadline; empty when
// there is none. xdg-mime is started without a shell.
QString DefaultEntry(const QString &mimeType, const QDeadlineTimer &deadline)
{
    QProcess query;
    query.start(u"xdg-mime"_s, {u"query"_s, u"default"_s, mimeType});
    if (!query.waitForFinished(int(deadline.remainingTime()))) {
        query.kill();
        query.waitForFinished();
        return QString();
    }
    if (query.exitStatus() != QProcess::NormalExit || query.exitCode() != 0)
        return QString();
    return QString::fromLocal8Bit(query.readAllStandardOutput().trimmed());
}

// Whether the desktop names a program for the MIME type, answered before the deadline. A query
// that does not answer in time counts as no program.
bool ViewerRegistered(const QString &mimeType, const QDeadlineTimer &deadline)
{
    return !DefaultEntry(mimeType, deadline).isEmpty();
}

// The command line of a desktop entry (its "Exec" key in the group "Desktop Entry"), with the
// file put in for its field code; empty when it has none.
QStringList EntryCommand(const QString &entryFile, const QString &file)
{
    QFile entry(entryFile);
    if (!entry.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    bool mainGroup = false;
    while (!entry.atEnd()) {
        const QString line = QString::fromUtf8(entry.readLine()).trimmed();
        if (line.startsWith(u'['))
            mainGroup = line == u"[Desktop Entry]"_s;
        else if (mainGroup && line.startsWith(u"Exec="_s)) {
            QStringList command;
            for (const QString &argument : QProcess::splitCommand(line.sliced(5))) {
                if (argument == u"%f"_s || argument == u"%F"_s || argument == u"%u"_s
                    || argument == u"%U"_s)
                    command.append(file);
                else if (!(argument.size() == 2 && argument.startsWith(u'%')))
                    command.append(argument); // other field codes stand for nothing here
            }
            if (!command.contains(file) && !command.isEmpty())
                command.append(file);
            return command;
        }
    }
    return {};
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

bool OpenWithTextViewer(const QString &path)
{
    const QFileInfo file(path);
    if (!file.isFile())
        return false;
    const QString entry
        = DefaultEntry(u"text/plain"_s, QDeadlineTimer(std::chrono::milliseconds(500)));
    if (entry.isEmpty())
        return false;
    QStringList command
        = EntryCommand(QStandardPaths::locate(QStandardPaths::ApplicationsLocation, entry),
                       file.absoluteFilePath());
    if (command.isEmpty())
        return false;
    const QString program = command.takeFirst();
    return QProcess::startDetached(program, command);
}
