/*
 * Builds the lookup table behind the results menu once, on the first call. It holds two dictionary
 * entries, then one translation entry per pair in Translations' order; each has a menu object
 * name, a caption and a function from word to address. The returned span views a function-local
 * static, so it stays valid.
 */
#include "gui/web/word_lookups.h"

#include "core/web/lookup_addresses.h"

#include <vector>

using namespace Qt::StringLiterals;

namespace {

struct Translation
{
    const char *objectName;
    QStringView from;
    QStringView to;
};

// English to and from each language, in menu order.
constexpr Translation Translations[] = {
    {"MenuItem5", u"en", u"es"},  {"MenuItem12", u"es", u"en"}, {"MenuItem9", u"en", u"pt"},
    {"MenuItem10", u"pt", u"en"}, {"MenuItem13", u"en", u"de"}, {"MenuItem27", u"de", u"en"},
    {"MenuItem28", u"en", u"fr"}, {"MenuItem29", u"fr", u"en"}, {"MenuItem30", u"en", u"it"},
    {"MenuItem31", u"it", u"en"},
};

std::vector<WordLookup> MakeLookups()
{
    std::vector<WordLookup> lookups{
        {"MenuItem23", FreeDictionaryCaption.toString(), FreeDictionaryLookup},
        {"MenuItem24", BrowseDictionaryCaption.toString(), BrowseDictionaryLookup},
    };
    for (const Translation &pair : Translations) {
        // Captions read, for example, "Web Translate en->es"; the lambda keeps its own copy of the
        // pair.
        lookups.push_back(
            {pair.objectName, u"Web Translate %1->%2"_s.arg(pair.from, pair.to),
             [pair](const QString &word) { return TranslationLookup(pair.from, pair.to, word); }});
    }
    return lookups;
}

} // namespace

std::span<const WordLookup> WordLookups()
{
    static const std::vector<WordLookup> lookups = MakeLookups();
    return lookups;
}
