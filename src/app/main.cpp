#include "app/main_window.h"
#include "app/qt_services.h"
#include "app/start_up.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(ApplicationTitle());
    QApplication::setApplicationVersion(QStringLiteral(QUENBY_VERSION));
    // Desktops match the window to its menu entry (quenby.desktop) and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("quenby"));

    QtServices services;
    MainWindow window(services);
    services.setOwner(&window);
    // "quenby FILE" opens the file once the window shows (the desktop's "Open With" does so).
    ShowMainWindow(window, services, QApplication::arguments());
    return QApplication::exec();
}
