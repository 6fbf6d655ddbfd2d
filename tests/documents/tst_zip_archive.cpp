#include "core/common/command_error.h"
#include "core/documents/document_kind.h"
#include "core/documents/document_text.h"
#include "core/documents/opened_file.h"
#include "core/documents/zip_archive.h"
#include "documents/document_packages.h"
#include "support/file_bytes.h"

#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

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
    void refusesEntityDeclarations_data();
    void refusesEntityDeclarations();
    void refusesEntriesThatAreNotLaidOutApart_data();
    void refusesEntriesThatAreNotLaidOutApart();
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
const QString tooLarge = u"the document is too large to open"_s;

// The entries with a document type declaration put before the root element of one of them.
QList<ZipEntry> WithDoctype(QList<ZipEntry> entries, const QString &name, const QByteArray &doctype)
{
    for (ZipEntry &entry : entries)
        if (entry.name == name)
            entry.data.insert(entry.data.indexOf("?>") + 2, doctype);
    return entries;
}

// The offset of the central directory entry of the entry at index in a container that libzip
// wrote (no comment, no ZIP64).
qsizetype DirectoryEntryAt(const QByteArray &zip, int index)
{
    const qsizetype end = zip.lastIndexOf("PK\x05\x06");
    qsizetype at = qFromLittleEndian<quint32>(zip.constData() + end + 16);
    for (int i = 0; i < index; ++i)
        at += 46 + qFromLittleEndian<quint16>(zip.constData() + at + 28)
            + qFromLittleEndian<quint16>(zip.constData() + at + 30)
            + qFromLittleEndian<quint16>(zip.constData() + at + 32);
    return at;
}

// The container with a 32-bit field of an entry's central directory entry set to value: its
// compressed size at 20, its size at 24, where its local header lies at 42.
QByteArray WithDirectoryField(QByteArray zip, int index, int field, quint32 value)
{
    qToLittleEndian(value, zip.data() + DirectoryEntryAt(zip, index) + field);
    return zip;
}

quint32 DirectoryField(const QByteArray &zip, int index, int field)
{
    return qFromLittleEndian<quint32>(zip.constData() + DirectoryEntryAt(zip, index) + field);
}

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

// A part that declares entities is damaged before any of them is expanded: one entity of a few
// kilobytes referenced tens of thousands of times would otherwise make hundreds of megabytes of
// text or of one attribute. A document type declaration without entities is read.
void TestZipArchive::refusesEntityDeclarations_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");

    const QByteArray entity = "<!DOCTYPE d [<!ENTITY e \"" + QByteArray(4000, 'x') + " \">]>";
    const QByteArray references = QByteArray("&e;").repeated(20000);
    QTest::newRow("referenced in the text")
        << ZipBytes(WithDoctype(DocxEntries("<w:p><w:r><w:t>" + references + "</w:t></w:r></w:p>"),
                                u"word/document.xml"_s, entity))
        << damaged;
    QList<ZipEntry> attribute
        = WithDoctype(DocxEntries("<w:p/>"), u"[Content_Types].xml"_s, entity);
    attribute[0].data.replace("<Types ", "<Types a=\"" + references + "\" ");
    QTest::newRow("referenced in an attribute of [Content_Types].xml")
        << ZipBytes(attribute) << damaged;
    QTest::newRow("parameter entity") << ZipBytes(WithDoctype(
        OdtEntries("<text:p>a</text:p>"), u"content.xml"_s, "<!DOCTYPE d [<!ENTITY % p \"x\">]>"))
                                      << damaged;
    QTest::newRow("external entity") << ZipBytes(
        WithDoctype(DocxEntries("<w:p><w:r><w:t>&e;</w:t></w:r></w:p>"), u"word/document.xml"_s,
                    "<!DOCTYPE d [<!ENTITY e SYSTEM \"file:///etc/hostname\">]>"))
                                     << damaged;
    QTest::newRow("no entity declared")
        << ZipBytes(WithDoctype(DocxEntries("<w:p><w:r><w:t>a</w:t></w:r></w:p>"),
                                u"word/document.xml"_s, "<!DOCTYPE w:document>"))
        << QString();
}

void TestZipArchive::refusesEntityDeclarations()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    QCOMPARE(Reason([&] { DecodeOpenedBytes(bytes); }), reason);
}

// Every entry has data of its own inside the container, and unpacks to no more than it declares:
// one compressed body cannot stand for many entries, nor a small container for gigabytes.
void TestZipArchive::refusesEntriesThatAreNotLaidOutApart_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");

    // An .odt whose content.xml is styles.xml under another name: the same local header, data,
    // CRC and sizes (styles.xml holds paragraphs too).
    const QByteArray odt = ZipBytes(OdtEntries("<text:p>Body text</text:p>"));
    QCOMPARE(Reason([&] { DecodeOpenedBytes(odt); }), QString());
    QByteArray shared = odt;
    for (const int field : {16, 20, 24, 42})
        shared = WithDirectoryField(shared, 1, field, DirectoryField(odt, 2, field));
    QTest::newRow("two entries share their data") << shared << damaged;
    QTest::newRow("an entry's data runs into the central directory")
        << WithDirectoryField(odt, 3, 20, DirectoryField(odt, 3, 20) + 100) << damaged;
    QTest::newRow("an unread entry declares more than the document may unpack to")
        << WithDirectoryField(odt, 2, 24, quint32(DocumentLimits::maxDocumentBytes)) << tooLarge;
}

void TestZipArchive::refusesEntriesThatAreNotLaidOutApart()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    QCOMPARE(Reason([&] { DecodeOpenedBytes(bytes); }), reason);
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
