/*
 * Tests of the .docx reader: documents are built from WordprocessingML fragments by the small
 * Paragraph, Run, Cell and Table helpers, wrapped into packages by Docx, DocxEntries and ZipBytes,
 * then read through DecodeOpenedBytes or DocxText and compared with the expected lines. The
 * plain-text rows use the text-file reader as the reference, so a document saved from a text must
 * read exactly as that text file does. Damaged packages are expected to raise DocumentError with
 * one fixed reason. A progress callback can end reading early by returning false.
 */
#include "core/documents/opened_file.h"
#include "core/documents/readers.h"
#include "documents/document_packages.h"
#include "documents/plain_text_rows.h"

#include <QTest>

using namespace Qt::StringLiterals;

// The text of a .docx: paragraphs, tabs, breaks and tables as lines, notes after the body,
// deleted text, field codes, headers and footers left out.
class TestDocxText : public QObject
{
    Q_OBJECT

private slots:
    void plainTextComesBackUnchanged_data();
    void plainTextComesBackUnchanged();
    void body_data();
    void body();
    void notesFollowTheBody();
    void refusesDamaged_data();
    void refusesDamaged();
    void progressCanCancel();
};

namespace {

// toHtmlEscaped turns <, >, & and double quotes into entities, so rows like "markup characters"
// stay character data inside <w:t> and are not read as tags.
QByteArray Escaped(const QString &text)
{
    return text.toHtmlEscaped().toUtf8();
}

// A .docx as a word processor saves a plain text: a paragraph per line, a tab element per tab,
// and the text of each line cut into several runs (here in the middle of its words).
QByteArray DocxFromPlainText(const QString &plain)
{
    QByteArray body;
    // Splitting "a\nb\n" gives ["a", "b", ""]; the last empty entry is dropped because a final
    // line end closes a line rather than opening one, so that text gives two paragraphs. A text
    // with no final line end keeps its last line, and an empty text keeps one empty paragraph
    // because its list has a single entry.
    QStringList lines = plain.split(u'\n');
    if (lines.size() > 1 && lines.last().isEmpty())
        lines.removeLast();
    for (const QString &line : lines) {
        // Paragraph properties such as this spacing add no characters, since the expected text is
        // the plain one.
        body += "<w:p><w:pPr><w:spacing w:after=\"0\"/></w:pPr>";
        const QStringList pieces = line.split(u'\t');
        for (qsizetype i = 0; i < pieces.size(); ++i) {
            if (i > 0)
                body += "<w:r><w:tab/></w:r>";
            const QString &piece = pieces[i];
            // The piece is cut at half its length, so "quick" becomes the runs "qu" and "ick". An
            // empty half, such as the one between two adjacent tabs, gives no run at all.
            const qsizetype half = piece.size() / 2;
            for (const QString &run : {piece.left(half), piece.mid(half)}) {
                // xml:space="preserve" keeps the leading and trailing spaces of runs like "  two
                // leading".
                if (!run.isEmpty())
                    body += "<w:r><w:rPr><w:lang w:val=\"en-GB\"/></w:rPr>"
                            "<w:t xml:space=\"preserve\">"
                        + Escaped(run) + "</w:t></w:r>";
            }
        }
        body += "</w:p>";
    }
    return Docx(body);
}

QByteArray Paragraph(const QByteArray &runs)
{
    return "<w:p>" + runs + "</w:p>";
}

QByteArray Run(const QByteArray &text)
{
    return "<w:r><w:t>" + text + "</w:t></w:r>";
}

QByteArray Cell(const QByteArray &content)
{
    // The cell width is a property with no text.
    return "<w:tc><w:tcPr><w:tcW w:w=\"2000\" w:type=\"dxa\"/></w:tcPr>" + content + "</w:tc>";
}

// One w:tr per inner list and one w:tc per entry. Rows may differ in their number of cells, as in
// {{n1, n2}, {n3}}, and the grid declares a single column whatever the count.
QByteArray Table(const QList<QList<QByteArray>> &rows)
{
    QByteArray table = "<w:tbl><w:tblPr><w:tblW w:w=\"0\" w:type=\"auto\"/></w:tblPr>"
                       "<w:tblGrid><w:gridCol w:w=\"2000\"/></w:tblGrid>";
    for (const QList<QByteArray> &row : rows) {
        table += "<w:tr>";
        for (const QByteArray &cell : row)
            table += Cell(cell);
        table += "</w:tr>";
    }
    return table + "</w:tbl>";
}

} // namespace

void TestDocxText::plainTextComesBackUnchanged_data()
{
    AddPlainTextRows();
}

void TestDocxText::plainTextComesBackUnchanged()
{
    QFETCH(QString, plain);
    // The text must equal what the text-file reader gives for the same UTF-8 bytes, so line ends,
    // tabs and spaces survive the split into paragraphs and runs.
    const TextFileContent fromDocument = DecodeOpenedBytes(DocxFromPlainText(plain));
    QCOMPARE(fromDocument.text, DecodeTextFile(plain.toUtf8()).text);
}

void TestDocxText::body_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("text");

    // "<w:p/>" and an empty Paragraph each give an empty line, which makes two blank lines between
    // "one" and "two".
    QTest::newRow("empty paragraphs are empty lines") << Paragraph(Run("one")) + "<w:p/>"
            + Paragraph("") + Paragraph(Run("two")) << u"one\n\n\ntwo\n"_s;
    // Plain breaks, page breaks and carriage returns all end a line.
    QTest::newRow("tab, break and carriage return")
        << Paragraph("<w:r><w:t>a</w:t><w:tab/><w:t>b</w:t><w:br/><w:t>c</w:t>"
                     "<w:br w:type=\"page\"/><w:t>d</w:t><w:cr/><w:t>e</w:t></w:r>")
        << u"a\tb\nc\nd\ne\n"_s;
    QTest::newRow("tab stops are no tabs") << Paragraph(
        "<w:pPr><w:tabs><w:tab w:val=\"left\" w:pos=\"720\"/></w:tabs></w:pPr>" + Run("x"))
                                           << u"x\n"_s;
    // A no-break hyphen gives "-" and a soft hyphen gives nothing, so "co" and "operate" join into
    // "cooperate".
    QTest::newRow("hyphens") << Paragraph(
        "<w:r><w:t>well</w:t><w:noBreakHyphen/><w:t>known co</w:t><w:softHyphen/>"
        "<w:t>operate</w:t></w:r>")
                             << u"well-known cooperate\n"_s;
    QTest::newRow("tracked changes: insertions kept, deletions and moves away left out")
        << Paragraph("<w:ins w:id=\"1\">" + Run("new ")
                     + "</w:ins><w:del w:id=\"2\"><w:r>"
                       "<w:delText>old </w:delText></w:r></w:del><w:moveFrom w:id=\"3\">"
                     + Run("moved ") + "</w:moveFrom>" + Run("text"))
        << u"new text\n"_s;
    // The instruction between begin and separate is dropped and the result "7" is kept; fldSimple
    // contributes only its child run " of 9".
    QTest::newRow("a field gives its result, not its code")
        << Paragraph(Run("Page ")
                     + "<w:r><w:fldChar w:fldCharType=\"begin\"/></w:r>"
                       "<w:r><w:instrText xml:space=\"preserve\"> PAGE </w:instrText></w:r>"
                       "<w:r><w:fldChar w:fldCharType=\"separate\"/></w:r>"
                     + Run("7") + "<w:r><w:fldChar w:fldCharType=\"end\"/></w:r>"
                     + "<w:fldSimple w:instr=\" NUMPAGES \">" + Run(" of 9") + "</w:fldSimple>")
        << u"Page 7 of 9\n"_s;
    QTest::newRow("hyperlinks and content controls are read through")
        << "<w:sdt><w:sdtPr><w:alias w:val=\"Title\"/></w:sdtPr><w:sdtContent>"
            + Paragraph("<w:hyperlink r:id=\"rId9\" xmlns:r=\"urn:r\">" + Run("link")
                        + "</w:hyperlink>")
            + "</w:sdtContent></w:sdt>"
        << u"link\n"_s;
    // The box's paragraph comes out as a line of its own before the paragraph that holds it, and
    // the Fallback copy gives nothing.
    QTest::newRow("a text box once, not its fallback copy")
        << Paragraph(Run("Before ")
                     + "<w:r><mc:AlternateContent><mc:Choice Requires=\"wps\"><w:drawing>"
                       "<wps:txbx><w:txbxContent>"
                     + Paragraph(Run("boxed"))
                     + "</w:txbxContent></wps:txbx></w:drawing></mc:Choice><mc:Fallback><w:pict>"
                       "<v:textbox><w:txbxContent>"
                     + Paragraph(Run("boxed"))
                     + "</w:txbxContent></v:textbox></w:pict></mc:Fallback></mc:AlternateContent>"
                       "</w:r>"
                     + Run("after"))
        << u"boxed\nBefore after\n"_s;
    // The empty first cell of the second row leaves a leading tab, "\tb2".
    QTest::newRow("table: a row a line, cells by tabs") << Paragraph(Run("Above"))
            + Table({{Paragraph(Run("a1")), Paragraph(Run("b1"))},
                     {Paragraph(""), Paragraph(Run("b2"))}})
            + Paragraph(Run("Below")) << u"Above\na1\tb1\n\tb2\nBelow\n"_s;
    QTest::newRow("table: paragraphs, tabs and breaks in a cell become spaces")
        << Table({{Paragraph(Run("one")) + Paragraph(Run("two")),
                   Paragraph("<w:r><w:t>x</w:t><w:tab/><w:t>y</w:t><w:br/><w:t>z</w:t></w:r>")}})
        << u"one two\tx y z\n"_s;
    // The inner table's rows join the outer cell with spaces, "n1 n2 n3", and the empty paragraph
    // after it adds no space.
    QTest::newRow("table: a nested table stays in its cell")
        << Table({{Paragraph(Run("outer")),
                   Table({{Paragraph(Run("n1")), Paragraph(Run("n2"))}, {Paragraph(Run("n3"))}})
                       + Paragraph("")},
                  {Paragraph(Run("last"))}})
        << u"outer\tn1 n2 n3\nlast\n"_s;

    // Beyond the nesting the reader keeps apart, the text is the same.
    QByteArray nested;
    QString nestedText;
    // The tables are built from level 30 outward, each placed in the b cell of the level above.
    // The text grows as "a30 b30", then "a29 b29 a30 b30", and so on; only level 1 gets a tab,
    // giving "a1\tb1 a2 b2 … a30 b30".
    for (int level = 30; level >= 1; --level) {
        const QByteArray a = "a" + QByteArray::number(level);
        const QByteArray b = "b" + QByteArray::number(level);
        nested = Table({{Paragraph(Run(a)), Paragraph(Run(b)) + nested}});
        nestedText = level == 1
            ? u"a1\tb1 "_s + nestedText
            : u"a%1 b%1"_s.arg(level) + (nestedText.isEmpty() ? u""_s : u" "_s) + nestedText;
    }
    // The trailing empty paragraph gives the second line end.
    QTest::newRow("table: thirty tables, one in the other")
        << nested + Paragraph("") << nestedText + u"\n\n"_s;
}

void TestDocxText::body()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, text);
    // An empty callback means no progress reports.
    QCOMPARE(DocxText(Docx(body), {}), text);
}

void TestDocxText::notesFollowTheBody()
{
    // Both separator notes, ids -1 and 0, must give nothing, not even "cont".
    const QByteArray separators
        = R"(<w:footnote w:type="separator" w:id="-1"><w:p><w:r><w:separator/></w:r></w:p></w:footnote>)"
          R"(<w:footnote w:type="continuationSeparator" w:id="0"><w:p><w:r><w:t>cont</w:t></w:r></w:p></w:footnote>)";
    const QByteArray footnotes = separators
        + R"(<w:footnote w:id="1"><w:p><w:r><w:footnoteRef/></w:r><w:r><w:t xml:space="preserve"> First note.</w:t></w:r></w:p></w:footnote>)"
          R"(<w:footnote w:id="2"><w:p><w:r><w:t>Second note.</w:t></w:r></w:p></w:footnote>)";
    // Replacing "footnote" with "endnote" turns footnote tags and references into endnote ones.
    // Replacing "note." then changes only the two note texts, giving "First endnote." and "Second
    // endnote.".
    QByteArray endnotes = footnotes;
    endnotes.replace("footnote", "endnote").replace("note.", "endnote.");
    const QByteArray body
        = Paragraph(Run("Body") + R"(<w:r><w:footnoteReference w:id="1"/></w:r>)" + Run(" text")
                    + R"(<w:r><w:endnoteReference w:id="1"/></w:r>)")
        + Paragraph(Run("More") + R"(<w:r><w:footnoteReference w:id="2"/></w:r>)");

    const QString text = DecodeOpenedBytes(Docx(body, footnotes, endnotes)).text;
    // Notes follow all body paragraphs, footnotes before endnotes and each in id order.
    // footnoteRef gives no mark, so " First note." keeps its leading space.
    QCOMPARE(text,
             u"Body text\nMore\n First note.\nSecond note.\n First endnote.\nSecond endnote.\n"_s);
    QVERIFY(!text.contains(u"Running header") && !text.contains(u"Page footer"));
}

void TestDocxText::refusesDamaged_data()
{
    QTest::addColumn<QList<ZipEntry>>("entries");

    QList<ZipEntry> entries = DocxEntries(Paragraph(Run("x")));
    // Both lambdas copy entries, so each row starts from the intact package and damages only one
    // part.
    const auto without = [&](const QString &name) {
        QList<ZipEntry> rest = entries;
        rest.removeIf([&](const ZipEntry &entry) { return entry.name == name; });
        return rest;
    };
    const auto replaced = [&](const QString &name, const QByteArray &data) {
        QList<ZipEntry> changed = entries;
        for (ZipEntry &entry : changed)
            if (entry.name == name)
                entry.data = data;
        return changed;
    };
    QTest::newRow("no package relationships") << without(u"_rels/.rels"_s);
    QTest::newRow("no main part") << without(u"word/document.xml"_s);
    // The XML ends inside open elements, so it is not well formed.
    QTest::newRow("main part cut short")
        << replaced(u"word/document.xml"_s,
                    "<w:document " + QByteArray(wordNamespaces) + "><w:body><w:p><w:r><w:t>x");
    QTest::newRow("main part not XML") << replaced(u"word/document.xml"_s, "\x01\x02 binary");
    QTest::newRow("relationships not XML") << replaced(u"_rels/.rels"_s, "<Relationships><");
}

void TestDocxText::refusesDamaged()
{
    QFETCH(QList<ZipEntry>, entries);
    try {
        DocxText(ZipBytes(entries), {});
        QFAIL("no error");
    } catch (const DocumentError &error) {
        QCOMPARE(error.reason(), u"the document is damaged"_s);
    }
}

void TestDocxText::progressCanCancel()
{
    const QByteArray docx = Docx(Paragraph(Run("x")), Paragraph(Run("note")), {});
    QList<std::pair<qint64, qint64>> calls;
    // Returning true lets the reading run to its end.
    DocxText(docx, [&](qint64 done, qint64 total) {
        calls.append({done, total});
        return true;
    });
    // Two units of work: one report before the first and one after each.
    const QList<std::pair<qint64, qint64>> parts{{0, 2}, {1, 2}, {2, 2}};
    QCOMPARE(calls, parts);
    // The callback returns false once done reaches 1, so reading stops with OpenCancelled and no
    // text is returned.
    QVERIFY_THROWS_EXCEPTION(OpenCancelled,
                             DocxText(docx, [](qint64 done, qint64) { return done < 1; }));
}

// These tests read bytes only, so no QGuiApplication is created.
QTEST_GUILESS_MAIN(TestDocxText)
#include "tst_docx_text.moc"
