#include "gui/kit/secondary_window.h"

#include <QAccessibleWidget>
#include <QShortcut>

using namespace Qt::StringLiterals;

namespace {

// Screen readers take a widget's role from its accessible interface: every SecondaryWindow, of
// whichever class, gets a window's. Its name is then the window's title.
QAccessibleInterface *SecondaryWindowAccessible(const QString &className, QObject *object)
{
    if (className == "SecondaryWindow"_L1 && object->isWidgetType())
        return new QAccessibleWidget(qobject_cast<QWidget *>(object), QAccessible::Window);
    return nullptr;
}

} // namespace

SecondaryWindow::SecondaryWindow(const QString &title, QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    static const bool installed = [] {
        QAccessible::installFactory(SecondaryWindowAccessible);
        return true;
    }();
    Q_UNUSED(installed)
    setWindowTitle(title);
    setAccessibleName(title);
    for (const QKeySequence::StandardKey key : {QKeySequence::Cancel, QKeySequence::Close})
        connect(addShortcut(key), &QShortcut::activated, this, &QWidget::close);
}

QShortcut *SecondaryWindow::addShortcut(QKeySequence::StandardKey key)
{
    return new QShortcut(key, this);
}
