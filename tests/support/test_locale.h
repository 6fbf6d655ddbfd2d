#pragma once

#include <QLocale>

// Results that show a decimal separator or depend on collation use this locale unless a test
// sets another.
inline void UseTestLocale(QLocale::Language language = QLocale::English,
                          QLocale::Territory territory = QLocale::UnitedStates)
{
    QLocale::setDefault(QLocale(language, territory));
}
