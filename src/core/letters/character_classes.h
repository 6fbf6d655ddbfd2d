#pragma once

#include <QByteArrayView>
#include <QStringList>

#include <array>
#include <span>
#include <string_view>

// The character classes that the letter frequency list counts: 60 rows in output order, each
// in one of 26 groups that the user selects. Constant data; nothing edits it.

// The groups, in the order of their rows: the letters a to z are one group, the digits another,
// each punctuation class (one row) a group of its own.
enum class CharacterGroup : int {
    Letters,
    At,
    Digits,
    Exclamation,
    Hash,
    Dollar,
    Percent,
    Spaces,
    Parentheses,
    Asterisk,
    Plus,
    Comma,
    Hyphen,
    FullStop,
    Slashes,
    Colon,
    Question,
    AngleBrackets,
    SquareBrackets,
    Braces,
    Underscore,
    Tilde,
    Quote,
    Semicolon,
    Bar,
    Equals,
};

inline constexpr int CharacterGroupCount = int(CharacterGroup::Equals) + 1;

struct CharacterClass
{
    std::string_view label;         // ASCII, ends in " = "
    std::u16string_view characters; // each counted; all lie in U+0000 to U+00FF
    CharacterGroup group;
};

// The rows in output order.
std::span<const CharacterClass> CharacterClassTable();

// Which groups are selected, indexed by CharacterGroup.
using ClassSelection = std::array<bool, CharacterGroupCount>;

// Selects a group.
inline void Select(ClassSelection &selection, CharacterGroup group)
{
    selection[std::size_t(group)] = true;
}

// How often each character U+0000 to U+00FF occurs in a text, gathered in one pass over the
// text's bytes as a word list run counts them (RunTextBytes): UTF-8, in which a NUL and a lone
// surrogate take byte sequences of their own that never stand for a character of this range.
class Latin1Counts
{
public:
    explicit Latin1Counts(QByteArrayView textBytes);

    // The number of positions in the text that hold exactly this character.
    qsizetype CountChar(char16_t character) const;

private:
    std::array<qsizetype, 256> m_counts{};
};

// The lines of the letter frequency list: label and count for every row of a selected group, in
// table order, zeros included. The text comes as its bytes (see Latin1Counts).
QStringList LetterFrequencyLines(QByteArrayView textBytes, const ClassSelection &ticked);
