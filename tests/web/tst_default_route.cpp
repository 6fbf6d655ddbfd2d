/*
 * Table-driven tests of DefaultRouteInterfaces, which takes the text of an IPv4 and an IPv6
 * routing table and returns the names of the interfaces that carry a default route. Each data row
 * joins the header and route lines below into the two tables. The rows cover a plain default
 * route, a network-only table, a route that is not up, a reject route, one name found in both
 * tables, and empty input.
 */
#include "core/web/default_route.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Reading the interfaces with a default route from the kernel's routing tables.
class TestDefaultRoute : public QObject
{
    Q_OBJECT

private slots:
    void findsDefaultRoutes_data();
    void findsDefaultRoutes();
};

namespace {
// A table made of this header alone yields no names, so the parser must skip it rather than read
// it as a route.
const QByteArray Ipv4Header
    = "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n"_ba;
const QByteArray Ipv4Default = "eth0\t00000000\t0100A8C0\t0003\t0\t0\t100\t00000000\t0\t0\t0\n"_ba;
// Its destination and mask are not zero, so this is a route to a local network, not a default
// route, and it adds no name.
const QByteArray Ipv4Network = "eth0\t0000A8C0\t00000000\t0001\t0\t0\t100\t00FFFFFF\t0\t0\t0\n"_ba;
// It has the same destination and gateway as Ipv4Default but different flags, interface and
// metric, and the rows expect no name from it.
const QByteArray Ipv4DefaultDown
    = "wlan0\t00000000\t0100A8C0\t0002\t0\t0\t600\t00000000\t0\t0\t0\n"_ba;
const QByteArray Ipv6Default = "00000000000000000000000000000000 00 "
                               "00000000000000000000000000000000 00 "
                               "fe800000000000000000000000000001 00000400 00000001 00000000 "
                               "00000003     eth1\n"_ba;
// A zero-destination row on lo whose flags differ from Ipv6Default; the expected list leaves lo
// out.
const QByteArray Ipv6Unreachable = "00000000000000000000000000000000 00 "
                                   "00000000000000000000000000000000 00 "
                                   "00000000000000000000000000000000 ffffffff 00000001 00000000 "
                                   "00200200       lo\n"_ba;
} // namespace

void TestDefaultRoute::findsDefaultRoutes_data()
{
    QTest::addColumn<QByteArray>("ipv4");
    QTest::addColumn<QByteArray>("ipv6");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("IPv4 default") << Ipv4Header + Ipv4Network + Ipv4Default << QByteArray()
                                  << QStringList{u"eth0"_s};
    QTest::newRow("only a local network")
        << Ipv4Header + Ipv4Network << QByteArray() << QStringList();
    QTest::newRow("default route not up")
        << Ipv4Header + Ipv4DefaultDown << QByteArray() << QStringList();
    QTest::newRow("IPv6 default, reject route left out")
        << Ipv4Header << Ipv6Unreachable + Ipv6Default << QStringList{u"eth1"_s};
    // eth0 has a default route in both tables and must appear only once.
    QTest::newRow("each interface once")
        << Ipv4Header + Ipv4Default << QByteArray(Ipv6Default).replace("eth1", "eth0")
        << QStringList{u"eth0"_s};
    // Empty input, without even a header line, yields an empty list.
    QTest::newRow("empty tables") << QByteArray() << QByteArray() << QStringList();
}

void TestDefaultRoute::findsDefaultRoutes()
{
    QFETCH(QByteArray, ipv4);
    QFETCH(QByteArray, ipv6);
    QFETCH(QStringList, expected);

    QCOMPARE(DefaultRouteInterfaces(ipv4, ipv6), expected);
}

QTEST_APPLESS_MAIN(TestDefaultRoute)
#include "tst_default_route.moc"
