#pragma once

#include <QString>

// Gives a control the object name tests and the window find it by and the name screen readers
// announce, together, so that no control gets one without the other.
template<class Control>
Control *Named(Control *control, const char *objectName, const QString &accessibleName)
{
    control->setObjectName(QString::fromLatin1(objectName));
    control->setAccessibleName(accessibleName);
    return control;
}
