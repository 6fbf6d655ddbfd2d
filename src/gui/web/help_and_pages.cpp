#include "gui/web/help_and_pages.h"

#include "gui/kit/services.h"

#include <QDir>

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
    if (!services.openDocument(folder.filePath(u"Quenby Help.chm"_s)))
        services.openDocument(folder.filePath(u"help/index.html"_s));
}
