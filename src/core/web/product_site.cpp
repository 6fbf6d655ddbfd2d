/*
 * Derives the seek-list page address and the host name from the site address fixed at build time.
 */
#include "core/web/product_site.h"

#include <QUrl>

using namespace Qt::StringLiterals;

QString ProductSiteAddress()
{
    return QStringLiteral(QUENBY_PRODUCT_SITE_ADDRESS);
}

QString SeekListPageAddress()
{
    return ProductSiteAddress() + u"/quenby/seeklists.htm"_s;
}

QString ProductSiteHost()
{
    return QUrl(ProductSiteAddress()).host();
}
