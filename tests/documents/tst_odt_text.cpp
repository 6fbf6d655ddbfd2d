/*
 * Tests the .odt reader. A body of ODF text elements is wrapped into a package by Odt or
 * OdtEntries, and read by OdtText or, after detection, by DecodeOpenedBytes. Plain texts from
 * AddPlainTextRows are first encoded the way an office suite writes paragraphs, by
 * OdfParagraphText; they must then read back exactly as DecodeTextFile reads the same text from a
 * plain file. Refusals are checked by the reason of the DocumentError thrown.
 */
#include "core/documents/opened_file.h"
#include "core/documents/readers.h"
#include "documents/document_packages.h"
#include "documents/plain_text_rows.h"

#include <QTest>

using namespace Qt::StringLiterals;

// The text of an .odt: paragraphs, headings, lists and table rows as lines, spaces as the
// document gives them, notes after the body; annotations, tracked deletions, headers and
// footers left out.
class TestOdtText : public QObject
{
    Q_OBJECT

private slots:
    void plainTextComesBackUnchanged_data();
    void plainTextComesBackUnchanged();
    void body_data();
    void body();
    void notesFollowTheBody();
    void refuses_data();
    void refuses();
};

namespace {

// A paragraph's text as an office suite writes it: a space after a space (or at the start)
// becomes <text:s/>, a run of them one <text:s text:c="n"/>, a tab <text:tab/>.
QByteArray OdfParagraphText(const QString &line)
{
    // previousIsSpace starts true, so a space at the start of a line is encoded rather than
    // written literally. For example, "a  b" gives "a <text:s/>b": the first space follows a
    // letter and is kept as is, and the second is counted and flushed when "b" arrives.
    QString xml;
    bool previousIsSpace = true;
    qsizetype spaces = 0;
    const auto flushSpaces = [&] {
        if (spaces == 1)
            xml += u"<text:s/>"_s;
        else if (spaces > 1)
            xml += u"<text:s text:c=\"%1\"/>"_s.arg(spaces);
        // Runs on every flush so that a counted run is written only once.
        spaces = 0;
    };
    for (const QChar c : line) {
        if (c == u' ' && previousIsSpace) {
            ++spaces;
            continue;
        }
        flushSpaces();
        // A tab sets previousIsSpace to false, so a single space after a tab is written literally.
        if (c == u'\t')
            xml += u"<text:tab/>"_s;
        else if (c == u'<' || c == u'>' || c == u'&' || c == u'"')
            xml += QString(c).toHtmlEscaped();
        else
            xml += c;
        previousIsSpace = c == u' ';
    }
    // Spaces at the end of the line are still pending here and must be written out.
    flushSpaces();
    return xml.toUtf8();
}

QByteArray OdtFromPlainText(const QString &plain)
{
    QByteArray text;
    // A trailing newline leaves an empty last piece, which is dropped, so "a\n" gives one
    // paragraph. An empty text still gives one empty paragraph, and "\n" gives one as well.
    QStringList lines = plain.split(u'\n');
    if (lines.size() > 1 && lines.last().isEmpty())
        lines.removeLast();
    for (const QString &line : lines)
        text += "<text:p text:style-name=\"Standard\">" + OdfParagraphText(line) + "</text:p>";
    // Odt wraps the paragraphs as the body of a complete package.
    return Odt(text);
}

QByteArray P(const QByteArray &content)
{
    return "<text:p>" + content + "</text:p>";
}

} // namespace

void TestOdtText::plainTextComesBackUnchanged_data()
{
    AddPlainTextRows();
}

void TestOdtText::plainTextComesBackUnchanged()
{
    QFETCH(QString, plain);
    const TextFileContent fromDocument = DecodeOpenedBytes(OdtFromPlainText(plain));
    // The expected text is what opening the same plain text as a file gives. Whatever
    // normalisation DecodeTextFile applies therefore holds on both sides.
    QCOMPARE(fromDocument.text, DecodeTextFile(plain.toUtf8()).text);
}

void TestOdtText::body_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("text");

    // The empty <text:p/> gives an empty line.
    QTest::newRow("headings, paragraphs and empty paragraphs")
        << "<text:h text:outline-level=\"1\">Title</text:h>" + P("one") + "<text:p/>" + P("two")
        << u"Title\none\n\ntwo\n"_s;
    // text:c="3" stands for three spaces, and <text:s/> for one.
    QTest::newRow("tab, line break and counted spaces")
        << P("a<text:tab/>b<text:line-break/>c<text:s text:c=\"3\"/>d<text:s/>e")
        << u"a\tb\nc   d e\n"_s;
    // Newlines, tabs and indentation in element content collapse to one space. Leading ones are
    // dropped, so "\n    Two" starts with "Two". The run before </text:p> leaves one trailing
    // space, and "and  a" inside the span collapses too.
    QTest::newRow("white space of the XML layout collapses")
        << "\n  <text:p>\n    Two\n\t  words <text:span>and  a</text:span> span\n  </text:p>\n"_ba
        << u"Two words and a span \n"_s;
    // The text of spans, links and the page-number field is kept. Only the link's href attribute
    // goes unread.
    QTest::newRow("spans, links and fields are read through")
        << P("<text:span text:style-name=\"T1\">bold</text:span> "
             "<text:a xlink:href=\"https://example.org\" "
             "xmlns:xlink=\"http://www.w3.org/1999/xlink\">link</text:a> page "
             "<text:page-number>4</text:page-number>")
        << u"bold link page 4\n"_s;
    // The list label "2." in text:number is left out. Nested list items each get a line of their
    // own.
    QTest::newRow("lists and sections")
        << "<text:section text:name=\"S\"><text:list><text:list-item>" + P("first")
            + "</text:list-item>\n<text:list-item><text:number>2.</text:number>" + P("second")
            + "<text:list><text:list-item>" + P("nested")
            + "</text:list-item></text:list></text:list-item></text:list></text:section>"
        << u"first\nsecond\nnested\n"_s;
    // The deleted paragraph inside tracked-changes and the annotation, with its creator and
    // paragraph, are skipped. The change mark contributes nothing.
    QTest::newRow("annotations and tracked deletions left out")
        << "<text:tracked-changes><text:changed-region text:id=\"c1\"><text:deletion>"
           "<office:change-info><dc:creator>A</dc:creator></office:change-info>"
            + P("deleted words") + "</text:deletion></text:changed-region></text:tracked-changes>"
            + P("kept<text:change text:change-id=\"c1\"/> "
                "<office:annotation><dc:creator>B</dc:creator>"
                + P("a comment") + "</office:annotation>words")
        << u"kept words\n"_s;
    // The text box's paragraph is written first as its own line, before the paragraph holding the
    // frame. The frame's svg:title is left out.
    QTest::newRow("text box in a frame, its title left out")
        << P("Before <draw:frame draw:name=\"F\"><svg:title>caption title</svg:title>"
             "<draw:text-box>"
             + P("boxed") + "</draw:text-box></draw:frame>after")
        << u"boxed\nBefore after\n"_s;
    // A cell spanning two columns is followed by an extra tab, and the covered cell's "hidden" is
    // left out: "h1\th2\t". Inside one cell, paragraphs, the tab and the line break all become
    // spaces, and the nested table is flattened to "n1 n2". The empty last cell still adds its
    // tab.
    QTest::newRow("table: rows, cells, covered cells and a nested table")
        << "<table:table table:name=\"T\"><table:table-column table:number-columns-repeated=\"3\"/>"
           "<table:table-header-rows><table:table-row><table:table-cell>"
            + P("h1") + "</table:table-cell><table:table-cell table:number-columns-spanned=\"2\">"
            + P("h2") + "</table:table-cell><table:covered-table-cell>" + P("hidden")
            + "</table:covered-table-cell></table:table-row></table:table-header-rows>"
              "<table:table-row><table:table-cell>"
            + P("one") + P("two<text:tab/>x<text:line-break/>y")
            + "</table:table-cell><table:table-cell><table:table><table:table-row>"
              "<table:table-cell>"
            + P("n1") + "</table:table-cell><table:table-cell>" + P("n2")
            + "</table:table-cell></table:table-row></table:table></table:table-cell>"
              "<table:table-cell/></table:table-row></table:table>"
        << u"h1\th2\t\none two x y\tn1 n2\t\n"_s;
}

void TestOdtText::body()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, text);
    // OdtText takes the package bytes and an empty progress callback.
    QCOMPARE(OdtText(Odt(body), {}), text);
}

void TestOdtText::notesFollowTheBody()
{
    // Builds a text:note with its citation and body. The citations ("1", "i", "2") never appear in
    // the expected text.
    const auto note = [](const char *kind, const char *citation, const char *text) {
        return "<text:note text:note-class=\"" + QByteArray(kind) + "\"><text:note-citation>"
            + citation + "</text:note-citation><text:note-body>" + P(text)
            + "</text:note-body></text:note>";
    };
    const QByteArray body = P("Body" + note("footnote", "1", "First note.") + " text"
                              + note("endnote", "i", "An endnote."))
        + P("More" + note("footnote", "2", "Second note."));

    const QString text = DecodeOpenedBytes(Odt(body)).text;
    // Notes are left out of their paragraphs and come after the whole body, in the order they
    // appear, footnotes and endnotes alike.
    QCOMPARE(text, u"Body text\nMore\nFirst note.\nAn endnote.\nSecond note.\n"_s);
    QVERIFY(!text.contains(u"Running header") && !text.contains(u"Page footer"));
}

void TestOdtText::refuses_data()
{
    QTest::addColumn<QList<ZipEntry>>("entries");
    QTest::addColumn<QString>("reason");

    const QString damaged = u"the document is damaged"_s;
    // In OdtEntries' list, content.xml is at index 1, which the next row shortens.
    QList<ZipEntry> noContent = OdtEntries(P("x"));
    noContent.removeIf([](const ZipEntry &entry) { return entry.name == u"content.xml"; });
    QTest::newRow("no content") << noContent << damaged;
    QList<ZipEntry> cutShort = OdtEntries(P("x"));
    // Removing 30 bytes cuts off the closing tags, so content.xml is no longer well-formed XML.
    cutShort[1].data.chop(30);
    QTest::newRow("content cut short") << cutShort << damaged;

    // This manifest marks content.xml as encrypted, with encryption-data and an algorithm entry.
    const QByteArray encrypted
        = R"(<manifest:manifest xmlns:manifest="urn:oasis:names:tc:opendocument:xmlns:manifest:1.0">)"
          R"(<manifest:file-entry manifest:full-path="/" manifest:media-type="application/vnd.oasis.opendocument.text"/>)"
          R"(<manifest:file-entry manifest:full-path="content.xml" manifest:media-type="text/xml" manifest:size="1234">)"
          R"(<manifest:encryption-data manifest:checksum-type="SHA1/1K" manifest:checksum="AAAA">)"
          R"(<manifest:algorithm manifest:algorithm-name="Blowfish CFB" manifest:initialisation-vector="AAAA"/>)"
          R"(</manifest:encryption-data></manifest:file-entry></manifest:manifest>)";
    QList<ZipEntry> protectedDocument = OdtEntries(P("x"), encrypted);
    // content.xml is replaced by bytes that are not XML. The expected reason is still the password
    // one, not damage, so the manifest must be checked before the content is parsed.
    protectedDocument[1].data = "\x93\x1f\xe2 scrambled";
    QTest::newRow("protected by a password")
        << protectedDocument << u"the document is protected by a password"_s;
}

void TestOdtText::refuses()
{
    QFETCH(QList<ZipEntry>, entries);
    QFETCH(QString, reason);
    try {
        // The entries are packed with ZipBytes here; only DocumentError is caught, so any other
        // exception fails the row.
        OdtText(ZipBytes(entries), {});
        QFAIL("no error");
    } catch (const DocumentError &error) {
        QCOMPARE(error.reason(), reason);
    }
}

QTEST_GUILESS_MAIN(TestOdtText)
#include "tst_odt_text.moc"
