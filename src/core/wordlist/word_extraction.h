#pragma once

#include <QString>
#include <QStringView>

#include <array>
#include <string_view>

// A set of ASCII characters that divide a text into words. Every character outside ASCII
// belongs to a word, and so does every code unit of a surrogate pair: a run of UTF-16 code
// units between separators is therefore exactly the run of code points between them.
class SeparatorSet
{
public:
    constexpr explicit SeparatorSet(std::string_view characters) { add(characters); }

    constexpr SeparatorSet with(std::string_view characters) const
    {
        SeparatorSet result = *this;
        result.add(characters);
        return result;
    }

    constexpr bool contains(char16_t c) const { return c < 128 && m_separates[c]; }

private:
    constexpr void add(std::string_view characters)
    {
        for (const char c : characters)
            m_separates[static_cast<unsigned char>(c)] = true;
    }

    std::array<bool, 128> m_separates{};
};

// The four blanks and 28 ASCII punctuation characters. The exclamation mark, hyphen-minus,
// commercial at and tilde are word characters.
inline constexpr SeparatorSet WordSeparators{"\t\n\r \"#$%&'()*+,./:;<=>?[\\]^_`{|}"};

// With numbers ignored the digits divide words too: a number yields no word at all.
inline constexpr SeparatorSet WordSeparatorsWithDigits = WordSeparators.with("0123456789");

// The n-th word (counted from 1) of the text, or an empty string when there is none.
QString NthWord(QStringView text, qint64 n, const SeparatorSet &separators);

// The number of maximal runs of characters other than space, carriage return and line feed.
qsizetype SpaceSeparatedWordCount(QStringView text);

// How many characters of the word are one of a, e, i, o, u, y in either case.
qsizetype VowelCount(QStringView word);

// The number of characters (code points) of a text: a surrogate pair counts once.
qsizetype CharacterCount(QStringView text);
