#pragma once

#include <QString>

// The product's web site: scheme and host, without a trailing slash. A build setting
// (QUENBY_PRODUCT_SITE_ADDRESS in CMake).
QString ProductSiteAddress();

// The site's page that offers ready-made seek lists for download.
QString SeekListPageAddress();

// The host name of the product's web site, as buttons that lead there show it.
QString ProductSiteHost();
