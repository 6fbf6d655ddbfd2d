/*
 * Gates and opens the documentation outside the program through Services. Without a connection,
 * the check shows a warning box and answers false, so web pages open only when connected. Help
 * tries the compiled help first, then the HTML index page. The text view and the folder message
 * come only when neither opens while the page file exists.
 */
#include "gui/web/help_and_pages.h"

#include "gui/kit/services.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

bool ConfirmConnected(Services &services)
{
    if (services.isConnected())
        return true;
    services.showMessage(u"Info"_s, u"Internet conexion required! "_s, Services::Icon::Warning);
    return false;
}

void OpenWebPage(Services &services, const QString &address)
{
    if (ConfirmConnected(services))
        services.openAddress(address);
}

void OpenHelpDocument(Services &services, const QString &programFolder)
{
    const QDir folder(programFolder);
    if (services.openDocument(folder.filePath(u"Quenby Help.chm"_s)))
        return;
    const QFileInfo page(folder.filePath(u"help/index.html"_s));
    // A missing page file also stops here, so help that is absent shows nothing.
    if (services.openDocument(page.filePath()) || !page.isFile())
        return;
    // Nothing here shows web pages: the page as text where a text viewer exists, and where the
    // pages are, to open them elsewhere.
    services.openAsText(page.filePath());
    services.showMessage(ApplicationTitle(),
                         u"No help viewer or web browser can show Quenby's help here. The help "
                         "pages are in the folder\n\n"_s
                             + QDir::toNativeSeparators(page.absolutePath())
                             + u"\n\nStart with index.html."_s,
                         Services::Icon::Information);
}
