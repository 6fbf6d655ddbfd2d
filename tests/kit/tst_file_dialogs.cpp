/*
 * Checks how commands ask for file names through a Services object. AskOpenFileName and
 * AskSaveFileName build a FileDialogRequest from a FileKind and hand it to the services;
 * FakeServices records the request and returns the next of its fileAnswers. A cancel yields
 * std::nullopt and a message, and a chosen name goes through WithDefaultExtension, which the tests
 * also call directly. The last test uses QtServices with a real QFileDialog, which a timer closes.
 */
#include "app/qt_services.h"
#include "gui/kit/file_dialogs.h"
#include "support/fake_services.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

// How every command asks for a file name: titles, filter, starting folder, cancel messages and
// the default extension.
class TestFileDialogs : public QObject
{
    Q_OBJECT

private slots:
    void openDialogIsPreparedAfresh();
    void saveDialogStartsInTheWorkingDirectory();
    void cancelShowsItsMessage();
    void filterListsWhatTheCommandTakes_data();
    void filterListsWhatTheCommandTakes();
    void defaultExtension_data();
    void defaultExtension();
    void savedMessageNamesThePath();
    void realDialogShowsTheFilterByName();
};

void TestFileDialogs::openDialogIsPreparedAfresh()
{
    FakeServices services;
    // Two answers for two calls: both requests match, so each call builds its request again
    // instead of carrying over from the previous one. Open starts in the application's folder.
    services.fileAnswers = {u"/tmp/list.seek"_s, u"/tmp/other.seek"_s};
    QCOMPARE(AskOpenFileName(services, SeekFileKind), u"/tmp/list.seek"_s);
    QCOMPARE(AskOpenFileName(services, SeekFileKind), u"/tmp/other.seek"_s);
    QCOMPARE(services.fileDialogs.size(), 2);
    for (const FileDialogRequest &request : services.fileDialogs) {
        QCOMPARE(request.mode, FileDialogRequest::Mode::Open);
        QCOMPARE(request.title, u"Open your file"_s);
        QCOMPARE(request.filter, u"Seek file (*.seek)"_s);
        QCOMPARE(request.folder, QCoreApplication::applicationDirPath());
    }
    QVERIFY(services.messages.isEmpty());
}

void TestFileDialogs::saveDialogStartsInTheWorkingDirectory()
{
    FakeServices services;
    services.fileAnswers = {u"/tmp/list.seek"_s};
    // The answer already ends in an extension, so it comes back as given even though the kind is
    // csv.
    QCOMPARE(AskSaveFileName(services, CsvFileKind), u"/tmp/list.seek"_s);
    const FileDialogRequest request = services.fileDialogs.constFirst();
    QCOMPARE(request.mode, FileDialogRequest::Mode::Save);
    QCOMPARE(request.title, u"Save your Results file"_s);
    QCOMPARE(request.filter, u"Excel csv (*.csv)"_s);
    QCOMPARE(request.folder, QDir::currentPath());
}

void TestFileDialogs::cancelShowsItsMessage()
{
    FakeServices services;
    // With no fileAnswers queued, the fake answers each dialog as cancelled. Each cancel adds its
    // own message, in call order.
    QCOMPARE(AskOpenFileName(services, SeekFileKind), std::nullopt);
    QCOMPARE(AskSaveFileName(services, SeekFileKind), std::nullopt);
    QCOMPARE(services.messageTexts(),
             (QStringList{u"Open file was cancelled"_s, u"Save file was cancelled"_s}));
    QCOMPARE(services.messages.constFirst().title, u"Quenby"_s);
    QCOMPARE(services.messages.constFirst().icon, Services::Icon::None);
}

// The kind's entry first; "Open" of a text also lists the documents it reads and then all files,
// "Save" never does.
void TestFileDialogs::filterListsWhatTheCommandTakes_data()
{
    QTest::addColumn<bool>("open");
    QTest::addColumn<bool>("seekList");
    QTest::addColumn<QString>("filter");
    QTest::newRow("open a text")
        << true << false
        << u"Text file (*.txt *.docx *.odt *.fodt *.epub *.pdf *.html *.htm *.xhtml)"
           ";;All files (*)"_s;
    QTest::newRow("save a text") << false << false << u"Text file (*.txt)"_s;
    QTest::newRow("open a seek list") << true << true << u"Seek file (*.seek)"_s;
}

void TestFileDialogs::filterListsWhatTheCommandTakes()
{
    QFETCH(bool, open);
    QFETCH(bool, seekList);
    QFETCH(QString, filter);
    FakeServices services;
    // "/tmp/book" has no extension, so the kind's own extension is added: .txt for a text, .seek
    // for a seek list, after Open as well as Save.
    services.fileAnswers = {u"/tmp/book"_s};
    const FileKind &kind = seekList ? SeekFileKind : TextFileKind;
    const std::optional<QString> chosen
        = open ? AskOpenFileName(services, kind) : AskSaveFileName(services, kind);
    QCOMPARE(services.fileDialogs.constFirst().filter, filter);
    QCOMPARE(chosen, seekList ? u"/tmp/book.seek"_s : u"/tmp/book.txt"_s);
}

void TestFileDialogs::defaultExtension_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("existing");
    QTest::addColumn<QString>("chosen");
    // The extension is added only when the file name has none and no file by the typed name
    // exists. A dot in a folder name does not count as one.
    QTest::newRow("no extension") << u"words"_s << QString() << u"words.seek"_s;
    QTest::newRow("file of that name exists") << u"words"_s << u"words"_s << u"words"_s;
    QTest::newRow("other extension kept") << u"words.txt"_s << QString() << u"words.txt"_s;
    QTest::newRow("own extension not doubled") << u"words.seek"_s << QString() << u"words.seek"_s;
    QTest::newRow("dot in folder only")
        << u"my.lists/words"_s << QString() << u"my.lists/words.seek"_s;
}

void TestFileDialogs::defaultExtension()
{
    QFETCH(QString, typed);
    QFETCH(QString, existing);
    QFETCH(QString, chosen);
    QTemporaryDir folder;
    // Makes the folder that the "dot in folder only" row names, so that its path lies in a real
    // folder.
    QDir(folder.path()).mkdir(u"my.lists"_s);
    if (!existing.isEmpty()) {
        QFile file(folder.filePath(existing));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QCOMPARE(WithDefaultExtension(folder.filePath(typed), u"seek"_s), folder.filePath(chosen));

    // A relative name becomes a full path in the working directory.
    const QString previous = QDir::currentPath();
    // The working directory is switched so that a relative name resolves inside the temporary
    // folder, and it is put back afterwards.
    QDir::setCurrent(folder.path());
    QCOMPARE(WithDefaultExtension(typed, u"seek"_s), folder.filePath(chosen));
    QDir::setCurrent(previous);
}

void TestFileDialogs::savedMessageNamesThePath()
{
    FakeServices services;
    ShowFileSaved(services, u"/tmp/out.csv"_s);
    QCOMPARE(services.messageTexts(), QStringList{u"File save : /tmp/out.csv"_s});
}

// The dialog the program shows lists the filter by its name only, as "Text file", however many
// patterns it has.
void TestFileDialogs::realDialogShowsTheFilterByName()
{
    QtServices services;
    bool hidden = false;
    QString filter;
    qsizetype filters = 0;
    // askFileName blocks while the modal dialog runs, so a zero-delay timer is what gets to look
    // at the dialog; rejecting it lets the call return with no name.
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        // With HideNameFilterDetails set, the dialog shows the filter's name without its pattern
        // list, so the selected filter reads "Text file".
        hidden = dialog->testOption(QFileDialog::HideNameFilterDetails);
        filter = dialog->selectedNameFilter();
        filters = dialog->nameFilters().size();
        dialog->reject();
    });
    QCOMPARE(services.askFileName({FileDialogRequest::Mode::Open, u"Open your file"_s,
                                   FileDialogFilter(TextFileKind, FileDialogRequest::Mode::Open),
                                   QDir::tempPath()}),
             std::nullopt);
    QVERIFY(hidden);
    QCOMPARE(filter, u"Text file"_s);
    QCOMPARE(filters, 2); // and "All files" after it
}

// QTEST_MAIN creates a QApplication, which a real QFileDialog needs.
QTEST_MAIN(TestFileDialogs)
#include "tst_file_dialogs.moc"
