#include "core/letters/character_classes.h"

#include <QLatin1StringView>

#include <algorithm>

namespace {

using enum CharacterGroup;

using namespace std::string_view_literals;

// Rows a, c, n and y count a few accented letters as well; no other accented letter counts.
constexpr CharacterClass Table[] = {
    {"a = "sv, u"aA\u00E0\u00E1\u00E2\u00E3\u00E4\u00E5\u00C0\u00C1\u00C2\u00C3\u00C4\u00C5"sv,
     Letters},
    {"b = "sv, u"bB"sv, Letters},
    {"c = "sv, u"cC\u00E7\u00C7"sv, Letters},
    {"d = "sv, u"dD"sv, Letters},
    {"e = "sv, u"eE"sv, Letters},
    {"f = "sv, u"fF"sv, Letters},
    {"g = "sv, u"gG"sv, Letters},
    {"h = "sv, u"hH"sv, Letters},
    {"i = "sv, u"iI"sv, Letters},
    {"j = "sv, u"jJ"sv, Letters},
    {"k = "sv, u"kK"sv, Letters},
    {"l = "sv, u"lL"sv, Letters},
    {"m = "sv, u"mM"sv, Letters},
    {"n = "sv, u"nN\u00F5"sv, Letters}, // o with tilde, not n with tilde
    {"o = "sv, u"oO"sv, Letters},
    {"p = "sv, u"pP"sv, Letters},
    {"q = "sv, u"qQ"sv, Letters},
    {"r = "sv, u"rR"sv, Letters},
    {"s = "sv, u"sS"sv, Letters},
    {"t = "sv, u"tT"sv, Letters},
    {"u = "sv, u"uU"sv, Letters},
    {"v = "sv, u"vV"sv, Letters},
    {"w = "sv, u"wW"sv, Letters},
    {"x = "sv, u"xX"sv, Letters},
    {"y = "sv, u"yY\u00FD"sv, Letters}, // small y with acute only
    {"z = "sv, u"zZ"sv, Letters},
    {"@ = "sv, u"@"sv, At},
    {"0 = "sv, u"0"sv, Digits},
    {"1 = "sv, u"1"sv, Digits},
    {"2 = "sv, u"2"sv, Digits},
    {"3 = "sv, u"3"sv, Digits},
    {"4 = "sv, u"4"sv, Digits},
    {"5 = "sv, u"5"sv, Digits},
    {"6 = "sv, u"6"sv, Digits},
    {"7 = "sv, u"7"sv, Digits},
    {"8 = "sv, u"8"sv, Digits},
    {"9 = "sv, u"9"sv, Digits},
    {"! = "sv, u"!"sv, Exclamation},
    {"# = "sv, u"#"sv, Hash},
    {"$ = "sv, u"$"sv, Dollar},
    {"% = "sv, u"%"sv, Percent},
    {"Spaces = "sv, u" "sv, Spaces}, // U+0020 only
    {"() = "sv, u"()"sv, Parentheses},
    {"* = "sv, u"*"sv, Asterisk},
    {"+ = "sv, u"+"sv, Plus},
    {", = "sv, u","sv, Comma},
    {"- = "sv, u"-"sv, Hyphen},
    {". = "sv, u"."sv, FullStop},
    {"/\\ = "sv, u"/\\"sv, Slashes},
    {": = "sv, u":"sv, Colon},
    {"? = "sv, u"?"sv, Question},
    {"<> = "sv, u"<>"sv, AngleBrackets},
    {"[] = "sv, u"[]"sv, SquareBrackets},
    {"{} = "sv, u"{}"sv, Braces},
    {"_ = "sv, u"_"sv, Underscore},
    {"~ = "sv, u"~"sv, Tilde},
    {"\" = "sv, u"\""sv, Quote},
    {"; = "sv, u";"sv, Semicolon},
    {"| = "sv, u"|"sv, Bar},
    {"= = "sv, u"="sv, Equals},
};

static_assert(std::size(Table) == 60);
// Each group is a run of consecutive rows, and the groups follow their order in CharacterGroup.
static_assert(Table[0].group == Letters && Table[std::size(Table) - 1].group == Equals);
static_assert(std::ranges::adjacent_find(Table,
                                         [](const CharacterClass &a, const CharacterClass &b) {
                                             return b.group != a.group
                                                 && int(b.group) != int(a.group) + 1;
                                         })
              == std::end(Table));
// Latin1Counts covers every character of the table.
static_assert(std::ranges::all_of(Table, [](const CharacterClass &row) {
    return std::ranges::all_of(row.characters, [](char16_t c) { return c < 0x100; });
}));

} // namespace

std::span<const CharacterClass> CharacterClassTable()
{
    return Table;
}

Latin1Counts::Latin1Counts(QByteArrayView textBytes)
{
    // An ASCII character is its own byte. U+0080 to U+00FF are the lead byte C2 or C3 with one
    // continuation byte; every other lead or continuation byte is left out. The bytes a run
    // counts are well formed, so a lead byte is always followed by its continuation bytes.
    const auto *bytes = reinterpret_cast<const unsigned char *>(textBytes.data());
    const qsizetype size = textBytes.size();
    for (qsizetype i = 0; i < size; ++i) {
        const unsigned char byte = bytes[i];
        if (byte < 0x80)
            ++m_counts[byte];
        else if ((byte == 0xC2 || byte == 0xC3) && i + 1 < size)
            ++m_counts[(byte & 0x03) << 6 | (bytes[++i] & 0x3F)];
    }
}

qsizetype Latin1Counts::CountChar(char16_t character) const
{
    Q_ASSERT(character < m_counts.size());
    return m_counts[character];
}

QStringList LetterFrequencyLines(QByteArrayView textBytes, const ClassSelection &ticked)
{
    QStringList lines;
    if (std::ranges::none_of(ticked, [](bool on) { return on; }))
        return lines;
    const Latin1Counts counts(textBytes);
    for (const CharacterClass &row : Table) {
        if (!ticked[std::size_t(row.group)])
            continue;
        qsizetype count = 0;
        for (const char16_t character : row.characters)
            count += counts.CountChar(character);
        lines.append(QLatin1StringView(row.label.data(), qsizetype(row.label.size()))
                     + QString::number(count));
    }
    return lines;
}
