#include "core/web/lookup_addresses.h"

using namespace Qt::StringLiterals;

// QString::arg with several arguments replaces all markers in one pass, so a word is never
// searched for markers itself.

QString FreeDictionaryLookup(const QString &word)
{
    return u"%1/%2"_s.arg(FreeDictionaryAddress, word);
}

QString BrowseDictionaryLookup(const QString &word)
{
    return u"%1/browse/%2"_s.arg(BrowseDictionaryAddress, word);
}

QString TranslationLookup(QStringView from, QStringView to, const QString &word)
{
    return u"%1/translate_t?q=%2#%3|%4|%2"_s.arg(TranslateServiceAddress, word, from, to);
}
