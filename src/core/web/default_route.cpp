/*
 * Splits each table into lines and each line into fields separated by spaces or tabs, then tests
 * fixed field positions of every line; IPv4 lines are scanned before IPv6, and names keep the
 * order they were first met.
 */
#include "core/web/default_route.h"

#include <QList>

namespace {

// Route flags of the kernel's routing tables.
constexpr unsigned RouteUp = 0x0001;
constexpr unsigned RouteReject = 0x0200;

bool IsUsable(QByteArrayView hexFlags)
{
    bool ok = false;
    // A field that is not hex fails the parse; flags 0003 pass, while 0201 hold the reject bit and
    // fail.
    const unsigned flags = hexFlags.toByteArray().toUInt(&ok, 16);
    return ok && (flags & RouteUp) && !(flags & RouteReject);
}

bool IsAllZeros(QByteArrayView hex)
{
    return !hex.isEmpty() && hex.toByteArray().count('0') == hex.size();
}

void AddOnce(QStringList &names, QByteArrayView name)
{
    const QString text = QString::fromLatin1(name);
    if (!names.contains(text))
        names.append(text);
}

QList<QByteArrayView> Fields(QByteArrayView line)
{
    QList<QByteArrayView> fields;
    qsizetype start = 0;
    // Running to i == size closes the last field; runs of separators give no empty fields.
    for (qsizetype i = 0; i <= line.size(); ++i) {
        if (i == line.size() || line[i] == ' ' || line[i] == '\t') {
            if (i > start)
                fields.append(line.sliced(start, i - start));
            start = i + 1;
        }
    }
    return fields;
}

template<class Visit> void ForEachLine(QByteArrayView table, Visit visit)
{
    for (qsizetype start = 0; start < table.size();) {
        qsizetype end = table.indexOf('\n', start);
        // A last line without a line feed is read too; an empty line gives no fields and fails the
        // size checks.
        if (end < 0)
            end = table.size();
        visit(Fields(table.sliced(start, end - start)));
        start = end + 1;
    }
}

} // namespace

QStringList DefaultRouteInterfaces(QByteArrayView ipv4Table, QByteArrayView ipv6Table)
{
    QStringList names;
    // Iface Destination Gateway Flags RefCnt Use Metric Mask ...; the first line names them.
    ForEachLine(ipv4Table, [&](const QList<QByteArrayView> &f) {
        if (f.size() >= 8 && f[1] == "00000000" && f[7] == "00000000" && IsUsable(f[3]))
            AddOnce(names, f[0]);
    });
    // Destination PrefixLength Source PrefixLength NextHop Metric RefCnt Use Flags Iface.
    ForEachLine(ipv6Table, [&](const QList<QByteArrayView> &f) {
        if (f.size() >= 10 && IsAllZeros(f[0]) && f[1] == "00" && IsUsable(f[8]))
            AddOnce(names, f[9]);
    });
    return names;
}
