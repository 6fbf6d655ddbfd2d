#pragma once

#include <QString>

// The product's web site: scheme and host, without a trailing slash. A built-in setting.
QString ProductSiteAddress();

// The host name of the product's web site, as buttons that lead there show it.
QString ProductSiteHost();
