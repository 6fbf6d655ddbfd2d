#include "core/common/command_error.h"
#include "core/documents/document_kind.h"
#include "core/documents/opened_file.h"
#include "documents/document_packages.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(DocumentKind)

namespace {

// A flat OpenDocument text, as a word processor writes one: metadata, styles with a header,
// then the body.
QByteArray FlatOdt(const QByteArray &text)
{
    return R"(<?xml version="1.0" encoding="UTF-8"?>)"
           "\n<office:document "_ba
        + odfNamespaces + R"( office:mimetype="application/vnd.oasis.opendocument.text">)"
        + "<office:meta><dc:title>Metadata title</dc:title></office:meta>"
          "<office:master-styles><style:master-page style:name=\"Standard\"><style:header>"
          "<text:p>Running header</text:p></style:header></style:master-page>"
          "</office:master-styles><office:body><office:text>"
        + text + "</office:text></office:body></office:document>";
}

} // namespace

// What kind of file a file is, by its content and its name together.
class TestDocumentKind : public QObject
{
    Q_OBJECT

private slots:
    void kind_data();
    void kind();
    void emptyFileNamedAsDocument_data();
    void emptyFileNamedAsDocument();
    void flatOdtReadsAsOdt();
    void flatOdtDeclaringEntitiesIsDamaged();
};

void TestDocumentKind::kind_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("name");
    QTest::addColumn<DocumentKind>("kind");

    const QByteArray page = "<!DOCTYPE html><html><body><p>Hello</p></body></html>"_ba;
    const QByteArray fragment = "<p>Hello <b>world</b></p>"_ba;
    // Each was a text file: its tag names counted as words.
    QTest::newRow("fragment named .html") << fragment << u"a.html"_s << DocumentKind::Html;
    QTest::newRow("table after a comment, .HTM")
        << "<!-- index -->\n<TABLE><TR><TD>x</TD></TR></TABLE>"_ba << u"/tmp/Index.HTM"_s
        << DocumentKind::Html;
    QTest::newRow("head only, .xhtml")
        << "\xEF\xBB\xBF<head><meta charset=\"utf-8\"/></head>\n<body>text</body>"_ba
        << u"a.xhtml"_s << DocumentKind::Html;
    QTest::newRow("fragment with only an end tag")
        << "text</p>"_ba << u"a.htm"_s << DocumentKind::Html;
    QTest::newRow("flat OpenDocument named .fodt")
        << FlatOdt("") << u"a.fodt"_s << DocumentKind::FlatOdt;
    QTest::newRow("flat OpenDocument without a name")
        << FlatOdt("") << QString() << DocumentKind::FlatOdt;
    QTest::newRow("page starting with <head>, no extension")
        << "<head><title>t</title></head><p>x"_ba << u"index"_s << DocumentKind::Html;
    // Was read as HTML.
    QTest::newRow("page named .txt") << page << u"page.txt"_s << DocumentKind::PlainText;
    QTest::newRow("page named .md") << page << u"page.md"_s << DocumentKind::PlainText;
    QTest::newRow("flat OpenDocument named .txt")
        << FlatOdt("") << u"a.txt"_s << DocumentKind::PlainText;

    // As before.
    QTest::newRow("page without a name") << page << QString() << DocumentKind::Html;
    QTest::newRow("page named .xml") << page << u"page.xml"_s << DocumentKind::Html;
    QTest::newRow("page without an extension") << page << u"page"_s << DocumentKind::Html;
    QTest::newRow("fragment without a name") << fragment << QString() << DocumentKind::PlainText;
    QTest::newRow("fragment without an extension")
        << fragment << u"notes"_s << DocumentKind::PlainText;
    QTest::newRow("no markup, named .html")
        << "a < b and c > d\n"_ba << u"a.html"_s << DocumentKind::PlainText;
    QTest::newRow("other XML without a name")
        << "<?xml version=\"1.0\"?><svg xmlns=\"http://www.w3.org/2000/svg\"/>"_ba << QString()
        << DocumentKind::PlainText;
    QTest::newRow("flat spreadsheet without a name")
        << FlatOdt("").replace("opendocument.text\"", "opendocument.spreadsheet\"") << QString()
        << DocumentKind::PlainText;
    QTest::newRow("PDF named .txt") << "%PDF-1.7\n"_ba << u"a.txt"_s << DocumentKind::Pdf;
    QTest::newRow("docx named .html") << Docx({}) << u"a.html"_s << DocumentKind::Docx;
    QTest::newRow("text named .docx") << "words\n"_ba << u"a.docx"_s << DocumentKind::PlainText;
    QTest::newRow("empty text file") << QByteArray() << u"a.txt"_s << DocumentKind::PlainText;
    QTest::newRow("empty without a name") << QByteArray() << QString() << DocumentKind::PlainText;
}

void TestDocumentKind::kind()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, name);
    QFETCH(DocumentKind, kind);
    QCOMPARE(DetectDocumentKind(bytes, name), kind);
    // quenby-cli decides from the first bytes whether to read a file whole.
    QCOMPARE(IsDocumentStart(bytes.first(std::min(bytes.size(), DocumentSniffBytes)), name),
             kind != DocumentKind::PlainText);
}

void TestDocumentKind::emptyFileNamedAsDocument_data()
{
    QTest::addColumn<QString>("name");
    // Each gave an empty text, where a truncated one is damaged.
    for (const QString &name : {u"a.docx"_s, u"a.odt"_s, u"a.fodt"_s, u"a.epub"_s, u"a.pdf"_s,
                                u"a.html"_s, u"a.htm"_s, u"a.xhtml"_s})
        QTest::newRow(qPrintable(name)) << name;
}

// A zero-byte file named as a document is refused as a damaged one is; in the window that is
// the general error box, in quenby-cli exit status 2.
void TestDocumentKind::emptyFileNamedAsDocument()
{
    QFETCH(QString, name);
    QTemporaryDir folder;
    const QString path = folder.filePath(name);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    try {
        ReadOpenedFile(path);
        QFAIL("the file opened");
    } catch (const CommandError &error) {
        QCOMPARE(error.text(), u"Unable to open file \"%1\": the document is empty"_s.arg(path));
    }
    QVERIFY(IsDocumentStart({}, name));
}

// The same XML in one file: its body reads as the .odt's content.xml reads; the metadata and
// the header of its styles are left out.
void TestDocumentKind::flatOdtReadsAsOdt()
{
    const QByteArray body
        = "<text:h>Title</text:h><text:p>One  <text:s text:c=\"2\"/>two<text:tab/>three</text:p>"
          "<table:table><table:table-row><table:table-cell><text:p>a</text:p></table:table-cell>"
          "<table:table-cell><text:p>b</text:p></table:table-cell></table:table-row>"
          "</table:table><text:p>Note<text:note><text:note-citation>1</text:note-citation>"
          "<text:note-body><text:p>aside</text:p></text:note-body></text:note></text:p>";
    const QString text = DecodeOpenedBytes(FlatOdt(body), {}, u"a.fodt").text;
    QCOMPARE(text, u"Title\nOne   two\tthree\na\tb\nNote\naside\n"_s);
    QCOMPARE(text, DecodeOpenedBytes(Odt(body)).text);
    QCOMPARE(DecodeOpenedBytes(FlatOdt(body)).text, text);
    QCOMPARE(DecodeOpenedBytes(FlatOdt(body), {}, u"a.txt").text,
             QString::fromUtf8(FlatOdt(body) + '\n'));
}

// A flat file is XML read whole: as a package's parts, it may not declare entities, whose
// expansion would make a small file gigabytes of text.
void TestDocumentKind::flatOdtDeclaringEntitiesIsDamaged()
{
    QByteArray bytes = FlatOdt("<text:p>&e;&e;&e;</text:p>");
    bytes.insert(bytes.indexOf('\n') + 1,
                 "<!DOCTYPE office:document [<!ENTITY e \"" + QByteArray(4000, 'x') + "\">]>\n");
    QCOMPARE(DetectDocumentKind(bytes, u"a.fodt"), DocumentKind::FlatOdt);
    try {
        DecodeOpenedBytes(bytes, {}, u"a.fodt");
        QFAIL("read");
    } catch (const DocumentError &error) {
        QCOMPARE(error.reason(), u"the document is damaged"_s);
    }
}

QTEST_GUILESS_MAIN(TestDocumentKind)
#include "tst_document_kind.moc"
