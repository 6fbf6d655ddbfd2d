/*
 * Checks LetterFrequencyLines, which counts characters in the bytes RunTextBytes makes from a
 * text. It returns one "label = count" line per row of each selected CharacterGroup. Rows come out
 * in one fixed table order whatever order the groups were selected in, and a selected row with no
 * matches still appears, with 0. LetterLines and DigitLines build the expected rows of their group
 * in full.
 */
#include "core/letters/character_classes.h"
#include "core/text/run_text.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Lets ClassSelection be a column type in the test data.
Q_DECLARE_METATYPE(ClassSelection)

// The lines of the letter frequency list for a text and a selection of character groups.
class TestCharacterClasses : public QObject
{
    Q_OBJECT

private slots:
    void lines_data();
    void lines();
};

namespace {

using enum CharacterGroup;

// Starts from a value-initialised selection with every group off, then turns on each group listed.
ClassSelection Groups(std::initializer_list<CharacterGroup> groups)
{
    ClassSelection selection{};
    for (const CharacterGroup group : groups)
        Select(selection, group);
    return selection;
}

ClassSelection AllGroups()
{
    // fill(true) sets every entry, so no entry of the selection is left uninitialised.
    ClassSelection all;
    all.fill(true);
    return all;
}

// The 26 letter lines, 0 except where a count is given.
QStringList LetterLines(const QMap<char, int> &counts = {})
{
    QStringList lines;
    for (char letter = 'a'; letter <= 'z'; ++letter)
        lines.append(QLatin1Char(letter) + u" = "_s + QString::number(counts.value(letter)));
    return lines;
}

QStringList DigitLines(const QMap<char, int> &counts = {})
{
    QStringList lines;
    for (char digit = '0'; digit <= '9'; ++digit)
        lines.append(QLatin1Char(digit) + u" = "_s + QString::number(counts.value(digit)));
    return lines;
}

// Every character from U+0020 to U+00FF except DEL once.
QString Latin1Text()
{
    QString text;
    // 0x20 to 0xFF is 224 code points; leaving out 0x7F gives 223 characters, each once.
    for (char16_t c = 0x20; c <= 0xFF; ++c) {
        if (c != 0x7F)
            text.append(QChar(c));
    }
    return text;
}

} // namespace

void TestCharacterClasses::lines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<ClassSelection>("groups");
    QTest::addColumn<QStringList>("expected");

    const ClassSelection letters = Groups({Letters});

    // "Ça va, Ana? 100%": a is counted in "Ça", "va", "A" and "a" for 4, and Ç counts as c. The
    // digits are 1, 0, 0. The three spaces follow "Ça", the comma and "?". The lines come in table
    // order, not in the order the groups are given, and the comma is missing because no selected
    // group holds it.
    QTest::newRow("worked example")
        << u"Ça va, Ana? 100%"_s << Groups({Question, Spaces, Percent, Digits, Letters})
        << LetterLines({{'a', 4}, {'c', 1}, {'n', 1}, {'v', 1}}) + DigitLines({{'0', 2}, {'1', 1}})
            + QStringList{u"% = 1"_s, u"Spaces = 3"_s, u"? = 1"_s};

    // Every group selected over all of Latin-1: each label in table order, the letters counted in
    // both cases, the accented letters that count in rows a, c, n and y and no other.
    QTest::newRow("all boxes over Latin-1")
        << Latin1Text() << AllGroups()
        << LetterLines({{'a', 14}, {'b', 2}, {'c', 4}, {'d', 2}, {'e', 2}, {'f', 2}, {'g', 2},
                        {'h', 2},  {'i', 2}, {'j', 2}, {'k', 2}, {'l', 2}, {'m', 2}, {'n', 3},
                        {'o', 2},  {'p', 2}, {'q', 2}, {'r', 2}, {'s', 2}, {'t', 2}, {'u', 2},
                        {'v', 2},  {'w', 2}, {'x', 2}, {'y', 3}, {'z', 2}})
            + QStringList{u"@ = 1"_s}
            + DigitLines({{'0', 1},
                          {'1', 1},
                          {'2', 1},
                          {'3', 1},
                          {'4', 1},
                          {'5', 1},
                          {'6', 1},
                          {'7', 1},
                          {'8', 1},
                          {'9', 1}})
            + QStringList{u"! = 1"_s,  u"# = 1"_s,   u"$ = 1"_s, u"% = 1"_s, u"Spaces = 1"_s,
                          u"() = 2"_s, u"* = 1"_s,   u"+ = 1"_s, u", = 1"_s, u"- = 1"_s,
                          u". = 1"_s,  u"/\\ = 2"_s, u": = 1"_s, u"? = 1"_s, u"<> = 2"_s,
                          u"[] = 2"_s, u"{} = 2"_s,  u"_ = 1"_s, u"~ = 1"_s, u"\" = 1"_s,
                          u"; = 1"_s,  u"| = 1"_s,   u"= = 1"_s};

    // An empty text still lists every row of the selected groups, each with 0.
    QTest::newRow("empty text") << QString() << Groups({Letters, Equals})
                                << LetterLines() + QStringList{u"= = 0"_s};
    // With no group selected, there are no lines at all, whatever the text holds.
    QTest::newRow("no box ticked") << u"abc"_s << ClassSelection{} << QStringList();
    QTest::newRow("both cases") << u"Aa"_s << letters << LetterLines({{'a', 2}});
    QTest::newRow("accented a") << u"àÀ"_s << letters << LetterLines({{'a', 2}});
    QTest::newRow("e acute counts nowhere") << u"é"_s << letters << LetterLines();
    QTest::newRow("c cedilla") << u"Ç"_s << letters << LetterLines({{'c', 1}});
    QTest::newRow("o tilde in n, n tilde nowhere")
        << u"õñÑ"_s << letters << LetterLines({{'n', 1}});
    QTest::newRow("small y acute only") << u"ýÝ"_s << letters << LetterLines({{'y', 1}});
    // Characters above Latin-1 whose low byte is a counted letter, and one outside the BMP.
    QTest::newRow("beyond Latin-1 counts nowhere") << u"šŁ\U0001D41A"_s << letters << LetterLines();
    // The byte forms of a NUL (C0 80) and a lone surrogate (ED A0 80) stand for no letter.
    QTest::newRow("NUL and lone surrogate count nowhere")
        << (QString(QChar(0)) + QChar(0xD800) + u'a') << letters << LetterLines({{'a', 1}});

    // Only U+0020 counts as a space; tab, line feed and no-break space do not.
    QTest::newRow("space only, not tab or line break")
        << u"\t\n\u00A0"_s << Groups({Spaces}) << QStringList{u"Spaces = 0"_s};
    QTest::newRow("three spaces") << u"   "_s << Groups({Spaces}) << QStringList{u"Spaces = 3"_s};
    // Each grouped row counts both of its characters: the text holds one of each, so every row
    // reads 2.
    QTest::newRow("grouped rows") << u"(x) a/b\\c [1] if a<b>c {}"_s
                                  << Groups({Parentheses, Slashes, AngleBrackets, SquareBrackets,
                                             Braces})
                                  << QStringList{u"() = 2"_s, u"/\\ = 2"_s, u"<> = 2"_s,
                                                 u"[] = 2"_s, u"{} = 2"_s};
    // Only the selected groups get lines, and "*" comes before "+" in table order.
    QTest::newRow("plus and asterisk")
        << u"1+2*3"_s << Groups({Asterisk, Plus}) << QStringList{u"* = 1"_s, u"+ = 1"_s};
}

void TestCharacterClasses::lines()
{
    QFETCH(QString, text);
    QFETCH(ClassSelection, groups);
    QFETCH(QStringList, expected);

    // The text goes through RunTextBytes first, so the counting works on its byte form.
    QCOMPARE(LetterFrequencyLines(RunTextBytes(text), groups), expected);
}

QTEST_GUILESS_MAIN(TestCharacterClasses)
#include "tst_character_classes.moc"
