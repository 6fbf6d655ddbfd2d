#pragma once

#include <QString>
#include <QStringView>

// The outside services a word is looked up in: base addresses (scheme and host, no trailing
// slash) and the captions their menu entries show. The program only opens these addresses
// in the browser; it never contacts them itself.
inline constexpr QStringView TranslateServiceAddress = u"https://translate.google.com";
inline constexpr QStringView FreeDictionaryAddress = u"https://www.thefreedictionary.com";
inline constexpr QStringView BrowseDictionaryAddress = u"https://www.dictionary.com";
inline constexpr QStringView FreeDictionaryCaption = u"Web thefreedictionary.com";
inline constexpr QStringView BrowseDictionaryCaption = u"Web dictionary.com";

// The addresses of the lookups. The word goes in exactly as given: no percent-encoding and no
// change of letter case (words hold none of the characters that give an address its
// structure, since those separate words).
QString FreeDictionaryLookup(const QString &word);
QString BrowseDictionaryLookup(const QString &word);
// from and to are two-letter language codes such as en and es.
QString TranslationLookup(QStringView from, QStringView to, const QString &word);
