#include "app/qt_services.h"

#include <QApplication>
#include <QMessageBox>

#include <cstdlib>

namespace {

QMessageBox::Icon toQt(Services::Icon icon)
{
    switch (icon) {
    case Services::Icon::Information:
        return QMessageBox::Information;
    case Services::Icon::Warning:
        return QMessageBox::Warning;
    case Services::Icon::Critical:
        return QMessageBox::Critical;
    case Services::Icon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

} // namespace

void QtServices::showMessage(const QString &title, const QString &text, Icon icon)
{
    QMessageBox box(toQt(icon), title, text, QMessageBox::Ok, m_owner);
    box.exec();
}

Services::ErrorChoice QtServices::showErrorBox(const QString &text)
{
    QMessageBox box(QMessageBox::Critical, ApplicationTitle(), text,
                    QMessageBox::Ok | QMessageBox::Cancel, m_owner);
    box.setDefaultButton(QMessageBox::Ok);
    return box.exec() == QMessageBox::Cancel ? ErrorChoice::Cancel : ErrorChoice::Ok;
}

void QtServices::quitApplication()
{
    QApplication::quit();
}

void QtServices::killProgram()
{
    std::_Exit(EXIT_FAILURE);
}
