#pragma once

#include <QByteArrayView>
#include <QStringList>

// The interfaces that carry a usable default route, read from the kernel's routing tables in
// the text form Linux gives them (/proc/net/route for IPv4, /proc/net/ipv6_route for IPv6).
// A route counts when it is up and not a reject route. Each interface is named once.
QStringList DefaultRouteInterfaces(QByteArrayView ipv4Table, QByteArrayView ipv6Table);
