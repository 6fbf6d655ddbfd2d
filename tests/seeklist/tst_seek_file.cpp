/*
 * Checks ReadSeekFile and WriteSeekFile against raw bytes on disk, using WriteFileBytes and
 * FileBytes from test support so that the bytes do not pass through the format under test. init
 * gives each test a fresh temporary folder, and every test uses one file in it. Each data row
 * pairs the bytes with the entries they must read as or be written as, and a final test saves a
 * list and reopens it.
 */
#include "core/seeklist/seek_file.h"
#include "support/file_bytes.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

// The "*.seek" format on disk: what a file's bytes open as, the exact bytes a list saves as,
// and the round trip.
class TestSeekFile : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void readsEntries_data();
    void readsEntries();
    void writesExactBytes_data();
    void writesExactBytes();
    void savedListOpensAsItWas();

private:
    QString path(const QString &name) const { return m_dir->filePath(name); }

    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestSeekFile::init()
{
    // Replacing the pointer deletes the previous folder along with its file.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestSeekFile::readsEntries_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("entries");
    const QStringList ab{u"a"_s, u"b"_s};
    const QStringList aEmptyB{u"a"_s, QString(), u"b"_s};
    // CR LF, a lone LF and a lone CR each end a line, and a final line needs no end.
    QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << ab;
    QTest::newRow("lone LF") << QByteArray("a\nb\n") << ab;
    QTest::newRow("lone CR") << QByteArray("a\rb\r") << ab;
    QTest::newRow("last line without end") << QByteArray("a\r\nb") << ab;
    QTest::newRow("empty line kept") << QByteArray("a\r\n\r\nb") << aEmptyB;
    // LF followed by CR counts as two ends, so an empty entry appears between a and b.
    QTest::newRow("LF CR is two ends") << QByteArray("a\n\rb") << aEmptyB;
    QTest::newRow("empty file") << QByteArray() << QStringList();
    QTest::newRow("spaces and case kept")
        << QByteArray(" Apple \r\nto find\r\n") << QStringList{u" Apple "_s, u"to find"_s};
    QTest::newRow("UTF-8 byte for byte")
        << QByteArray("caf\xc3\xa9\r\n\xe2\x82\xac\r\n") << QStringList{u"café"_s, u"€"_s};
    // Bytes that are not valid UTF-8 are read in a legacy code page, as the expected entries show.
    QTest::newRow("legacy code page")
        << QByteArray("caf\xe9\r\n\x80uro\r\n") << QStringList{u"café"_s, u"€uro"_s};
}

void TestSeekFile::readsEntries()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, entries);
    QVERIFY(WriteFileBytes(path(u"list.seek"_s), bytes));
    QCOMPARE(ReadSeekFile(path(u"list.seek"_s)), entries);
}

void TestSeekFile::writesExactBytes_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QByteArray>("bytes");
    // Each entry, the last and empty ones included, is written in UTF-8 followed by CR LF; an
    // empty list writes an empty file.
    QTest::newRow("two entries") << QStringList{u"a"_s, u"b"_s} << QByteArray("a\r\nb\r\n");
    QTest::newRow("empty list") << QStringList() << QByteArray();
    QTest::newRow("empty entry") << QStringList{QString(), u" x "_s} << QByteArray("\r\n x \r\n");
    QTest::newRow("UTF-8") << QStringList{u"Café"_s} << QByteArray("Caf\xc3\xa9\r\n");
}

void TestSeekFile::writesExactBytes()
{
    QFETCH(QStringList, entries);
    QFETCH(QByteArray, bytes);
    WriteSeekFile(path(u"list.seek"_s), entries);
    QCOMPARE(FileBytes(path(u"list.seek"_s)), bytes);
}

void TestSeekFile::savedListOpensAsItWas()
{
    // Leading, repeated and trailing empty entries and duplicate entries must all come back,
    // because every entry ends with its own CR LF.
    const QStringList entries{QString(),  u"Apple"_s, QString(),  QString(),
                              u" pie "_s, u"Apple"_s, u"naïve"_s, QString()};
    WriteSeekFile(path(u"list.seek"_s), entries);
    QCOMPARE(ReadSeekFile(path(u"list.seek"_s)), entries);
}

QTEST_GUILESS_MAIN(TestSeekFile)
#include "tst_seek_file.moc"
