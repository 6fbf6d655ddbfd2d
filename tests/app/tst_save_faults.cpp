/*
 * Clicks each of five save buttons against each of five ways a file write can fail, twenty-five
 * rows, through the real window. FakeServices answers the file dialog with a prepared path and
 * records error boxes and messages. init fills every list the writers use. prepare lays out the
 * failing path. The test then snapshots every file's bytes and the visible window state, clicks
 * the button, and requires one error box with the expected text, no message, identical files and
 * an identical window. cleanup restores folder permissions and unmounts the tmpfs that the
 * disk-full case mounts as root.
 */
#include "app/main_window.h"
#include "core/wordlist/results_export.h"
#include "core/wordlist/results_table.h"
#include "gui/kit/command_guard.h"
#include "gui/letters/letter_frequency_page.h"
#include "gui/seeklist/seek_list_page.h"
#include "gui/text/text_area.h"
#include "gui/wordlist/word_list_page.h"
#include "support/file_bytes.h"
#include "support/window_with_files.h"

#include <QDirIterator>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>

#include <memory>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Every command that writes a file, by the button a user clicks.
enum class Writer { Text, SeekList, LetterList, ResultsTxt, ResultsCsv };

// What stands in the way of the file.
enum class Fault { WriteProtectedFile, WriteProtectedFolder, FolderMissing, DiskFull, NameTooLong };

// What the window shows; a failed save must leave all of it as it was.
struct WindowState
{
    QString text;
    QString textPath;
    bool textPathShown;
    QString status;
    QStringList seekList;
    QString seekListPath;
    QStringList letterLines;
    QStringList resultsRows;
    // Compared by address, so a save that switches the shown page counts as a change.
    QWidget *page;

    // The defaulted comparison checks every field in order, so a single differing field makes the
    // states unequal.
    bool operator==(const WindowState &) const = default;
};

QStringList Items(const QListWidget &list)
{
    QStringList items;
    for (int row = 0; row < list.count(); ++row)
        items.append(list.item(row)->text());
    return items;
}

// Every file under the folder with its bytes, so that a leftover temporary file shows as well
// as a changed one.
QStringList FilesUnder(const QString &folder)
{
    QStringList files;
    // QDir::Files alone skips dot-files; Hidden and System widen the listing to them and to
    // special files.
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // The hex bytes make a partial or rewritten file show as a changed entry even when its
        // name is the same.
        files.append(path + u" = "_s + QString::fromLatin1(FileBytes(path).toHex()));
    }
    // Sorted because QDirIterator gives no fixed order, and the before and after lists must
    // compare equal.
    files.sort();
    return files;
}

bool RunAsRoot()
{
    // The effective user id decides both cases that need root: mounting the tmpfs and being
    // stopped by a write-protected folder.
    return geteuid() == 0;
}

} // namespace

// Every save command against every way a save can fail, through the real window: the error of
// the command, no file changed or left behind, and the window as it was.
class TestSaveFaults : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void failedSaveChangesNothing_data();
    void failedSaveChangesNothing();

private:
    WindowState state() const;
    void prepare(Fault fault, const QString &extension);
    bool mountFullDisk(const QString &folder);
    void save(Writer writer);

    QString m_path; // the file the user chooses
    // Empty unless the disk-full case mounted a tmpfs; cleanup unmounts only when it is set.
    QString m_mounted;
    // Set only in the write-protected-folder case, so cleanup knows which folder needs its write
    // permission back.
    QString m_protectedFolder;
    std::unique_ptr<WindowWithFiles> m_window;
    FakeServices *m_services = nullptr;
    MainWindow *m_form = nullptr;
};

void TestSaveFaults::init()
{
    m_path.clear();
    m_window = std::make_unique<WindowWithFiles>();
    QVERIFY(m_window->folder.isValid());
    m_services = &m_window->services;
    m_form = &m_window->form;
    QVERIFY(m_window->exposed);

    // Something in every list the commands write.
    m_window->textArea()->setPlainText(u"the cat the dog the cat\ncaf\u00e9"_s);
    QTest::mouseClick(m_window->listButton(), Qt::LeftButton);
    QTest::mouseClick(m_window->countButton(), Qt::LeftButton);
    for (const QString &entry : {u"cat"_s, u" Dog "_s}) {
        m_window->newSeekWord()->setText(entry);
        QTest::mouseClick(m_window->addWordButton(), Qt::LeftButton);
    }
    // Any error or message from setup would be mixed into the counts the test compares later, so
    // setup must produce none.
    QVERIFY(m_services->errorBoxes.isEmpty() && m_services->messages.isEmpty());
}

void TestSaveFaults::cleanup()
{
    // The window goes first, then the folder permissions come back, so the temporary folder can be
    // removed.
    m_window.reset();
    if (!m_protectedFolder.isEmpty())
        QFile::setPermissions(m_protectedFolder,
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    m_protectedFolder.clear();
    if (!m_mounted.isEmpty())
        QProcess::execute(u"umount"_s, {m_mounted});
    m_mounted.clear();
}

WindowState TestSaveFaults::state() const
{
    return {TextAreaContent(*m_window->textArea()),
            m_window->filePath()->text(),
            m_window->filePath()->isVisible(),
            m_window->status()->text(),
            Items(*m_window->seekList()),
            m_window->seekFilePath()->text(),
            Items(*m_window->frequencyList()),
            ResultsLines(m_window->wordListPage()->results()->grid(), u"|"),
            m_window->pages()->currentWidget()};
}

// A full file system of its own: a small tmpfs, filled up to the last block.
bool TestSaveFaults::mountFullDisk(const QString &folder)
{
    // Short-circuits: without root nothing is created or mounted, and a non-zero exit from mount
    // means no mount.
    if (!RunAsRoot() || !QDir().mkpath(folder)
        || QProcess::execute(
               u"mount"_s, {u"-t"_s, u"tmpfs"_s, u"-o"_s, u"size=256k"_s, u"quenby-test"_s, folder})
            != 0)
        return false;
    // Recorded before the steps that can still fail, so cleanup unmounts the tmpfs even if filling
    // it stops early.
    m_mounted = folder;
    // Written before the filler, so there is an existing file for the save to overwrite.
    if (!WriteFileBytes(folder + u"/old"_s, "old content\r\n"))
        return false;
    QFile filler(folder + u"/filler"_s);
    // Unbuffered, so each write reaches the file system and its first short write ends the loop.
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    const QByteArray block(4096, 'x');
    // At most 64 blocks of 4096 bytes fit in 256 KiB; single bytes then use up whatever partial
    // space remains.
    while (filler.write(block) == block.size()) { }
    while (filler.write("x", 1) == 1) { }
    return true;
}

// Lays out the folder for the fault and sets the path the user chooses.
void TestSaveFaults::prepare(Fault fault, const QString &extension)
{
    // For example, "old.txt" for text and "old.seek" for the seek list.
    const QString old = u"old"_s + extension;
    switch (fault) {
    case Fault::WriteProtectedFile:
        m_path = m_window->path(old);
        QVERIFY(WriteFileBytes(m_path, "old content\r\n"));
        // Read-only for owner and group, so the existing file cannot be opened for writing.
        QVERIFY(QFile::setPermissions(m_path, QFile::ReadOwner | QFile::ReadGroup));
        break;
    case Fault::WriteProtectedFolder:
        // Root ignores folder permissions, so the save would succeed and the row could not fail as
        // expected.
        if (RunAsRoot())
            QSKIP("root writes into a write-protected folder: run as another user to test it");
        m_protectedFolder = m_window->path(u"protected"_s);
        m_path = m_protectedFolder + u'/' + old;
        QVERIFY(QDir().mkdir(m_protectedFolder));
        QVERIFY(WriteFileBytes(m_path, "old content\r\n"));
        // Read and execute without write: the old file stays reachable, but no file can be
        // created, renamed or removed in the folder.
        QVERIFY(QFile::setPermissions(m_protectedFolder, QFile::ReadOwner | QFile::ExeOwner));
        break;
    case Fault::FolderMissing:
        m_path = m_window->path(u"missing/new"_s + extension);
        break;
    case Fault::DiskFull:
        if (!mountFullDisk(m_window->path(u"disk"_s)))
            QSKIP("a full disk needs root and a tmpfs mount: run as root to test it");
        m_path = m_mounted + u'/' + old;
        // Renaming within the full tmpfs needs no free space, and it gives the old file the
        // writer's extension.
        QVERIFY(QFile::rename(m_mounted + u"/old"_s, m_path));
        break;
    case Fault::NameTooLong:
        // Longer than any file system takes: refused whole, never written under a shorter name.
        m_path = m_window->path(QString(300, u'n') + extension);
        break;
    }
}

void TestSaveFaults::save(Writer writer)
{
    switch (writer) {
    case Writer::Text:
        QTest::mouseClick(m_window->saveTextButton(), Qt::LeftButton);
        break;
    case Writer::SeekList:
        QTest::mouseClick(m_window->saveSeekListButton(), Qt::LeftButton);
        break;
    case Writer::LetterList:
        QTest::mouseClick(m_window->saveLettersButton(), Qt::LeftButton);
        break;
    case Writer::ResultsTxt:
        QTest::mouseClick(m_window->saveTxtButton(), Qt::LeftButton);
        break;
    case Writer::ResultsCsv:
        QTest::mouseClick(m_window->saveCsvButton(), Qt::LeftButton);
        break;
    }
}

void TestSaveFaults::failedSaveChangesNothing_data()
{
    QTest::addColumn<Writer>("writer");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<QString>("error"); // %1 stands for the path

    const QString unableToCreate = u"Unable to create file \"%1\""_s;
    struct WriterRow
    {
        const char *name;
        Writer writer;
        const char *extension;
    };
    const WriterRow writers[] = {
        {"Save Text as", Writer::Text, ".txt"},       {"Save Seek List", Writer::SeekList, ".seek"},
        {"Save List as", Writer::LetterList, ".txt"}, {"Save TXT", Writer::ResultsTxt, ".txt"},
        {"Save CSV", Writer::ResultsCsv, ".csv"},
    };
    struct FaultRow
    {
        const char *name;
        Fault fault;
        QString reason;       // what the writers say after "Unable to create file"
        QString resultsError; // the results files name the cause on its own, where they can
    };
    const FaultRow faults[] = {
        {"write-protected file", Fault::WriteProtectedFile, u"Permission denied"_s,
         u"Access denied"_s},
        {"write-protected folder", Fault::WriteProtectedFolder, u"Permission denied"_s,
         u"Access denied"_s},
        {"folder missing", Fault::FolderMissing, u"No such file or directory"_s,
         u"Invalid filename"_s},
        {"disk full", Fault::DiskFull, u"No space left on device"_s, QString()},
        {"name too long", Fault::NameTooLong, u"File name too long"_s, QString()},
    };
    for (const WriterRow &writer : writers) {
        const bool results
            = writer.writer == Writer::ResultsTxt || writer.writer == Writer::ResultsCsv;
        for (const FaultRow &fault : faults) {
            // Row names combine the two, for example "Save CSV, disk full".
            QTest::addRow("%s, %s", writer.name, fault.name)
                << writer.writer << QString::fromLatin1(writer.extension) << fault.fault
                << (results && !fault.resultsError.isEmpty()
                        ? fault.resultsError
                        : unableToCreate + u": "_s + fault.reason);
        }
    }
}

void TestSaveFaults::failedSaveChangesNothing()
{
    QFETCH(Writer, writer);
    QFETCH(QString, extension);
    QFETCH(Fault, fault);
    QFETCH(QString, error);

    prepare(fault, extension);
    // QVERIFY and QSKIP return only from prepare. A failure is caught here, and a skip leaves
    // m_path empty because init cleared it and both skips come before it is set.
    if (QTest::currentTestFailed() || m_path.isEmpty())
        return;
    const QString path = m_path;
    const QStringList files = FilesUnder(m_window->folder.path());
    const WindowState before = state();

    // The faked file dialog returns the prepared path, so the save goes to the failing location.
    m_services->fileAnswers = {path};
    save(writer);

    // Only the "Unable to create file" form holds %1; the results errors are used as they stand.
    const QString errorText = error.contains(u"%1"_s) ? error.arg(path) : error;
    // Exactly one error box is allowed, and it holds the expected text as ErrorBoxText formats it.
    QCOMPARE(m_services->errorBoxes, QStringList{ErrorBoxText(errorText)});
    QCOMPARE(m_services->messageTexts(), QStringList());
    QCOMPARE(FilesUnder(m_window->folder.path()), files);
    QVERIFY(state() == before);
}

QTEST_MAIN(TestSaveFaults)
#include "tst_save_faults.moc"
