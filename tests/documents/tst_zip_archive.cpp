#include "core/common/command_error.h"
#include "core/documents/document_kind.h"
#include "core/documents/document_text.h"
#include "core/documents/opened_file.h"
#include "core/documents/zip_archive.h"
#include "documents/document_packages.h"
#include "support/file_bytes.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// ZIP containers: reading entries within the limits, damaged containers, references between
// parts, and which document a container holds.
class TestZipArchive : public QObject
{
    Q_OBJECT

private slots:
    void readsEntries();
    void refusesDamagedContainers_data();
    void refusesDamagedContainers();
    void refusesZipBomb();
    void packagePath_data();
    void packagePath();
    void detectsDocumentKind_data();
    void detectsDocumentKind();
    void refusesOtherContainers_data();
    void refusesOtherContainers();
};

namespace {

// The reason DocumentError gives for what the function throws, or "" when it throws nothing.
template<typename Function> QString Reason(Function function)
{
    try {
        function();
    } catch (const DocumentError &error) {
        return error.reason();
    }
    return {};
}

const QString damaged = u"the document is damaged"_s;

} // namespace

void TestZipArchive::readsEntries()
{
    const QByteArray big = QByteArray("a line of text\n").repeated(20000);
    const QByteArray bytes = ZipBytes(
        {{u"stored.txt"_s, "as is", false}, {u"Folder/Deflated.xml"_s, big}, {u"empty"_s, ""}});
    ZipArchive archive(bytes);
    QVERIFY(archive.contains(u"stored.txt"));
    QVERIFY(archive.contains(u"folder/deflated.XML"));
    QVERIFY(!archive.contains(u"Folder"));
    QCOMPARE(archive.read(u"stored.txt"), "as is"_ba);
    QCOMPARE(archive.read(u"Folder/Deflated.xml"), big);
    QCOMPARE(archive.read(u"empty"), ""_ba);
    QCOMPARE(Reason([&] { archive.read(u"missing.xml"); }), damaged);
}

void TestZipArchive::refusesDamagedContainers_data()
{
    QTest::addColumn<QByteArray>("bytes");

    const QByteArray stored = ZipBytes({{u"mimetype"_s, "application/epub+zip", false}});
    QTest::newRow("local header only") << "PK\x03\x04 and nothing of a ZIP"_ba;
    QTest::newRow("cut short") << stored.left(stored.size() - 10);
    QByteArray badCrc = stored;
    badCrc[badCrc.indexOf("epub")] = 'E';
    QTest::newRow("bad CRC") << badCrc;
    QByteArray badData = ZipBytes({{u"mimetype"_s, QByteArray(5000, 'x')}});
    badData[40] = char(badData[40] ^ 0x55);
    QTest::newRow("deflated data damaged") << badData;
}

void TestZipArchive::refusesDamagedContainers()
{
    QFETCH(QByteArray, bytes);
    QCOMPARE(Reason([&] { ZipArchive(bytes).read(u"mimetype"); }), damaged);
    // The same through "Open": the container's kind cannot be found either.
    QCOMPARE(Reason([&] { DecodeOpenedBytes(bytes); }), damaged);
}

void TestZipArchive::refusesZipBomb()
{
    // An OpenDocument container whose mimetype entry decompresses to one byte over the limit of
    // a part, from about half a megabyte. (A bomb in an XML part stops sooner: its zeros are
    // no XML.)
    const QByteArray bomb = ZipBytes({}, u"mimetype"_s, DocumentLimits::maxPartBytes + 1);
    QCOMPARE_LT(bomb.size(), 4 << 20);

    QTemporaryDir folder;
    const QString path = folder.filePath(u"bomb.odt"_s);
    QVERIFY(WriteFileBytes(path, bomb));
    try {
        ReadOpenedFile(path);
        QFAIL("no error");
    } catch (const CommandError &error) {
        QCOMPARE(error.text(),
                 u"Unable to open file \"%1\": the document is too large to open"_s.arg(path));
    }
}

void TestZipArchive::packagePath_data()
{
    QTest::addColumn<QString>("fromPart");
    QTest::addColumn<QString>("href");
    QTest::addColumn<QString>("path");

    QTest::newRow("from the root") << u""_s << u"word/document.xml"_s << u"word/document.xml"_s;
    QTest::newRow("same folder") << u"word/document.xml"_s << u"footnotes.xml"_s
                                 << u"word/footnotes.xml"_s;
    QTest::newRow("absolute") << u"word/document.xml"_s << u"/customXml/item1.xml"_s
                              << u"customXml/item1.xml"_s;
    QTest::newRow("up a folder") << u"OEBPS/content.opf"_s << u"../Text/ch%201.xhtml"_s
                                 << u"Text/ch 1.xhtml"_s;
    QTest::newRow("fragment dropped")
        << u"OEBPS/content.opf"_s << u"text/a.xhtml#start"_s << u"OEBPS/text/a.xhtml"_s;
    QTest::newRow("no further up than the root")
        << u"a/b.opf"_s << u"../../../c.xhtml"_s << u"c.xhtml"_s;
    QTest::newRow("non-ASCII") << u"OEBPS/content.opf"_s << u"%C3%A9t%C3%A9.xhtml"_s
                               << u"OEBPS/été.xhtml"_s;
    QTest::newRow("web address") << u"word/document.xml"_s << u"https://example.org/a.xml"_s
                                 << u""_s;
}

void TestZipArchive::packagePath()
{
    QFETCH(QString, fromPart);
    QFETCH(QString, href);
    QFETCH(QString, path);
    QCOMPARE(PackagePath(fromPart, href), path);
}

void TestZipArchive::detectsDocumentKind_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<DocumentKind>("kind");

    const auto mimetype = [](const QByteArray &type) {
        return ZipBytes({{u"mimetype"_s, type, false}, {u"content.xml"_s, "<x/>"}});
    };
    QTest::newRow("OpenDocument text")
        << mimetype("application/vnd.oasis.opendocument.text") << DocumentKind::Odt;
    QTest::newRow("OpenDocument text template")
        << mimetype("application/vnd.oasis.opendocument.text-template") << DocumentKind::Odt;
    QTest::newRow("EPUB") << mimetype("application/epub+zip") << DocumentKind::Epub;
    QTest::newRow("EPUB, mimetype with a line end")
        << mimetype("application/epub+zip\r\n") << DocumentKind::Epub;

    QList<ZipEntry> noMimetype = OdtEntries("<text:p>x</text:p>");
    noMimetype.removeFirst();
    QTest::newRow("OpenDocument text without mimetype, by its manifest")
        << ZipBytes(noMimetype) << DocumentKind::Odt;
    QTest::newRow("EPUB without mimetype, by its container")
        << ZipBytes({{u"META-INF/container.xml"_s, "<container/>"}}) << DocumentKind::Epub;

    const QByteArray documentType
        = "application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml";
    for (const QByteArray &type :
         {documentType, "application/vnd.ms-word.document.macroEnabled.main+xml"_ba,
          "application/vnd.openxmlformats-officedocument.wordprocessingml.template.main+xml"_ba,
          "application/vnd.ms-word.template.macroEnabledTemplate.main+xml"_ba}) {
        QList<ZipEntry> entries = DocxEntries("<w:p/>");
        entries[0].data.replace(documentType, type);
        QTest::newRow(type.constData()) << ZipBytes(entries) << DocumentKind::Docx;
    }
}

void TestZipArchive::detectsDocumentKind()
{
    QFETCH(QByteArray, bytes);
    QFETCH(DocumentKind, kind);
    QCOMPARE(DetectDocumentKind(bytes), kind);
}

void TestZipArchive::refusesOtherContainers_data()
{
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("files in a ZIP") << ZipBytes({{u"readme.txt"_s, "hello"}});
    QTest::newRow("OpenDocument spreadsheet")
        << ZipBytes({{u"mimetype"_s, "application/vnd.oasis.opendocument.spreadsheet", false}});
    QList<ZipEntry> workbook = DocxEntries("<w:p/>");
    workbook[0].data.replace("wordprocessingml.document.main+xml", "spreadsheetml.sheet.main+xml");
    QTest::newRow("Office Open XML workbook") << ZipBytes(workbook);
}

void TestZipArchive::refusesOtherContainers()
{
    QFETCH(QByteArray, bytes);
    QCOMPARE(Reason([&] { DetectDocumentKind(bytes); }),
             u"the archive holds no document Quenby reads"_s);
}

QTEST_GUILESS_MAIN(TestZipArchive)
#include "tst_zip_archive.moc"
