// The files a corpus gathers from folders, and how each is read.

#include "core/corpus/corpus_file.h"
#include "support/file_bytes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Makes any missing parent folders first, such as "a" for "a/z.md" or ".git" for
// ".git/config.txt", so nested test files are written in one call; a failed QVERIFY returns only
// from this helper.
void WriteFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QVERIFY(WriteFileBytes(path, bytes));
}

// Turns each absolute path into one relative to root, keeping the order, so expected lists need
// not know where the temporary folder lies.
QStringList Relative(const QDir &root, const QStringList &paths)
{
    QStringList names;
    for (const QString &path : paths)
        names.append(root.relativeFilePath(path));
    return names;
}

} // namespace

class CorpusFileTest : public QObject
{
    Q_OBJECT

private slots:
    void folderBringsTextsAndDocumentsInNameOrderDepthFirst();
    void filesGivenTwiceAreListedOnce();
    void readFileGivesTextOrReason_data();
    void readFileGivesTextOrReason();
    void summaryCountsLeftOutByReason();
};

void CorpusFileTest::folderBringsTextsAndDocumentsInNameOrderDepthFirst()
{
    QTemporaryDir dir;
    const QDir root(dir.path());
    WriteFile(root.filePath(u"b.txt"_s), "two\n");
    WriteFile(root.filePath(u"A.txt"_s), "one\n");
    WriteFile(root.filePath(u"a/z.md"_s), "deep\n");
    WriteFile(root.filePath(u"c.html"_s), "<html><body>page</body></html>");
    WriteFile(root.filePath(u"picture.png"_s), "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"_ba);
    WriteFile(root.filePath(u".hidden.txt"_s), "secret\n");
    WriteFile(root.filePath(u".git/config.txt"_s), "x\n");
    // The link "a/loop" points back to the root, so a walk into subfolders would meet the root
    // again; the deep run must report it as a looping link instead.
    QVERIFY(QFile::link(root.path(), root.filePath(u"a/loop"_s)));

    const CorpusPaths deep = CollectCorpusPaths({root.path()}, true);
    // Names are ordered without regard to case: folder "a" sorts before "A.txt", where code-point
    // order would put "A.txt" first, and the folder's file is listed where the folder sorts.
    QCOMPARE(Relative(root, deep.files),
             (QStringList{u"a/z.md"_s, u"A.txt"_s, u"b.txt"_s, u"c.html"_s}));
    QStringList reasons;
    for (const LeftOutFile &file : deep.leftOut)
        reasons.append(root.relativeFilePath(file.path) + u": "_s + file.reason);
    QCOMPARE(
        reasons,
        (QStringList{u".git: a hidden folder"_s, u".hidden.txt: a hidden file"_s,
                     u"a/loop: a link that loops"_s, u"picture.png: not a text or a document"_s}));

    const CorpusPaths flat = CollectCorpusPaths({root.path()}, false);
    QCOMPARE(Relative(root, flat.files), (QStringList{u"A.txt"_s, u"b.txt"_s, u"c.html"_s}));
}

void CorpusFileTest::filesGivenTwiceAreListedOnce()
{
    QTemporaryDir dir;
    const QDir root(dir.path());
    WriteFile(root.filePath(u"one.txt"_s), "one\n");
    // The same file is given directly, through its folder and through "sub/.."; "sub" is never
    // made, yet the list holds one entry under the plain path.
    const CorpusPaths paths = CollectCorpusPaths(
        {root.filePath(u"one.txt"_s), root.path(), root.filePath(u"sub/../one.txt"_s)}, true);
    QCOMPARE(paths.files, QStringList{root.filePath(u"one.txt"_s)});
}

void CorpusFileTest::readFileGivesTextOrReason_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("refusal");

    // CRLF becomes LF, a final line break follows "end", and the UTF-8 bytes of "é" pass
    // unchanged; kind is "text" for .txt but the extension for a web page, whose markup is
    // stripped to its words.
    QTest::newRow("text, line ends made one") << u"a.txt"_s << "caf\xc3\xa9\r\nend"_ba << u"text"_s
                                              << "caf\xc3\xa9\nend\n"_ba << QString();
    QTest::newRow("web page") << u"p.html"_s << "<html><body><p>Hello there</p></body></html>"_ba
                              << u".html"_s << "Hello there\n"_ba << QString();
    QTest::newRow("binary") << u"b.txt"_s << "ab\0cd"_ba << u"text"_s << QByteArray()
                            << u"looks like a binary file, not a text"_s;
    QTest::newRow("missing") << QString() << QByteArray() << QString() << QByteArray()
                             << u"No such file or directory"_s;
}

void CorpusFileTest::readFileGivesTextOrReason()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, kind);
    QFETCH(QByteArray, text);
    QFETCH(QString, refusal);

    QTemporaryDir dir;
    // An empty name marks the missing row: a path is still formed but nothing is written, so the
    // read must fail with the system's message.
    const QString path = dir.filePath(name.isEmpty() ? u"missing.txt"_s : name);
    if (!name.isEmpty())
        WriteFile(path, bytes);
    const CorpusFile file = ReadCorpusFile(path);
    QCOMPARE(file.path, path);
    QCOMPARE(file.refusal, refusal);
    QCOMPARE(file.isRead(), refusal.isEmpty());
    if (!name.isEmpty())
        QCOMPARE(file.kind, kind);
    QCOMPARE(file.text, text);
    QCOMPARE(file.name(), QFileInfo(path).fileName());
}

void CorpusFileTest::summaryCountsLeftOutByReason()
{
    // With nothing left out the summary is just the singular "1 file"; otherwise each reason
    // appears once with how many files it covers, 2 + 1 = 3 in all.
    QCOMPARE(CorpusFilesSummary(1, {}), u"1 file"_s);
    const std::vector<LeftOutFile> leftOut = {{u"/a/.x"_s, u"a hidden file"_s},
                                              {u"/a/p.png"_s, u"not a text or a document"_s},
                                              {u"/a/.y"_s, u"a hidden file"_s}};
    QCOMPARE(CorpusFilesSummary(312, leftOut),
             u"312 files; 3 left out: a hidden file (2), not a text or a document (1)"_s);
}

QTEST_GUILESS_MAIN(CorpusFileTest)
#include "tst_corpus_file.moc"
