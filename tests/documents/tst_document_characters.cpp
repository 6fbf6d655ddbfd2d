#include "core/documents/document_text.h"
#include "core/documents/line_end_hyphens.h"
#include "core/documents/opened_file.h"
#include "documents/document_packages.h"
#include "documents/document_words.h"

#include <QTest>

using namespace Qt::StringLiterals;

// The characters of a document's text: spaces that part words, one character for one letter, no
// invisible controls; and the words a PDF split at a line end, settled by the document's own
// evidence.
class TestDocumentCharacters : public QObject
{
    Q_OBJECT

private slots:
    void normalized_data();
    void normalized();
    void everyReaderNormalizes_data();
    void everyReaderNormalizes();
    void textFileKeepsItsCharacters();
    void lineEndHyphens_data();
    void lineEndHyphens();
};

void TestDocumentCharacters::normalized_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("normalized");

    // Each was one word: "TeX⍽Live", a row "⍽⍽" of its own.
    QTest::newRow("no-break space parts words") << u"TeX\u00A0Live"_s << u"TeX Live"_s;
    QTest::newRow("a run of no-break spaces alone is white space")
        << u"a\u00A0\u00A0\tb\n\u00A0\u00A0\n"_s << u"a  \tb\n  \n"_s;
    QTest::newRow("every space separator")
        << u"a\u2000b\u2009c\u200Ad\u202Fe\u205Ff\u3000g\u1680h"_s << u"a b c d e f g h"_s;
    // Each ligature was a word of its own beside the same word spelled out.
    QTest::newRow("Latin ligatures become their letters")
        << u"\uFB01rst \uFB02ow e\uFB00ort o\uFB03ce wa\uFB04e \uFB05 \uFB06"_s
        << u"first flow effort office waffle \u017Ft st"_s;
    // "\x02amsart\x04" and Arabic words with embedding marks inside.
    QTest::newRow("controls from unmapped glyphs dropped")
        << u"\u0002amsart\u0004 \u0000x\u007F\u0085\u009Fy"_s << u"amsart xy"_s;
    QTest::newRow("bidirectional marks dropped")
        << u"\u202Bكلمة\u202C \u200Ea\u200F \u2066b\u2069 \u202Ac\u202D\u202E \u061Cd"_s
        << u"كلمة a b c d"_s;
    QTest::newRow("tabs and line breaks stay") << u"a\tb\r\nc\nd"_s << u"a\tb\r\nc\nd"_s;
    QTest::newRow("other characters stay") << u"Straße – ‑ … ﬀ\u0301 \uFB13 \uFF21 \U0001D400 ²"_s
                                           << u"Straße – ‑ … ff\u0301 \uFB13 \uFF21 \U0001D400 ²"_s;
}

void TestDocumentCharacters::normalized()
{
    QFETCH(QString, text);
    QFETCH(QString, normalized);
    QCOMPARE(NormalizeDocumentCharacters(text), normalized);
    QCOMPARE(NormalizeDocumentCharacters(normalized), normalized);
}

void TestDocumentCharacters::everyReaderNormalizes_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<QStringList>("words");

    const QStringList words{u"TeX"_s, u"Live"_s, u"first"_s, u"first"_s, u"amsart"_s};
    // A DocBook page joins its words by &nbsp; and a literal U+00A0; a Texinfo table fills its
    // cells with them.
    QTest::newRow("HTML") << "<!DOCTYPE html><p>TeX&nbsp;Live\xC2\xA0&#xFB01;rst first \x02"
                             "amsart\x04</p><table><tr><td>&nbsp;&nbsp;</td></tr></table>"_ba
                          << words;
    // LibreOffice writes a run of spaces as no-break spaces.
    QTest::newRow("EPUB") << Epub("<p>TeX&#xA0;&#xA0;&#xA0;Live \xEF\xAC\x81rst first "
                                  "amsart</p><p>\xC2\xA0\xC2\xA0</p>")
                          << words;
    QTest::newRow("docx") << Docx("<w:p><w:r><w:t>TeX\xC2\xA0Live \xEF\xAC\x81rst first "
                                  "\xE2\x80\xAB"
                                  "amsart\xE2\x80\xAC</w:t></w:r></w:p>")
                          << words;
    QTest::newRow("odt") << Odt("<text:p>TeX\xE3\x80\x80Live \xEF\xAC\x81rst first "
                                "\xE2\x80\x8E"
                                "amsart</text:p>")
                         << words;
}

void TestDocumentCharacters::everyReaderNormalizes()
{
    QFETCH(QByteArray, document);
    QFETCH(QStringList, words);
    const QString text = DecodeOpenedBytes(document).text;
    QCOMPARE(WordsOf(text), words);
    QCOMPARE(SpaceSeparatedWordCount(text), words.size());
}

// The word rules of typed text hold for text files: a no-break space belongs to a word.
void TestDocumentCharacters::textFileKeepsItsCharacters()
{
    const QString text = u"TeX\u00A0Live \uFB01rst \u202Bx\u202C\u0002\n"_s;
    QCOMPARE(DecodeOpenedBytes(text.toUtf8()).text, text);
    QCOMPARE(DecodeOpenedBytes(text.toUtf8(), {}, u"notes.txt").text, text);
}

void TestDocumentCharacters::lineEndHyphens_data()
{
    QTest::addColumn<QString>("text"); // '|' stands for the mark
    QTest::addColumn<QString>("settled");

    // Each was joined, whatever the document wrote elsewhere.
    QTest::newRow("hyphenated form written elsewhere keeps its hyphen")
        << u"the user|contributed code\nuser-contributed\n"_s
        << u"the user-contributed code\nuser-contributed\n"_s;
    QTest::newRow("in any case") << u"<xsl:attribute|set> (\nXSL:Attribute-Set\n"_s
                                 << u"<xsl:attribute-set> (\nXSL:Attribute-Set\n"_s;
    QTest::newRow("joined form written elsewhere is joined")
        << u"a top|level item; toplevel\n"_s << u"a toplevel item; toplevel\n"_s;
    QTest::newRow("the form written more often wins")
        << u"e|mail email e-mail email\n"_s << u"email email e-mail email\n"_s;
    QTest::newRow("neither written: a typesetter's hyphenation is joined")
        << u"hyphen|ation and Arbeits|zimmer\n"_s << u"hyphenation and Arbeitszimmer\n"_s;
    QTest::newRow("beside a digit the hyphen stays")
        << u"pages 10|20, ISO|8859\n"_s << u"pages 10-20, ISO-8859\n"_s;
    QTest::newRow("a dash at a line end goes")
        << u"words -|more and end|\n|start\n"_s << u"words -more and end\nstart\n"_s;
    QTest::newRow("other splits are no evidence")
        << u"top|level top|level top-level\n"_s << u"top-level top-level top-level\n"_s;
    QTest::newRow("a word split twice") << u"extra|ordinari|ly\n"_s << u"extraordinarily\n"_s;
    QTest::newRow("no mark") << u"user-contributed usercontributed\n"_s
                             << u"user-contributed usercontributed\n"_s;
}

void TestDocumentCharacters::lineEndHyphens()
{
    QFETCH(QString, text);
    QFETCH(QString, settled);
    text.replace(u'|', QChar(JoinedHyphenMark));
    QCOMPARE(ResolveLineEndHyphens(text), settled);
}

QTEST_GUILESS_MAIN(TestDocumentCharacters)
#include "tst_document_characters.moc"
