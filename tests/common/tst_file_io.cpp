/*
 * Tests the shared file helpers. These split text into lines and join lines with CR LF, decode
 * single bytes from the legacy code page, read files whole or in pieces, open only regular files,
 * and save atomically. Each file test works in its own QTemporaryDir, so the folder and its
 * contents go away when the test ends. contentOf and writeFile are plain QFile helpers for setting
 * up and checking content. The save tests check two things: which SaveFailure WriteFileAtomically
 * returns, and which message SaveFile throws for the same case. Two tests change folder
 * permissions, and they restore write access so the temporary folder can still be removed.
 */
#include "core/common/command_error.h"
#include "core/common/file_io.h"
#include "core/common/line_ends.h"
#include "core/common/text_decoding.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

// Declaring these enums as metatypes lets them serve as addColumn and QFETCH columns in the data
// tables.
Q_DECLARE_METATYPE(ReadOutcome)
Q_DECLARE_METATYPE(OpenOutcome)

using namespace Qt::StringLiterals;

// The shared file helpers: line ends, the legacy code page and the save that never half-writes.
class TestFileIo : public QObject
{
    Q_OBJECT

private slots:
    void splitLines_data();
    void splitLines();
    void linesWithCrLf();
    void decodeAnsi_data();
    void decodeAnsi();

    void readWholeFile();
    void readMissingFileFails();
    void readToEnd_data();
    void readToEnd();
    void openRegularFile_data();
    void openRegularFile();
    void readInPieces_data();
    void readInPieces();
    void saveCreatesAndReplaces();
    void failedSaveLeavesTheOldFile_data();
    void failedSaveLeavesTheOldFile();
    void writeProtectedFolderIsAccessDenied();
    void writableFileInWriteProtectedFolderIsSaved();

private:
    // contentOf gives "<missing>" when the file cannot be opened. As a result, an absent file
    // never compares equal to an empty one.
    static QByteArray contentOf(const QString &path);
    static void writeFile(const QString &path, const QByteArray &bytes);
};

QByteArray TestFileIo::contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void TestFileIo::writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

void TestFileIo::splitLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");
    // Empty text gives no lines at all, not one empty line. A trailing line end likewise adds no
    // empty line at the end.
    QTest::newRow("empty") << u""_s << QStringList();
    QTest::newRow("CR LF") << u"a\r\nb\r\n"_s << QStringList{u"a"_s, u"b"_s};
    QTest::newRow("lone LF") << u"a\nb\n"_s << QStringList{u"a"_s, u"b"_s};
    QTest::newRow("lone CR") << u"a\rb\r"_s << QStringList{u"a"_s, u"b"_s};
    QTest::newRow("no final end") << u"a\r\nb"_s << QStringList{u"a"_s, u"b"_s};
    QTest::newRow("empty line between")
        << u"a\r\n\r\nb"_s << QStringList{u"a"_s, QString(), u"b"_s};
    // "\n\r" is a lone LF followed by a lone CR, which makes two ends and an empty line between
    // them. "\r\n" is a single end.
    QTest::newRow("LF CR is two ends") << u"a\n\rb"_s << QStringList{u"a"_s, QString(), u"b"_s};
    // A text that is only one line end gives exactly one empty line.
    QTest::newRow("one line end") << u"\r\n"_s << QStringList{QString()};
    QTest::newRow("spaces kept") << u" a \n"_s << QStringList{u" a "_s};
}

void TestFileIo::splitLines()
{
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    QCOMPARE(SplitLines(text), lines);
}

void TestFileIo::linesWithCrLf()
{
    // Every line, the last one included, gets CR LF, and the text is written as UTF-8. So é
    // becomes the two bytes C3 A9, and an empty list gives no bytes.
    QCOMPARE(LinesWithCrLf({u"a"_s, QString(), u"\u00e9"_s}), QByteArray("a\r\n\r\n\xc3\xa9\r\n"));
    QCOMPARE(LinesWithCrLf({}), QByteArray());
}

void TestFileIo::decodeAnsi_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("ASCII") << QByteArray("Abc 1") << u"Abc 1"_s;
    // Bytes A0 to FF map to the code points of the same value.
    QTest::newRow("Latin-1 range") << QByteArray("\xe9\xa0\xff") << u"\u00e9\u00a0\u00ff"_s;
    // Unlike in Latin-1, some bytes in the range 0x80 to 0x9F stand for characters far above
    // U+00FF, such as the euro sign and curly quotes.
    QTest::newRow("euro and quotes") << QByteArray("\x80\x93\x94") << u"\u20ac\u201c\u201d"_s;
    QTest::newRow("letters of 0x8A to 0x9F")
        << QByteArray("\x8a\x8c\x9a\x9f") << u"\u0160\u0152\u0161\u0178"_s;
    // A byte with no character of its own in that range keeps its own value as a code point: 0x81
    // gives U+0081.
    QTest::newRow("unassigned byte") << QByteArray("\x81") << u"\u0081"_s;
}

void TestFileIo::decodeAnsi()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(DecodeAnsi(bytes), text);
}

void TestFileIo::readWholeFile()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(u"in.txt"_s);
    // The content holds a NUL byte. The three-byte length keeps it, so the read must not stop at
    // the NUL.
    writeFile(path, QByteArray("a\0b", 3));
    QCOMPARE(ReadWholeFile(path), QByteArray("a\0b", 3));
}

// The error names the file and says why, in the words quenby-cli uses.
void TestFileIo::readMissingFileFails()
{
    QTemporaryDir folder;
    // Two paths are tried, a missing file and the folder itself. Each reason is appended after the
    // path in quotes and a colon.
    for (const auto &[path, reason] :
         {std::pair{folder.filePath(u"missing.txt"_s), u"No such file or directory"_s},
          std::pair{folder.path(), u"is a folder, not a file"_s}}) {
        try {
            ReadWholeFile(path);
            QFAIL("no error");
        } catch (const CommandError &error) {
            QCOMPARE(error.text(), u"Unable to open file \""_s + path + u"\": "_s + reason);
        }
    }
}

// A file that ends before the size it had when opened was shortened while it was read.
void TestFileIo::readToEnd_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<qint64>("expectedSize");
    QTest::addColumn<ReadOutcome>("outcome");
    // 9 << 20 is 9437184 bytes.
    const QByteArray blocks(9 << 20, 'x'); // more than one block
    QTest::newRow("whole file") << blocks << qint64(blocks.size()) << ReadOutcome::Whole;
    // An expected size of -1 means no size is known, so the device is read to its end.
    QTest::newRow("stream") << blocks << qint64(-1) << ReadOutcome::Whole;
    QTest::newRow("empty file") << QByteArray() << qint64(0) << ReadOutcome::Whole;
    // Expecting one byte more than the content holds reports Shortened, yet every byte present is
    // still returned.
    QTest::newRow("shortened") << blocks << qint64(blocks.size() + 1) << ReadOutcome::Shortened;
    // A file that grows while it is read is read up to its size when opened.
    QTest::newRow("grown") << blocks << qint64(5 << 20) << ReadOutcome::Whole;
}

void TestFileIo::readToEnd()
{
    QFETCH(QByteArray, content);
    QFETCH(qint64, expectedSize);
    QFETCH(ReadOutcome, outcome);
    QBuffer device(&content);
    QVERIFY(device.open(QIODevice::ReadOnly));
    QByteArray bytes;
    QList<qint64> progress;
    QCOMPARE(ReadToEnd(device, expectedSize, bytes, [&](qint64 read) { progress.append(read); }),
             outcome);
    const QByteArray read
        = expectedSize >= 0 ? content.first(std::min(expectedSize, content.size())) : content;
    QCOMPARE(bytes, read);
    // The last progress report must equal the number of bytes returned. A read that reports no
    // progress at all counts as 0, as for the empty file.
    QCOMPARE(progress.isEmpty() ? 0 : progress.back(), read.size());
}

// Only a regular file opens, and a named pipe without a writer is refused at once instead of
// being waited for.
void TestFileIo::openRegularFile_data()
{
    // QDir::filePath returns an absolute name unchanged, so "/dev/zero" is opened as given.
    QTest::addColumn<QString>("name"); // in the test's folder, or an absolute path
    QTest::addColumn<OpenOutcome>("outcome");
    QTest::newRow("file") << u"file.txt"_s << OpenOutcome::Opened;
    QTest::newRow("link to a file") << u"link"_s << OpenOutcome::Opened;
    QTest::newRow("missing") << u"missing.txt"_s << OpenOutcome::Failed;
    QTest::newRow("folder") << u"folder"_s << OpenOutcome::Folder;
    QTest::newRow("named pipe") << u"pipe"_s << OpenOutcome::NotRegular;
    QTest::newRow("device") << u"/dev/zero"_s << OpenOutcome::NotRegular;
}

void TestFileIo::openRegularFile()
{
    QFETCH(QString, name);
    QFETCH(OpenOutcome, outcome);
    QTemporaryDir folder;
    writeFile(folder.filePath(u"file.txt"_s), "text");
    // QFile::link makes a symbolic link here. The "link" row shows that a link to a regular file
    // is opened like the file itself.
    QVERIFY(QFile::link(folder.filePath(u"file.txt"_s), folder.filePath(u"link"_s)));
    QVERIFY(QDir(folder.path()).mkdir(u"folder"_s));
    // mkfifo returns 0 on success. Nothing ever opens the pipe for writing, so a blocking open for
    // reading would wait for ever.
    QCOMPARE(::mkfifo(QFile::encodeName(folder.filePath(u"pipe"_s)).constData(), 0600), 0);

    QFile file;
    QCOMPARE(OpenRegularFile(file, QDir(folder.path()).filePath(name)), outcome);
    // The file is open exactly when the outcome is Opened. Every other outcome must leave it
    // closed.
    QCOMPARE(file.isOpen(), outcome == OpenOutcome::Opened);
    if (file.isOpen())
        QCOMPARE(file.readAll(), "text"_ba);
}

// Pieces end after a line feed, hold every byte once in order, and the buffer grows for a line
// longer than itself.
void TestFileIo::readInPieces_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<qint64>("length"); // -1: to the end
    QTest::addColumn<qint64>("expectedBytes");
    QTest::addColumn<QList<QByteArray>>("pieces");
    QTest::addColumn<ReadOutcome>("outcome");
    // This content is 14 bytes long and is read with a 6-byte buffer. Each piece ends after the
    // last line feed in its window: "ab\ncd\n", then "ef\ngh\n", then the 2 bytes "ij" left at the
    // end.
    const QByteArray lines = "ab\ncd\nef\ngh\nij"_ba;
    QTest::newRow("short lines") << lines << qint64(-1) << qint64(lines.size())
                                 << QList<QByteArray>{"ab\ncd\n", "ef\ngh\n", "ij"}
                                 << ReadOutcome::Whole;
    // "long line\n" has no line feed within 6 bytes. The piece therefore grows, and the second
    // piece is the 12 bytes "long line\nb\n". An expected size of -1 means the size is unknown.
    QTest::newRow("line longer than the buffer")
        << "a\nlong line\nb\n"_ba << qint64(-1) << qint64(-1)
        << QList<QByteArray>{"a\n", "long line\nb\n"} << ReadOutcome::Whole;
    QTest::newRow("no line feed") << "abcdefghij"_ba << qint64(-1) << qint64(10)
                                  << QList<QByteArray>{"abcdefghij"} << ReadOutcome::Whole;
    // A length of 9 stops right after "ef\n", the ninth byte, so "gh\nij" is never delivered.
    QTest::newRow("up to a length") << lines << qint64(9) << qint64(9)
                                    << QList<QByteArray>{"ab\ncd\n", "ef\n"} << ReadOutcome::Whole;
    // Expecting 15 of the 14 bytes reports Shortened, after the same three pieces have been
    // delivered.
    QTest::newRow("shortened") << lines << qint64(-1) << qint64(lines.size() + 1)
                               << QList<QByteArray>{"ab\ncd\n", "ef\ngh\n", "ij"}
                               << ReadOutcome::Shortened;
    // Empty content delivers no pieces, so lastRead stays 0, which equals the content size.
    QTest::newRow("empty") << QByteArray() << qint64(-1) << qint64(0) << QList<QByteArray>()
                           << ReadOutcome::Whole;
}

void TestFileIo::readInPieces()
{
    QFETCH(QByteArray, content);
    QFETCH(qint64, length);
    QFETCH(qint64, expectedBytes);
    QFETCH(QList<QByteArray>, pieces);
    QFETCH(ReadOutcome, outcome);
    QBuffer device(&content);
    QVERIFY(device.open(QIODevice::ReadOnly));
    QList<QByteArray> taken;
    qint64 lastRead = 0;
    // The 6 is the small buffer size that the rows above are worked out for.
    QCOMPARE(ReadInPieces(device, length, expectedBytes, 6,
                          [&](QByteArrayView piece, qint64 read) {
                              taken.append(piece.toByteArray());
                              lastRead = read;
                          }),
             outcome);
    QCOMPARE(taken, pieces);
    // The running count passed with the last piece must equal the length requested, or the whole
    // content size when the length is -1.
    QCOMPARE(lastRead, length >= 0 ? length : content.size());
}

void TestFileIo::saveCreatesAndReplaces()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(u"out.txt"_s);
    // std::nullopt is the success result. The first save creates the file, and the second save
    // replaces it with shorter content.
    QCOMPARE(WriteFileAtomically(path, "first, longer content"), std::nullopt);
    SaveFile(path, "second");
    QCOMPARE(contentOf(path), QByteArray("second"));
    // Only out.txt is listed, so the save leaves no extra file beside the target.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{u"out.txt"_s});

    // The longest name a folder takes is written under that very name.
    const QString longest = folder.filePath(QString(255, u'n'));
    // The "name too long" row uses 256 characters, one more than this name.
    SaveFile(longest, "long");
    QCOMPARE(contentOf(longest), QByteArray("long"));
}

void TestFileIo::failedSaveLeavesTheOldFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<SaveFailure>("failure");
    QTest::addColumn<QString>("reason");
    QTest::newRow("write-protected file")
        << u"old.txt"_s << true << SaveFailure::AccessDenied << u"Permission denied"_s;
    QTest::newRow("folder missing") << u"nowhere/old.txt"_s << false << SaveFailure::FolderMissing
                                    << u"No such file or directory"_s;
    // This name is one character past the 255 the save test above succeeds with.
    QTest::newRow("name too long")
        << QString(256, u'n') << false << SaveFailure::Other << u"File name too long"_s;
}

void TestFileIo::failedSaveLeavesTheOldFile()
{
    QFETCH(QString, name);
    QFETCH(bool, readOnly);
    QFETCH(SaveFailure, failure);
    QFETCH(QString, reason);
    QTemporaryDir folder;
    const QString path = folder.filePath(name);
    // An old file is written only when its folder exists and its name fits. For "nowhere/old.txt"
    // and the 256-character name, "before" is therefore empty and no old content is checked.
    if (QDir(folder.path()).exists(QFileInfo(name).path()) && name.size() <= 255) {
        writeFile(path, "old");
        if (readOnly)
            QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup);
    }
    const QStringList before = QDir(folder.path()).entryList(QDir::Files);

    QCOMPARE(WriteFileAtomically(path, "new"), failure);
    // entryList with QDir::Files lists files only. Comparing it with the earlier list shows no new
    // file appeared.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), before); // no temporary file left
    if (!before.isEmpty())
        QCOMPARE(contentOf(path), QByteArray("old"));
    try {
        // SaveFile reports the same failure as a CommandError whose text gives the reason.
        SaveFile(path, "new");
        QFAIL("no error");
    } catch (const CommandError &error) {
        QCOMPARE(error.text(), u"Unable to create file \""_s + path + u"\": "_s + reason);
    }
}

void TestFileIo::writeProtectedFolderIsAccessDenied()
{
    // root ignores the permission bits, so the refusal could not be observed.
    if (geteuid() == 0)
        QSKIP("root writes into write-protected folders");
    QTemporaryDir folder;
    // Without write permission on the folder, no entry can be created in it. Write permission is
    // given back afterwards so QTemporaryDir can delete the folder.
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner);
    QCOMPARE(WriteFileAtomically(folder.filePath(u"new.txt"_s), "x"), SaveFailure::AccessDenied);
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// The folder refuses the temporary file; the file itself is writable, so it is written in place.
void TestFileIo::writableFileInWriteProtectedFolderIsSaved()
{
    if (geteuid() == 0)
        QSKIP("root writes into write-protected folders");
    QTemporaryDir folder;
    const QString path = folder.filePath(u"old.txt"_s);
    writeFile(path, "old text");
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner);
    // The result is stored and the permissions restored before QCOMPARE. A failed QCOMPARE returns
    // at once and would leave the folder without write permission.
    const std::optional<SaveFailure> failure = WriteFileAtomically(path, "new");
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(failure, std::nullopt);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), "new"_ba);
    // The folder still holds only old.txt, so no temporary file was left behind.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{u"old.txt"_s});
}

// QTEST_GUILESS_MAIN creates a QCoreApplication, with no GUI, for the slots.
QTEST_GUILESS_MAIN(TestFileIo)
#include "tst_file_io.moc"
