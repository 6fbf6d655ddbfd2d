/*
 * Supplies the product's web site address as a built-in value, and its host name parsed from it.
 */
#include "web/product_site.h"

#include <QUrl>

using namespace Qt::StringLiterals;

QString ProductSiteAddress()
{
    return u"https://quenby.example.org"_s;
}

QString ProductSiteHost()
{
    return QUrl(ProductSiteAddress()).host();
}
