#pragma once

#include <QByteArrayView>
#include <QStringList>

#include <array>
#include <span>
#include <string_view>

// The character classes that the letter frequency list counts: 60 rows in output order, each
// enabled by one of 26 check boxes. Constant data; nothing edits it.

inline constexpr int ClassBoxCount = 26;

// The enabling check boxes by their designer names, in the order of the rows they enable.
inline constexpr std::array<const char *, ClassBoxCount> ClassBoxNames
    = {"CheckBox4",  "CheckBox7",  "CheckBox5",  "CheckBox8",  "CheckBox10", "CheckBox11",
       "CheckBox12", "CheckBox13", "CheckBox14", "CheckBox15", "CheckBox16", "CheckBox17",
       "CheckBox18", "CheckBox19", "CheckBox20", "CheckBox21", "CheckBox22", "CheckBox23",
       "CheckBox24", "CheckBox25", "CheckBox26", "CheckBox27", "CheckBox30", "CheckBox33",
       "CheckBox34", "CheckBox35"};

struct CharacterClass
{
    std::string_view label;         // ASCII, ends in " = "
    std::u16string_view characters; // each counted; all lie in U+0000 to U+00FF
    int box;                        // index into ClassBoxNames
};

// The rows in output order.
std::span<const CharacterClass> CharacterClassTable();

// Which check boxes are ticked, indexed like ClassBoxNames.
using ClassSelection = std::array<bool, ClassBoxCount>;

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

// The lines of the letter frequency list: label and count for every row of a ticked box, in
// table order, zeros included. The text comes as its bytes (see Latin1Counts).
QStringList LetterFrequencyLines(QByteArrayView textBytes, const ClassSelection &ticked);
