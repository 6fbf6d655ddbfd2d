#include "core/letters/character_classes.h"
#include "core/text/run_text.h"

#include <QTest>

using namespace Qt::StringLiterals;

// The lines of the letter frequency list for a text and a set of ticked boxes.
class TestCharacterClasses : public QObject
{
    Q_OBJECT

private slots:
    void lines_data();
    void lines();
};

namespace {

ClassSelection Ticked(const QStringList &boxNames)
{
    ClassSelection ticked{};
    for (int box = 0; box < ClassBoxCount; ++box)
        ticked[box] = boxNames.contains(QLatin1StringView(ClassBoxNames[box]));
    return ticked;
}

QStringList AllBoxes()
{
    QStringList names;
    for (const char *name : ClassBoxNames)
        names.append(QLatin1StringView(name));
    return names;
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
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QStringList>("expected");

    const QStringList letters{u"CheckBox4"_s};

    QTest::newRow("worked example")
        << u"Ça va, Ana? 100%"_s
        << QStringList{u"CheckBox22"_s, u"CheckBox13"_s, u"CheckBox12"_s, u"CheckBox5"_s,
                       u"CheckBox4"_s}
        << LetterLines({{'a', 4}, {'c', 1}, {'n', 1}, {'v', 1}}) + DigitLines({{'0', 2}, {'1', 1}})
            + QStringList{u"% = 1"_s, u"Spaces = 3"_s, u"? = 1"_s};

    // Every box ticked over all of Latin-1: each label in table order, the letters counted in
    // both cases, the accented letters that count in rows a, c, n and y and no other.
    QTest::newRow("all boxes over Latin-1")
        << Latin1Text() << AllBoxes()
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

    QTest::newRow("empty text") << QString() << QStringList{u"CheckBox4"_s, u"CheckBox35"_s}
                                << LetterLines() + QStringList{u"= = 0"_s};
    QTest::newRow("no box ticked") << u"abc"_s << QStringList() << QStringList();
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

    QTest::newRow("space only, not tab or line break")
        << u"\t\n\u00A0"_s << QStringList{u"CheckBox13"_s} << QStringList{u"Spaces = 0"_s};
    QTest::newRow("three spaces") << u"   "_s << QStringList{u"CheckBox13"_s}
                                  << QStringList{u"Spaces = 3"_s};
    QTest::newRow("grouped rows") << u"(x) a/b\\c [1] if a<b>c {}"_s
                                  << QStringList{u"CheckBox14"_s, u"CheckBox20"_s, u"CheckBox23"_s,
                                                 u"CheckBox24"_s, u"CheckBox25"_s}
                                  << QStringList{u"() = 2"_s, u"/\\ = 2"_s, u"<> = 2"_s,
                                                 u"[] = 2"_s, u"{} = 2"_s};
    QTest::newRow("plus and asterisk")
        << u"1+2*3"_s << QStringList{u"CheckBox15"_s, u"CheckBox16"_s}
        << QStringList{u"* = 1"_s, u"+ = 1"_s};
}

void TestCharacterClasses::lines()
{
    QFETCH(QString, text);
    QFETCH(QStringList, boxes);
    QFETCH(QStringList, expected);

    QCOMPARE(LetterFrequencyLines(RunTextBytes(text), Ticked(boxes)), expected);
}

QTEST_GUILESS_MAIN(TestCharacterClasses)
#include "tst_character_classes.moc"
