#include "core/common/command_error.h"
#include "core/documents/document_kind.h"
#include "core/documents/opened_file.h"
#include "documents/document_words.h"
#include "documents/pdf_fixtures.h"
#include "documents/raw_pdf.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

QByteArray Fixture(const QString &name)
{
    QFile file(QStringLiteral(QUENBY_TEST_DATA "/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A book's worth of text: paragraphs long enough to wrap, several pages in all.
QString BookText()
{
    const QStringList paragraphs = {
        u"It was a bright cold day in April, and the clocks were striking thirteen."_s,
        u"Ελληνικά γράμματα, русские буквы and Latin ones: café, naïve, Straße, œuvre."_s,
        u"Numbers 1, 22 and 333 stay words; so do o'clock, «quoted» and (bracketed) ones."_s,
        u"The quick brown fox jumps over the lazy dog while the cat watches from the wall."_s,
    };
    QString text;
    for (int i = 0; i < 40; ++i)
        text += paragraphs[i % paragraphs.size()] + u' ' + paragraphs[(i + 1) % paragraphs.size()]
            + u"\n\n"_s;
    return text;
}

// Whether Poppler's library is loaded into this process.
bool PopplerLoaded()
{
    QFile maps(u"/proc/self/maps"_s);
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/libpoppler");
}

} // namespace

// PDF files: their text in reading order, page after page, and the reasons one cannot be read.
class TestPdfText : public QObject
{
    Q_OBJECT

private slots:
    void readerLoadsWithTheFirstPdf();
    void bookKeepsWordsAndCounts();
    void pagesInOrderLineByLine();
    void splitWordsFollowTheDocument();
    void ligaturesAreLetters();
    void unreadable_data();
    void unreadable();
    void ownerPasswordAloneOpens();
    void progressPerPageAndCancel();
    void namedFilesAreNotOpened();
};

// The PDF reader is a module that the programs load when they first need it, so that Poppler's
// many libraries do not slow every start. The first test, before any PDF is read.
void TestPdfText::readerLoadsWithTheFirstPdf()
{
    QVERIFY2(!PopplerLoaded(), "Poppler is loaded at start");
    QCOMPARE(DecodeOpenedBytes(PagesPdf({{u"One page"_s}})).text, u"One page\n"_s);
    QVERIFY(PopplerLoaded());
}

// A book written from a plain text gives the same words, in the same order, with the same counts,
// whichever lines the layout wrapped.
void TestPdfText::bookKeepsWordsAndCounts()
{
    const QString source = BookText();
    const QByteArray pdf = BookPdf(source);
    QCOMPARE(DetectDocumentKind(pdf), DocumentKind::Pdf);
    qint64 pages = 0;
    const QString text = DecodeOpenedBytes(pdf, [&](qint64, qint64 total) {
                             pages = total;
                             return true;
                         }).text;
    QVERIFY2(pages >= 3, "the book fills several pages");
    QCOMPARE(WordsOf(text), WordsOf(source));
    QCOMPARE(SpaceSeparatedWordCount(text), SpaceSeparatedWordCount(source));
}

void TestPdfText::pagesInOrderLineByLine()
{
    const QByteArray pdf = PagesPdf({{u"First page, first line"_s, u"First page, second line"_s},
                                     {u"Second page"_s},
                                     {u"Third page"_s, u"last line"_s}});
    QCOMPARE(DecodeOpenedBytes(pdf).text,
             u"First page, first line\nFirst page, second line\nSecond page\nThird page\n"
             "last line\n"_s);
}

// A word split by a hyphen at a line end keeps its hyphen where the document writes it so, and is
// joined where it writes it joined or nowhere else. Each was joined: "usercontributed".
void TestPdfText::splitWordsFollowTheDocument()
{
    const QByteArray pdf = PagesPdf(
        {{u"Some user-"_s, u"contributed code is top-"_s, u"level, on pages 10-"_s,
          u"20; its hyphen-"_s, u"ation differs. A user-contributed"_s, u"patch is toplevel."_s}});
    QCOMPARE(DecodeOpenedBytes(pdf).text,
             u"Some user-contributed code is toplevel, on pages 10-20; its hyphenation differs. "
             "A user-contributed\npatch is toplevel.\n"_s);
}

// DejaVu Sans sets "fi" and "fl" as ligatures, which the text layer maps to U+FB01 and U+FB02.
// They were rows of their own beside the same words spelled out.
void TestPdfText::ligaturesAreLetters()
{
    const QString text
        = DecodeOpenedBytes(PagesPdf({{u"\uFB01rst first \uFB02ow flow"_s}}, u"DejaVu Sans"_s))
              .text;
    QCOMPARE(text, u"first first flow flow\n"_s);
}

void TestPdfText::unreadable_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");

    QTest::newRow("user password")
        << Fixture(u"locked.pdf"_s) << u"the PDF is protected by a password"_s;
    QTest::newRow("image only") << ImagePdf() << u"the PDF has no text layer (a scanned image?)"_s;
    QTest::newRow("blank page") << PagesPdf({{u"  "_s}})
                                << u"the PDF has no text layer (a scanned image?)"_s;
    QTest::newRow("header and nothing else") << "%PDF-1.7\n"_ba << u"the document is damaged"_s;
    QTest::newRow("garbage after the header")
        << "%PDF-1.4\n1 0 obj << /Type /Catalog /Pages 9 0 R >> endobj\n\x01\x02\xFF trailer"_ba
        << u"the document is damaged"_s;
}

// Open gives «Unable to open file "path": reason» for each.
void TestPdfText::unreadable()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    QVERIFY(!bytes.isEmpty());
    QTemporaryDir folder;
    const QString path = folder.filePath(u"doc.pdf"_s);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    file.close();
    try {
        ReadOpenedFile(path);
        QFAIL("the file opened");
    } catch (const CommandError &error) {
        QCOMPARE(error.text(), u"Unable to open file \"%1\": %2"_s.arg(path, reason));
    }
}

// Encrypted with an owner password alone, a PDF needs none to be read.
void TestPdfText::ownerPasswordAloneOpens()
{
    QCOMPARE(DecodeOpenedBytes(Fixture(u"owner_password.pdf"_s)).text,
             u"Encrypted words, readable without a password\n"_s);
}

void TestPdfText::progressPerPageAndCancel()
{
    const QByteArray pdf = PagesPdf({{u"one"_s}, {u"two"_s}, {u"three"_s}});
    QList<std::pair<qint64, qint64>> calls;
    DecodeOpenedBytes(pdf, [&](qint64 done, qint64 total) {
        calls.append({done, total});
        return true;
    });
    QCOMPARE(calls, (QList<std::pair<qint64, qint64>>{{1, 3}, {2, 3}, {3, 3}}));

    calls.clear();
    QVERIFY_THROWS_EXCEPTION(OpenCancelled, DecodeOpenedBytes(pdf, [&](qint64 done, qint64 total) {
                                 calls.append({done, total});
                                 return done < 2;
                             }));
    QCOMPARE(calls.size(), 2);
}

// Poppler looks a CMap up by joining its name to its data folder. A document that names a file
// outside it (here one that maps the codes to the characters "AB") gets the rest of its text
// read, never that file.
void TestPdfText::namedFilesAreNotOpened()
{
    if (!QFileInfo::exists(u"/usr/share/poppler/cMap/Adobe-Japan1"_s))
        QSKIP("Poppler's CMaps (poppler-data) are not installed: no CMap is looked up by name");
    QTemporaryDir folder;
    const QString cMapPath = folder.filePath(u"hostile"_s);
    QFile cMap(cMapPath);
    QVERIFY(cMap.open(QIODevice::WriteOnly));
    cMap.write("/CIDInit /ProcSet findresource begin 12 dict begin begincmap\n"
               "/CMapName /Hostile def\n"
               "1 begincodespacerange <0000> <FFFF> endcodespacerange\n"
               "1 begincidrange <0041> <0042> 34 endcidrange\n" // CIDs 34, 35: "AB"
               "endcmap CMapName currentdict /CMap defineresource pop end end\n");
    cMap.close();
    // From /usr/share/poppler/cMap/Adobe-Japan1 up to the root, and down to the file.
    const QByteArray climbing
        = QByteArray("..#2F").repeated(8) + QFile::encodeName(cMapPath).mid(1).replace("/", "#2F");
    const QByteArray pdf = NamedCMapPdf(climbing);
    QVERIFY2(DecodeOpenedBytes(pdf).text.contains(u"AB"),
             "read where nothing stops it, Poppler opens the file the document names");

    const QString path = folder.filePath(u"named.pdf"_s);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(pdf) == pdf.size());
    file.close();
    QCOMPARE(ReadOpenedFile(path).text, u"Readable text\n"_s);
    // A name that is a path is not looked up either.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(NamedCMapPdf(QFile::encodeName(cMapPath).replace("/", "#2F")));
    file.close();
    QCOMPARE(ReadOpenedFile(path).text, u"Readable text\n"_s);
}

QTEST_MAIN(TestPdfText)
#include "tst_pdf_text.moc"
