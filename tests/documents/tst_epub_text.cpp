/*
 * Tests reading an EPUB's text. A small book is built in memory as named zip entries by
 * BookEntries and packed with ZipBytes. The packed bytes go either to DecodeOpenedBytes, which
 * picks the reader from the bytes, or straight to EpubText, which also takes a progress callback.
 * Each test starts from a fresh copy of the same entries and changes one thing: the spine, a
 * removed or shortened entry, or an added META-INF/encryption.xml. Refusals are checked by the
 * reason of the DocumentError thrown.
 */
#include "core/documents/opened_file.h"
#include "core/documents/readers.h"
#include "support/zip_writer.h"

#include <QTest>

using namespace Qt::StringLiterals;

// The text of an EPUB: its content documents in the spine's reading order, without the items
// outside it, the navigation document and the NCX.
class TestEpubText : public QObject
{
    Q_OBJECT

private slots:
    void readsTheSpineInOrder();
    void chapterListedAgainIsReadAgain();
    void progressCanCancel();
    void refuses_data();
    void refuses();
};

namespace {

// Wraps a title and a body in an XHTML content document with an XML declaration, a doctype and the
// epub namespace. The titles ("One", "Two") never appear in the expected texts, so they show that
// the head is not read.
QByteArray Xhtml(const QByteArray &title, const QByteArray &body)
{
    return R"(<?xml version="1.0" encoding="UTF-8"?>)"
           "\n<!DOCTYPE html>\n"
           R"(<html xmlns="http://www.w3.org/1999/xhtml" xmlns:epub="http://www.idpf.org/2007/ops">)"
           "<head><title>"
        + title + "</title></head><body>" + body + "</body></html>";
}

// A book in the layout of EPUB 3 with an EPUB 2 NCX: the package document in OEBPS/, the
// chapters in OEBPS/Text/ (the first with a space in its name), listed in the manifest in
// another order than the spine's; a cover outside the reading order and the navigation
// document in the spine.
QList<ZipEntry> BookEntries()
{
    // The manifest lists ch2 before ch1, so any order in the result must come from the spine. The
    // href "chapter%201.xhtml" has to be percent-decoded to match the entry "chapter 1.xhtml". The
    // cover is marked linear="no", and ch2 carries an explicit linear="yes".
    const QByteArray opf = R"(<?xml version="1.0" encoding="UTF-8"?>
<package xmlns="http://www.idpf.org/2007/opf" version="3.0" unique-identifier="id">
  <metadata xmlns:dc="http://purl.org/dc/elements/1.1/">
    <dc:identifier id="id">urn:uuid:12345678-1234-1234-1234-123456789abc</dc:identifier>
    <dc:title>Metadata title</dc:title>
    <dc:language>en</dc:language>
  </metadata>
  <manifest>
    <item id="nav" href="nav.xhtml" media-type="application/xhtml+xml" properties="nav"/>
    <item id="ncx" href="toc.ncx" media-type="application/x-dtbncx+xml"/>
    <item id="css" href="Styles/book.css" media-type="text/css"/>
    <item id="cover" href="Text/cover.xhtml" media-type="application/xhtml+xml"/>
    <item id="ch2" href="Text/ch2.xhtml" media-type="application/xhtml+xml"/>
    <item id="ch1" href="Text/chapter%201.xhtml" media-type="application/xhtml+xml"/>
  </manifest>
  <spine toc="ncx">
    <itemref idref="cover" linear="no"/>
    <itemref idref="nav"/>
    <itemref idref="ch1"/>
    <itemref idref="ch2" linear="yes"/>
  </spine>
</package>)";
    // The order of these entries matters to the tests: index 2 is OEBPS/content.opf, which
    // chapterListedAgainIsReadAgain and refuses_data change in place. The mimetype entry comes
    // first, as EPUB requires.
    return {
        {u"mimetype"_s, "application/epub+zip", false},
        {u"META-INF/container.xml"_s,
         R"(<?xml version="1.0"?>
<container version="1.0" xmlns="urn:oasis:names:tc:opendocument:xmlns:container">
  <rootfiles>
    <rootfile full-path="OEBPS/content.opf" media-type="application/oebps-package+xml"/>
  </rootfiles>
</container>)"},
        {u"OEBPS/content.opf"_s, opf},
        {u"OEBPS/nav.xhtml"_s,
         Xhtml("Contents",
               R"(<nav epub:type="toc"><ol><li><a href="Text/chapter%201.xhtml">)"
               "Table of contents</a></li></ol></nav>")},
        {u"OEBPS/toc.ncx"_s,
         "<ncx><navMap><navPoint><navLabel><text>NCX label</text>"
         "</navLabel></navPoint></navMap></ncx>"},
        {u"OEBPS/Styles/book.css"_s, "p { margin: 0 }"},
        {u"OEBPS/Text/cover.xhtml"_s, Xhtml("Cover", "<p>Cover words</p>")},
        {u"OEBPS/Text/chapter 1.xhtml"_s, Xhtml("One", "<h1>Chapter one</h1><p>First words.</p>")},
        {u"OEBPS/Text/ch2.xhtml"_s, Xhtml("Two", "<h1>Chapter two</h1><p>Second words.</p>")},
    };
}

// Takes the list by value, so each call works on its own copy. It drops every entry whose name
// matches exactly.
QList<ZipEntry> Without(QList<ZipEntry> entries, const QString &name)
{
    entries.removeIf([&](const ZipEntry &entry) { return entry.name == name; });
    return entries;
}

} // namespace

void TestEpubText::readsTheSpineInOrder()
{
    // The cover (linear="no") and the navigation document are both left out. Chapter one comes
    // before chapter two although the manifest lists them the other way round. Each h1 and p ends
    // with a newline.
    QCOMPARE(DecodeOpenedBytes(ZipBytes(BookEntries())).text,
             u"Chapter one\nFirst words.\nChapter two\nSecond words.\n"_s);
}

// A spine that lists a chapter twice gives its text twice (copied the second time).
void TestEpubText::chapterListedAgainIsReadAgain()
{
    QList<ZipEntry> entries = BookEntries();
    // Rewrites the spine's last itemref so the spine becomes cover, nav, ch1, ch2, ch1, ch2. The
    // result is therefore four chapter texts, the last two repeating the first two.
    entries[2].data.replace(
        R"(<itemref idref="ch2" linear="yes"/>)",
        R"(<itemref idref="ch2"/><itemref idref="ch1"/><itemref idref="ch2"/>)");
    QCOMPARE(DecodeOpenedBytes(ZipBytes(entries)).text,
             u"Chapter one\nFirst words.\nChapter two\nSecond words.\nChapter one\nFirst words.\n"
             "Chapter two\nSecond words.\n"_s);
}

void TestEpubText::progressCanCancel()
{
    const QByteArray book = ZipBytes(BookEntries());
    QList<std::pair<qint64, qint64>> calls;
    // Calls EpubText directly. A callback that returns true lets reading go on.
    EpubText(book, [&](qint64 done, qint64 total) {
        calls.append({done, total});
        return true;
    });
    // One call comes before any chapter and one after each chapter. The total is 2: only ch1 and
    // ch2 are counted, not the cover or the navigation document.
    const QList<std::pair<qint64, qint64>> items{{0, 2}, {1, 2}, {2, 2}};
    QCOMPARE(calls, items);
    // The callback returns true at done 0 and false at done 1, so reading stops after the first
    // chapter with OpenCancelled.
    QVERIFY_THROWS_EXCEPTION(OpenCancelled,
                             EpubText(book, [](qint64 done, qint64) { return done < 1; }));
}

void TestEpubText::refuses_data()
{
    QTest::addColumn<QList<ZipEntry>>("entries");
    QTest::addColumn<QString>("reason");

    const QString damaged = u"the document is damaged"_s;
    QTest::newRow("no container") << Without(BookEntries(), u"META-INF/container.xml"_s) << damaged;
    QTest::newRow("no package document")
        << Without(BookEntries(), u"OEBPS/content.opf"_s) << damaged;
    // A spine item whose zip entry is missing is treated as damage, not skipped.
    QTest::newRow("a chapter missing")
        << Without(BookEntries(), u"OEBPS/Text/ch2.xhtml"_s) << damaged;
    QList<ZipEntry> brokenPackage = BookEntries();
    // Dropping the last 40 bytes removes the closing spine and package tags and part of the last
    // itemref, so the XML is left unfinished.
    brokenPackage[2].data.chop(40);
    QTest::newRow("package document cut short") << brokenPackage << damaged;

    // Obfuscated fonts are fine; an encrypted chapter is not.
    QList<ZipEntry> drm = BookEntries();
    drm.append(
        {u"META-INF/encryption.xml"_s,
         R"(<encryption xmlns="urn:oasis:names:tc:opendocument:xmlns:container" )"
         R"(xmlns:enc="http://www.w3.org/2001/04/xmlenc#">)"
         R"(<enc:EncryptedData><enc:EncryptionMethod Algorithm="http://www.idpf.org/2008/embedding"/>)"
         R"(<enc:CipherData><enc:CipherReference URI="OEBPS/Fonts/serif.otf"/></enc:CipherData></enc:EncryptedData>)"
         R"(<enc:EncryptedData><enc:EncryptionMethod Algorithm="http://www.w3.org/2001/04/xmlenc#aes128-cbc"/>)"
         R"(<enc:CipherData><enc:CipherReference URI="OEBPS/Text/ch2.xhtml"/></enc:CipherData></enc:EncryptedData>)"
         R"(</encryption>)"});
    QTest::newRow("DRM") << drm << u"the book is protected by DRM"_s;
}

void TestEpubText::refuses()
{
    QFETCH(QList<ZipEntry>, entries);
    QFETCH(QString, reason);
    try {
        // Empty progress callback. Returning without an exception fails the row. Only
        // DocumentError is caught, so any other exception type also fails the test.
        EpubText(ZipBytes(entries), {});
        QFAIL("no error");
    } catch (const DocumentError &error) {
        QCOMPARE(error.reason(), reason);
    }
}

QTEST_GUILESS_MAIN(TestEpubText)
#include "tst_epub_text.moc"
