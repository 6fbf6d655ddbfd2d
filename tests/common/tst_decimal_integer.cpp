/*
 * Checks ParseDecimalInteger against two data tables: texts that must give an exact qint64, and
 * texts that must be refused with a CommandError. The refusal test catches the error and compares
 * its whole text, so both of these fail the row: accepting the input, or refusing it with a
 * different message.
 */
#include "core/common/command_error.h"
#include "core/common/decimal_integer.h"

#include <QTest>

#include <limits>

using namespace Qt::StringLiterals;

// The strict reading of whole numbers used for the length settings and the numeric row sort.
class TestDecimalInteger : public QObject
{
    Q_OBJECT

private slots:
    void acceptsDecimalText_data();
    void acceptsDecimalText();
    void rejectsOtherText_data();
    void rejectsOtherText();
};

void TestDecimalInteger::acceptsDecimalText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("value");

    // The qint64 limits mark the edges of the accepted range. Leading zeros do not count toward
    // any digit limit: "0000009223372036854775807" has 25 characters and still gives max.
    constexpr qint64 max = std::numeric_limits<qint64>::max();
    constexpr qint64 min = std::numeric_limits<qint64>::min();

    QTest::newRow("zero") << u"0"_s << qint64(0);
    QTest::newRow("digits") << u"1234567890"_s << qint64(1234567890);
    QTest::newRow("plus") << u"+7"_s << qint64(7);
    QTest::newRow("minus") << u"-7"_s << qint64(-7);
    // A minus sign on zero gives plain 0.
    QTest::newRow("minus zero") << u"-0"_s << qint64(0);
    QTest::newRow("plus zero") << u"+0"_s << qint64(0);
    QTest::newRow("leading zeros") << u"007"_s << qint64(7);
    QTest::newRow("minus leading zeros") << u"-0012"_s << qint64(-12);
    QTest::newRow("max") << u"9223372036854775807"_s << max;
    QTest::newRow("plus max") << u"+9223372036854775807"_s << max;
    // The magnitude of min is one above max. This row checks that the negative side reaches one
    // further than the positive side.
    QTest::newRow("min") << u"-9223372036854775808"_s << min;
    QTest::newRow("max after zeros") << u"0000009223372036854775807"_s << max;
    QTest::newRow("min after zeros") << u"-0009223372036854775808"_s << min;
}

void TestDecimalInteger::acceptsDecimalText()
{
    QFETCH(QString, text);
    QFETCH(qint64, value);

    QCOMPARE(ParseDecimalInteger(text), value);
}

void TestDecimalInteger::rejectsOtherText_data()
{
    QTest::addColumn<QString>("text");

    // A null QString is refused like any other text. Its expected message is "\"\" is an invalid
    // integer".
    QTest::newRow("empty") << QString();
    QTest::newRow("space") << u" "_s;
    QTest::newRow("leading space") << u" 1"_s;
    QTest::newRow("trailing space") << u"1 "_s;
    QTest::newRow("tab before") << u"\t5"_s;
    QTest::newRow("line feed after") << u"5\n"_s;
    QTest::newRow("inner space") << u"1 2"_s;
    QTest::newRow("letter after") << u"12a"_s;
    QTest::newRow("plus only") << u"+"_s;
    QTest::newRow("minus only") << u"-"_s;
    QTest::newRow("two signs") << u"+-1"_s;
    QTest::newRow("double minus") << u"--1"_s;
    QTest::newRow("sign after") << u"1-"_s;
    QTest::newRow("hex") << u"0x10"_s;
    QTest::newRow("grouping") << u"1,000"_s;
    QTest::newRow("fraction") << u"1.0"_s;
    // Only the ASCII digits 0 to 9 count, so digits from other scripts are refused even though
    // they are numeric characters.
    QTest::newRow("arabic-indic digits") << u"\u0661\u0662"_s;
    QTest::newRow("fullwidth digits") << u"\uFF11\uFF12"_s;
    // A value one past either limit is refused rather than wrapped round, and so is a value far
    // beyond the limits.
    QTest::newRow("max plus one") << u"9223372036854775808"_s;
    QTest::newRow("min minus one") << u"-9223372036854775809"_s;
    QTest::newRow("far too large") << u"100000000000000000000"_s;
}

void TestDecimalInteger::rejectsOtherText()
{
    QFETCH(QString, text);

    QString message;
    try {
        const qint64 value = ParseDecimalInteger(text);
        // QFAIL returns from the function, so the comparison below runs only after a CommandError
        // was thrown.
        QFAIL(qPrintable(u"accepted as %1"_s.arg(value)));
    } catch (const CommandError &error) {
        message = error.text();
    }
    // The input is quoted exactly as given. For "12a" the expected text is "\"12a\" is an invalid
    // integer".
    QCOMPARE(message, u"\""_s + text + u"\" is an invalid integer"_s);
}

// QTEST_APPLESS_MAIN runs the slots without creating any application object.
QTEST_APPLESS_MAIN(TestDecimalInteger)
#include "tst_decimal_integer.moc"
