#include "app/qt_services.h"
#include "app/start_up.h"
#include "app/tform1.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(ApplicationTitle());
    QApplication::setApplicationVersion(QStringLiteral(QUENBY_VERSION));
    // Desktops match the window to its menu entry (quenby.desktop) and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("quenby"));

    QtServices services;
    TForm1 form1(services);
    services.setOwner(&form1);
    // "quenby FILE" opens the file once the window shows (the desktop's "Open With" does so).
    ShowMainWindow(form1, services, QApplication::arguments());
    return QApplication::exec();
}
