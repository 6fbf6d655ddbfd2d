// The main window's handlers of the "Help" menu.
#include "app/tform1.h"
#include "core/web/product_site.h"
#include "gui/web/help_and_pages.h"

#include <QCoreApplication>

void TForm1::MenuItem4Click()
{
    OpenHelpDocument(m_services, QCoreApplication::applicationDirPath());
}

void TForm1::MenuItem26Click()
{
    OpenWebPage(m_services, ProductSiteAddress());
}
