#pragma once

#include <QString>
#include <QTest>

using namespace Qt::StringLiterals;

// The rows of plain texts that a document made from them gives back unchanged, as Open reads a
// text file of the same text: the column "plain".
inline void AddPlainTextRows()
{
    QTest::addColumn<QString>("plain");

    QTest::newRow("prose") << u"The quick brown fox jumps over the lazy dog.\n"
                              u"It's 12 o'clock: déjà vu, naïve café, 東京, 😀!\n"_s;
    QTest::newRow("spaces, tabs and blank lines")
        << u"  two leading spaces, three   inside, two trailing  \n"
           u" one leading, one trailing \n"
           u"\n"
           u"\tTabbed\tcolumns\t\there \t after a space\t\n"
           u"\n"
           u"\n"
           u"last line without an end"_s;
    QTest::newRow("markup characters") << u"<p> & \"quoted\" 'single' a<b>c &amp;\n"_s;
}
