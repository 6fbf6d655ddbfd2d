// The letter frequency list against a reference that counts every character of every ticked
// row by walking the text's code points once per character, as the definition of a count says.
#include "fuzz_support.h"

#include "core/letters/character_classes.h"
#include "core/text/run_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput input(data, size);
    ClassSelection ticked{};
    std::uint32_t bits = 0;
    for (int i = 0; i < 4; ++i)
        bits = bits << 8 | input.byte();
    for (int group = 0; group < CharacterGroupCount; ++group)
        ticked[std::size_t(group)] = bits >> group & 1;
    const QString text = input.text(bits >> 31);

    const QList<uint> codePoints = text.toUcs4();
    QStringList expected;
    for (const CharacterClass &row : CharacterClassTable()) {
        if (!ticked[std::size_t(row.group)])
            continue;
        qsizetype count = 0;
        for (const char16_t character : row.characters)
            count += codePoints.count(uint(character));
        expected.append(QString::fromLatin1(row.label.data(), qsizetype(row.label.size()))
                        + QString::number(count));
    }
    FUZZ_CHECK(LetterFrequencyLines(RunTextBytes(text), ticked) == expected,
               "letter frequency lines");
    return 0;
}
