/*
 * Tests web-page handling in three parts. First, detection: LooksLikeHtml and DetectDocumentKind
 * must agree on every sample. Second, the visible text, read through PageText, which runs
 * HtmlText's result through FinishDocumentText. Third, charset choice: byte order mark, XML
 * declaration, meta tags and the fallback code page from TextFileSettings. The last tests go
 * through DecodeOpenedBytes, which must route HTML bytes to this reader. Each _data slot builds
 * rows that its matching slot fetches by column name.
 */
#include "core/documents/document_kind.h"
#include "core/documents/document_text.h"
#include "core/documents/html_charset.h"
#include "core/documents/html_text.h"
#include "core/documents/opened_file.h"
#include "documents/document_words.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A page's text as "Open" puts it into the text area.
QString PageText(const QByteArray &page, const TextFileSettings &settings = {})
{
    return FinishDocumentText(HtmlText(page, settings)).text;
}

} // namespace

// Web pages: what is recognised as one, how it is decoded and the text a reader sees on it.
class TestHtmlText : public QObject
{
    Q_OBJECT

private slots:
    void looksLikeHtml_data();
    void looksLikeHtml();
    void visibleText_data();
    void visibleText();
    void charset_data();
    void charset();
    void otherAnsiCodePage();
    void pageFromPlainTextKeepsItsText();
    void deepNestingIsRead();
    void openedAsDocument();
};

// A page counts as HTML only if an html doctype or an html root element comes first. Only a byte
// order mark, white space, comments or an XML declaration may come before it, and the name must
// end right there.
void TestHtmlText::looksLikeHtml_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("html");

    QTest::newRow("doctype") << "<!DOCTYPE html>\n<p>a"_ba << true;
    QTest::newRow("doctype in any case") << "<!doctype HTML><title>t</title>"_ba << true;
    QTest::newRow("HTML 4 doctype")
        << "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\">"_ba << true;
    QTest::newRow("root element") << "<html lang=\"en\"><body>a"_ba << true;
    QTest::newRow("root element in capitals") << "<HTML>"_ba << true;
    // The UTF-8 byte order mark, a space, CRLF, a comment, the empty comment "<!---->" and a tab
    // are all skipped before the doctype.
    QTest::newRow("mark, space and comments first")
        << "\xEF\xBB\xBF \r\n<!-- a -->\n<!---->\t<!DOCTYPE html>"_ba << true;
    QTest::newRow("XHTML with XML declaration")
        << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
           "<html xmlns=\"http://www.w3.org/1999/xhtml\">"_ba
        << true;
    // FF FE is the UTF-16LE byte order mark, followed by "<html>" in UTF-16LE.
    QTest::newRow("UTF-16 with mark")
        << QByteArray::fromHex("fffe3c00680074006d006c003e00") << true;

    QTest::newRow("empty") << ""_ba << false;
    QTest::newRow("plain text with tags later") << "Hello <b>world</b>\n<html>"_ba << false;
    QTest::newRow("doctype after text") << "notes\n<!DOCTYPE html>"_ba << false;
    QTest::newRow("a fragment") << "<p>only a paragraph</p>"_ba << false;
    // "htmlish" and, below, "htmlx" show that a name merely starting with html is not enough.
    QTest::newRow("longer element name") << "<htmlish>"_ba << false;
    QTest::newRow("other doctype") << "<!DOCTYPE svg>"_ba << false;
    QTest::newRow("doctype of a longer name") << "<!DOCTYPE htmlx>"_ba << false;
    // A comment that never closes hides everything after it, including the root element.
    QTest::newRow("comment never closed") << "<!-- <html>"_ba << false;
    // 65536 spaces push the doctype just past the first 64 KiB, the only part looked at.
    QTest::newRow("doctype beyond the first 64 KiB")
        << QByteArray(64 * 1024, ' ') + "<!DOCTYPE html>"_ba << false;
}

void TestHtmlText::looksLikeHtml()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, html);
    QCOMPARE(LooksLikeHtml(bytes), html);
    QCOMPARE(DetectDocumentKind(bytes) == DocumentKind::Html, html);
}

void TestHtmlText::visibleText_data()
{
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<QString>("text");

    // Title, style, script, template, noscript and hidden elements are all dropped. "a" and "e"
    // keep the single space that stood between the script and the template.
    QTest::newRow("hidden content left out")
        << "<html><head><title>T</title><style>p{}</style><script>var a;</script></head>"
           "<body><p>a<script>b</script> <template>c</template><noscript>d</noscript>e</p>"
           "<div hidden>f</div><p>g<span hidden=\"hidden\">h</span></p></body></html>"_ba
        << u"a e\ng\n"_s;
    // Named, decimal and hexadecimal references are decoded. An unknown name such as &unknown; is
    // kept as written.
    QTest::newRow("entities")
        << "<p>&amp; &lt;b&gt; &eacute;&#233;&#xE9; &euro;&nbsp;x &unknown;</p>"_ba
        << u"& <b> ééé € x &unknown;\n"_s;
    // Numeric references 128 to 159 are read as Windows-1252, as HTML does: 150 is an en dash, 147
    // and 148 are curly quotes, and 0x80 is the euro sign.
    QTest::newRow("references to Windows-1252 characters")
        << "<p>&#150; &#147;q&#148; &#x80;</p>"_ba << u"– “q” €\n"_s;
    // Any run of spaces, tabs and newlines becomes one space, and each block is trimmed at both
    // ends.
    QTest::newRow("white space collapses")
        << "<p>\n  one \t two\r\n\n three  </p>\n\n<p> four</p>"_ba << u"one two three\nfour\n"_s;
    QTest::newRow("inline elements run on")
        << "<p>a<b>b</b> <i> c </i>d<span>e</span></p>"_ba << u"ab c de\n"_s;
    // A br at the start gives an empty first line, and two br in a row give an empty line. A br
    // just before </p> adds no extra line, so "c<br></p><p>d" gives "c\nd".
    QTest::newRow("line breaks") << "<p><br>a<br>b<br><br>c<br></p><p>d</p>"_ba
                                 << u"\na\nb\n\nc\nd\n"_s;
    // Text outside any block ("a", "c") still gets its own line. li, dt and dd without end tags
    // close when the next one starts. hr and an empty p add no blank line.
    QTest::newRow("blocks end lines")
        << "a<div>b</div>c<h1>d</h1><ul><li>e<li>f</ul><blockquote>g</blockquote>"
           "<section><article>h</article></section><hr><p></p><dl><dt>i<dd>j</dl>"_ba
        << u"a\nb\nc\nd\ne\nf\ng\nh\ni\nj\n"_s;
    // Each row is one line with tab-separated cells, and cell text is trimmed (" B " becomes "B").
    // A leading empty cell keeps its tab ("\tz"), while a row of only empty or blank cells gives
    // no line. The caption gets a line of its own.
    QTest::newRow("table rows with tabs")
        << "<table><caption>Cap</caption><thead><tr><th>A</th><th> B </th></tr></thead>"
           "<tr><td>1</td><td></td><td>3 <b>x</b></td></tr><tr><td> </td><td></td></tr>"
           "<tr><td></td><td>z</td></tr></table>after"_ba
        << u"Cap\nA\tB\n1\t\t3 x\n\tz\nafter\n"_s;
    // Paragraphs and list items inside a cell are joined with spaces, so the row stays one line.
    QTest::newRow("blocks inside a cell keep the row one line")
        << "<table><tr><td><p>a</p><p>b</p></td><td><ul><li>c</li><li>d</li></ul></td></tr>"
           "</table>"_ba
        << u"a b\tc d\n"_s;
    // In pre and textarea, white space is kept as written, except the newline right after <pre>,
    // which HTML drops. The "d   e" in the following p still collapses.
    QTest::newRow("pre keeps its white space")
        << "<p>x</p><pre>\n  a  b\n\tc\n\n</pre><p>d   e</p><textarea>f  g</textarea>"_ba
        << u"x\n  a  b\n\tc\n\nd e\nf  g\n"_s;
    QTest::newRow("capital tags") << "<P>a</P><DIV>b<BR>c</DIV>"_ba << u"a\nb\nc\n"_s;
    QTest::newRow("soft hyphen and zero-width space dropped")
        << "<p>hy&shy;phen zero&#x200B;width</p>"_ba << u"hyphen zerowidth\n"_s;
    // The self-closed <script src=.../> must not swallow the rest of the page as script text, and
    // <div/> must be an empty element. Only XML parsing gives that reading.
    QTest::newRow("XHTML with XML declaration")
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE html>\n"
           "<html xmlns=\"http://www.w3.org/1999/xhtml\" "
           "xmlns:epub=\"http://www.idpf.org/2007/ops\">"
           "<head><title>T</title><script src=\"a.js\"/><link rel=\"stylesheet\" href=\"s.css\"/>"
           "</head><body><h1 epub:type=\"title\">Chapter</h1><p>one<br/>two</p><div/>"
           "<p>three</p></body></html>"_ba
        << u"Chapter\none\ntwo\nthree\n"_s;
    // A NUL byte is dropped, and the letters on either side join.
    QTest::newRow("NUL left out") << "<p>a\0b</p>"_ba << u"ab\n"_s;
    // A page with no text gives an empty string, not a lone newline.
    QTest::newRow("only markup") << "<!DOCTYPE html><html><head></head></html>"_ba << u""_s;
}

void TestHtmlText::visibleText()
{
    QFETCH(QByteArray, page);
    QFETCH(QString, text);
    QCOMPARE(PageText(page), text);
}

void TestHtmlText::charset_data()
{
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<QString>("text");

    // With windows-1251 declared, byte E9 reads as й.
    QTest::newRow("meta charset") << "<meta charset=windows-1251><p>\xE9"_ba << u"й\n"_s;
    // The label is matched without regard to case and with surrounding spaces trimmed.
    QTest::newRow("meta charset, quoted, in capitals")
        << "<html><head><META CHARSET=\" KOI8-R \"></head><p>\xC1"_ba << u"а\n"_s;
    QTest::newRow("http-equiv Content-Type")
        << "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=ISO-8859-2\">"
           "<p>\xB1"_ba
        << u"ą\n"_s;
    // Without http-equiv, the content attribute is ignored, so B1 falls back to Windows-1252 and
    // reads as ±.
    QTest::newRow("content without http-equiv is no declaration")
        << "<meta content=\"text/html; charset=iso-8859-2\"><p>\xB1"_ba << u"±\n"_s;
    QTest::newRow("meta in a comment is no declaration")
        << "<!-- <meta charset=iso-8859-2> --><p>\xB1"_ba << u"±\n"_s;
    QTest::newRow("meta in an attribute value is no declaration")
        << "<a title='<meta charset=iso-8859-2>'></a><p>\xB1"_ba << u"±\n"_s;
    // The comment pushes the meta past the first 1024 bytes, which is as far as the declaration is
    // looked for.
    QTest::newRow("meta after the first 1024 bytes is no declaration")
        << "<!-- " + QByteArray(1024, 'x') + " --><meta charset=iso-8859-2><p>\xB1"_ba << u"±\n"_s;
    // Following the WHATWG encoding rules, the label iso-8859-1 maps to Windows-1252, where bytes
    // 93 and 94 are curly quotes.
    QTest::newRow("Latin-1 label reads as Windows-1252")
        << "<meta charset=iso-8859-1><p>\x93q\x94"_ba << u"“q”\n"_s;
    // A utf-16 label in an ASCII-compatible page is read as UTF-8, as the WHATWG rules require.
    QTest::newRow("UTF-16 label reads as UTF-8")
        << "<meta charset=utf-16><p>caf\xC3\xA9"_ba << u"café\n"_s;
    // An unknown label is ignored. The bytes are valid UTF-8, so UTF-8 is used.
    QTest::newRow("unknown label falls back")
        << "<meta charset=no-such-set><p>caf\xC3\xA9"_ba << u"café\n"_s;
    // A byte order mark wins over any meta declaration.
    QTest::newRow("mark wins over meta")
        << "\xEF\xBB\xBF<meta charset=windows-1251><p>caf\xC3\xA9"_ba << u"café\n"_s;
    QTest::newRow("UTF-16 with mark")
        << QByteArray::fromHex("fffe3c0070003e006300610066006500") << u"cafe\n"_s;
    // With no declaration, bytes that are valid UTF-8 are read as UTF-8. Otherwise the next row
    // shows the fallback: Windows-1252 unless the settings name another code page.
    QTest::newRow("no declaration, UTF-8") << "<p>caf\xC3\xA9 \xE2\x82\xAC"_ba << u"café €\n"_s;
    QTest::newRow("no declaration, Windows-1252") << "<p>caf\xE9 \x80"_ba << u"café €\n"_s;
    QTest::newRow("XML declaration")
        << "<?xml version='1.0' encoding='ISO-8859-2'?><html><p>\xB1"_ba << u"ą\n"_s;
    // The XML declaration's windows-1251 wins over the later meta, so B9 is read with
    // windows-1251.
    QTest::newRow("XML declaration before meta")
        << "<?xml version=\"1.0\" encoding=\"windows-1251\"?><html><head>"
           "<meta charset=\"iso-8859-2\"/></head><p>\xB9"_ba
        << u"№\n"_s;
}

void TestHtmlText::charset()
{
    QFETCH(QByteArray, page);
    QFETCH(QString, text);
    QCOMPARE(PageText(page), text);
}

void TestHtmlText::otherAnsiCodePage()
{
    // Settings naming windows-1251 change only the fallback: an undeclared E9 reads as й, while a
    // declared iso-8859-2 still wins.
    const TextFileSettings cyrillic{"windows-1251"_ba};
    QCOMPARE(PageText("<p>\xE9"_ba, cyrillic), u"й\n"_s);
    QCOMPARE(PageText("<meta charset=iso-8859-2><p>\xB1"_ba, cyrillic), u"ą\n"_s);
}

// A page written from a plain text, a paragraph for each line, holds that text: the same lines,
// so the same words with the same counts.
void TestHtmlText::pageFromPlainTextKeepsItsText()
{
    // The source text includes &, <, >, accented and non-Latin letters, a character outside the
    // BMP and a run of spaces. Together they test escaping, UTF-8 and space collapsing.
    const QString source = u"It was the best of times, it was the worst of times;\n"
                           "« Déjà vu » — said the café's owner: 3 × 4 = 12 & <tags> stay text.\n"
                           "Several   spaces in a line.\n"
                           "Ελληνικά, русский, 日本語 and \U0001F600 too.\n"_s;
    QByteArray page = "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Book</title>"
                      "</head><body>\n"_ba;
    // Each non-empty line becomes one paragraph, HTML-escaped and encoded as UTF-8 to match the
    // page's meta charset.
    for (const QString &line : source.split(u'\n', Qt::SkipEmptyParts))
        page += "<p>" + line.toHtmlEscaped().toUtf8() + "</p>\n";
    page += "</body></html>\n";

    // DecodeOpenedBytes recognises the doctype and reads the page as HTML.
    const QString text = DecodeOpenedBytes(page).text;
    // "Several   spaces" collapses to one space in the page's text, so the comparison is of words
    // and counts, not of the raw text.
    QCOMPARE(WordsOf(text), WordsOf(source));
    QCOMPARE(SpaceSeparatedWordCount(text), SpaceSeparatedWordCount(source));
}

// The walk over the parsed page needs no stack: a page nested a hundred thousand deep is read.
void TestHtmlText::deepNestingIsRead()
{
    // This builds 200,000 open elements that are never closed, with "deep" as the only text.
    const QByteArray page
        = "<!DOCTYPE html>"_ba + QByteArray("<div><b>").repeated(100'000) + "deep";
    QCOMPARE(PageText(page), u"deep\n"_s);
}

void TestHtmlText::openedAsDocument()
{
    // Through DecodeOpenedBytes, the NUL is dropped from the HTML text rather than ending it, so
    // cutAtNul stays false.
    const TextFileContent content = DecodeOpenedBytes("<!DOCTYPE html><p>a\0b</p><p>c</p>"_ba);
    QCOMPARE(content.text, u"ab\nc\n"_s);
    QVERIFY(!content.cutAtNul);
}

QTEST_GUILESS_MAIN(TestHtmlText)
#include "tst_html_text.moc"
