#pragma once

#include <QString>

// A word in Unicode's full case folding (ICU's default folding): the form in which words that
// differ only in letter case are equal, in every alphabet: "Über" and "über", "Straße" and
// "STRASSE", "ΣΟΦΊΑΣ" and "σοφίας".
QString FoldCase(const QString &word);
