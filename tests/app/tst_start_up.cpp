/*
 * Checks what happens when the program starts with a file argument. FileArgument takes the first
 * argument after the program name and makes it absolute against the current folder. ShowMainWindow
 * shows the hidden form, and the named file opens later, from the event loop. Each test builds a
 * fresh Window in init and drops it in cleanup. The temporary folder lives as long as the test
 * object, and each test uses its own file name in it.
 */
#include "app/main_window.h"
#include "app/start_up.h"
#include "gui/kit/command_guard.h"
#include "gui/text/text_area.h"
#include "support/file_bytes.h"
#include "support/window.h"

#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

// "quenby FILE": the window shows, then the file opens as "Open" would open it.
class TestStartUp : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void fileArgumentIsTheFirstAsAFullPath_data();
    void fileArgumentIsTheFirstAsAFullPath();
    void namedFileOpensOnceTheWindowShows();
    void missingFileGivesTheErrorBoxOverTheWindow();

private:
    QTemporaryDir m_folder;
    std::unique_ptr<Window> m_window;
};

void TestStartUp::init()
{
    m_window = std::make_unique<Window>();
    // The form is hidden here so each test starts from the state before ShowMainWindow, and the
    // tests can check that ShowMainWindow makes it visible.
    m_window->form.hide(); // as before start-up
}

void TestStartUp::cleanup()
{
    m_window.reset();
}

void TestStartUp::fileArgumentIsTheFirstAsAFullPath_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("file");
    // With only the program name, FileArgument gives no value, and value_or turns that into an
    // empty string.
    QTest::newRow("none") << QStringList{u"quenby"_s} << QString();
    QTest::newRow("full path") << QStringList{u"quenby"_s, u"/tmp/a b.txt"_s} << u"/tmp/a b.txt"_s;
    // A relative argument is resolved against the current folder at the time of the call, so the
    // expected value is built the same way.
    QTest::newRow("relative path")
        << QStringList{u"quenby"_s, u"books/a.txt"_s} << QDir::current().filePath(u"books/a.txt"_s);
    QTest::newRow("the first of two")
        << QStringList{u"quenby"_s, u"/tmp/a.txt"_s, u"/tmp/b.txt"_s} << u"/tmp/a.txt"_s;
}

void TestStartUp::fileArgumentIsTheFirstAsAFullPath()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, file);
    QCOMPARE(FileArgument(arguments).value_or(QString()), file);
}

void TestStartUp::namedFileOpensOnceTheWindowShows()
{
    const QString path = m_folder.filePath(u"book.txt"_s);
    QVERIFY(WriteFileBytes(path, "caf\xC3\xA9 au lait"_ba));
    MainWindow &form = m_window->form;
    ShowMainWindow(form, m_window->services, {u"quenby"_s, path});
    QVERIFY(form.isVisible());
    // The path is still empty when ShowMainWindow returns, so the open is queued rather than done
    // inside the call; QTRY_COMPARE then runs the event loop until the path appears.
    QCOMPARE(m_window->filePath()->text(), QString()); // not before the event loop runs
    QTRY_COMPARE(m_window->filePath()->text(), path);
    // The file's UTF-8 bytes must come back as the accented text, followed by a newline in the
    // area's content.
    QCOMPARE(TextAreaContent(*m_window->textArea()), u"café au lait\n"_s);
    // The named file opens without any message or file dialog.
    QVERIFY(m_window->services.messages.isEmpty());
    QVERIFY(m_window->services.fileDialogs.isEmpty());
}

void TestStartUp::missingFileGivesTheErrorBoxOverTheWindow()
{
    const QString path = m_folder.filePath(u"missing.txt"_s);
    MainWindow &form = m_window->form;
    ShowMainWindow(form, m_window->services, {u"quenby"_s, path});
    // Exactly one error box must appear, naming the path and the system's reason. It arrives
    // through the event loop, hence the QTRY form.
    QTRY_COMPARE(m_window->services.errorBoxes,
                 QStringList{ErrorBoxText(u"Unable to open file \""_s + path
                                          + u"\": No such file or directory"_s)});
    QVERIFY(form.isVisible());
    // The area keeps its placeholder text and the path field stays hidden, so a failed open leaves
    // the empty start state.
    QCOMPARE(TextAreaContent(*m_window->textArea()), u"Paste, open a file or write text here:"_s);
    QVERIFY(m_window->filePath()->isHidden());
}

QTEST_MAIN(TestStartUp)
#include "tst_start_up.moc"
