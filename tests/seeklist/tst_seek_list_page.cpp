/*
 * Drives the Seek List Configure page through the real main window, shown on screen, with faked
 * services. It checks the page's layout, how Add Word, Remove selected and Remove all change the
 * list, and how "*.seek" files are opened and saved, including their messages and error boxes. It
 * also checks that a Seek List run on the Word List page counts only the built list. Each test
 * gets a fresh temporary folder and window from init. A file dialog is answered by queuing a path
 * in the fake services' fileAnswers before the click, and an empty queue reads as a cancel.
 */
#include "app/main_window.h"
#include "core/web/product_site.h"
#include "core/wordlist/results_table.h"
#include "gui/kit/command_guard.h"
#include "gui/seeklist/seek_list_page.h"
#include "gui/wordlist/word_list_page.h"
#include "support/file_bytes.h"
#include "support/test_locale.h"
#include "support/window.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

// The Seek List Configure page through the real window: building the list, opening and saving
// "*.seek" files with their messages and errors, and a "Seek List" run of the built list.
class TestSeekListPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void layout_data();
    void layout();
    void addKeepsTheTextExactly();
    void removeSelectedDeletesThatEntry();
    void removeWithoutSelectionWarns_data();
    void removeWithoutSelectionWarns();
    void removeAllEmptiesListAndFileName();
    void openReplacesTheList();
    void openFailureKeepsTheList_data();
    void openFailureKeepsTheList();
    void saveWritesTheList();
    void saveFailure_data();
    void saveFailure();
    void savedListOpensAsItWas();
    void seekListRunUsesTheBuiltList();

private:
    // Reads the page's own list through seekItems rather than the list widget, so each check sees
    // what the page holds.
    QStringList entries() const { return m_page->seekItems(); }
    QString path(const QString &name) const { return m_dir->filePath(name); }
    // Types the text into the new-word field, then clicks Add Word; with an empty text only the
    // click happens, which adds an empty entry.
    void add(const QString &text);
    void click(QPushButton *button) { QTest::mouseClick(button, Qt::LeftButton); }
    // The answer must be queued before the click, because the fake dialog takes answers from the
    // front of fileAnswers and treats an empty queue as a cancel.
    void open(const QString &file);

    // The services, form and page pointers below all point into m_window and dangle once cleanup
    // resets it.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<Window> m_window;
    FakeServices *m_services = nullptr;
    MainWindow *m_form = nullptr;
    SeekListPage *m_page = nullptr;
};

void TestSeekListPage::initTestCase()
{
    // Sets English (United States) as the default locale, so shares such as 33.3333 show a dot as
    // the decimal separator.
    UseTestLocale();
}

void TestSeekListPage::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_window = std::make_unique<Window>();
    m_services = &m_window->services;
    m_form = &m_window->form;
    m_page = m_window->seekListPage();
    // Clicks need a window the window system has shown; exposed holds the result of
    // qWaitForWindowExposed from the Window constructor.
    QVERIFY(m_window->exposed);
    // Puts the Seek List page in front so that mouse clicks reach its controls.
    m_window->pages()->setCurrentWidget(m_page);
}

void TestSeekListPage::cleanup()
{
    // Destroys the window, with its services and their recorded requests, so that nothing carries
    // over to the next test.
    m_window.reset();
}

void TestSeekListPage::add(const QString &text)
{
    QTest::keyClicks(m_window->newSeekWord(), text);
    click(m_window->addWordButton());
}

void TestSeekListPage::open(const QString &file)
{
    m_services->fileAnswers.append(file);
    click(m_window->openSeekListButton());
}

void TestSeekListPage::layout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("bold");
    // Each row holds the object name, geometry, caption, font pixel size and boldness; the edits
    // and the list box have no caption.
    const QList<std::tuple<const char *, QRect, QString, int, bool>> rows{
        {"Label10", {46, 24, 183, 23}, u"Seek List Configure"_s, 19, true},
        {"Button1", {44, 64, 96, 25}, u"Open Seek List"_s, 11, false},
        {"Edit3", {148, 64, 232, 23}, QString(), 11, false},
        {"Edit1", {46, 107, 177, 23}, QString(), 11, false},
        {"Button3", {228, 105, 116, 25}, u"Add Word"_s, 11, false},
        {"ListBox1", {46, 145, 177, 231}, QString(), 11, false},
        {"Button8", {228, 145, 116, 25}, u"Remove selected"_s, 11, false},
        {"Button10", {228, 193, 116, 25}, u"Remove all"_s, 11, false},
        {"Button9", {228, 351, 116, 25}, u"Save Seek List"_s, 11, false},
        {"Button24", {154, 400, 75, 25}, u"OK"_s, 12, true},
        {"Button28", {44, 445, 336, 35}, u"Download Seek List:   "_s + ProductSiteHost(), 12, true},
    };
    // The object name doubles as the row's tag in the test output.
    for (const auto &[name, geometry, caption, pixelSize, bold] : rows)
        QTest::newRow(name) << QString::fromLatin1(name) << geometry << caption << pixelSize
                            << bold;
}

void TestSeekListPage::layout()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, caption);
    QFETCH(int, pixelSize);
    QFETCH(bool, bold);
    auto *control = m_page->findChild<QWidget *>(name);
    QVERIFY(control);
    QCOMPARE(control->geometry(), geometry);
    QCOMPARE(control->font().pixelSize(), pixelSize);
    QCOMPARE(control->font().bold(), bold);
    // Only buttons and labels have captions to compare; the edits and the list must instead carry
    // an accessible name for screen readers.
    if (auto *button = qobject_cast<QPushButton *>(control))
        QCOMPARE(button->text(), caption);
    else if (auto *label = qobject_cast<QLabel *>(control))
        QCOMPARE(label->text(), caption);
    else
        QVERIFY(!control->accessibleName().isEmpty());
}

void TestSeekListPage::addKeepsTheTextExactly()
{
    QVERIFY(entries().isEmpty());
    add(u"apple"_s);
    add(QString());
    add(u" Apple "_s);
    add(u"apple"_s);
    // Entries are kept as typed, in order: duplicates, an empty entry, surrounding spaces and case
    // all survive.
    QCOMPARE(entries(), (QStringList{u"apple"_s, QString(), u" Apple "_s, u"apple"_s}));
    // After Add, the field is cleared and keeps the focus, ready for the next word.
    QCOMPARE(m_window->newSeekWord()->text(), QString());
    QCOMPARE(QApplication::focusWidget(), m_window->newSeekWord());
}

void TestSeekListPage::removeSelectedDeletesThatEntry()
{
    // Items are put straight into the widget, so this also shows that seekItems follows the
    // widget's content.
    m_window->seekList()->addItems({u"a"_s, u"b"_s, u"c"_s});
    QListWidget *list = m_window->seekList();
    // Clicks the centre of row 1, "b", which selects it.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(1)).center());
    QCOMPARE(list->selectedItems().size(), 1);
    click(m_window->removeSelectedButton());
    QCOMPARE(entries(), (QStringList{u"a"_s, u"c"_s}));
    QVERIFY(list->selectedItems().isEmpty());
    QCOMPARE(QApplication::focusWidget(), list);
    // A removal with a selection shows no message.
    QVERIFY(m_services->messages.isEmpty());
}

void TestSeekListPage::removeWithoutSelectionWarns_data()
{
    QTest::addColumn<bool>("removeAllFirst");
    QTest::newRow("nothing selected") << false;
    QTest::newRow("after Remove all") << true;
}

void TestSeekListPage::removeWithoutSelectionWarns()
{
    QFETCH(bool, removeAllFirst);
    m_window->seekList()->addItems({u"a"_s, u"b"_s});
    // Makes row 0 current without selecting it, so the warning proves that Remove selected goes by
    // the selection, not by the current row.
    m_window->seekList()->setCurrentRow(0, QItemSelectionModel::NoUpdate);
    if (removeAllFirst)
        click(m_window->removeAllButton());
    const QStringList before = entries();

    click(m_window->removeSelectedButton());
    QCOMPARE(m_services->messages.size(), 1);
    QCOMPARE(m_services->messages[0].title, u"Warning"_s);
    QCOMPARE(m_services->messages[0].text, u"Please select"_s);
    QCOMPARE(m_services->messages[0].icon, Services::Icon::Warning);
    // The warning leaves the list as it was, whether that is two entries or, after Remove all,
    // none.
    QCOMPARE(entries(), before);
    QCOMPARE(QApplication::focusWidget(), m_window->seekList());
}

void TestSeekListPage::removeAllEmptiesListAndFileName()
{
    QVERIFY(WriteFileBytes(path(u"a.seek"_s), "a\r\nb\r\n"));
    open(path(u"a.seek"_s));
    QCOMPARE(m_window->seekFilePath()->text(), path(u"a.seek"_s));

    click(m_window->removeAllButton());
    QVERIFY(entries().isEmpty());
    // Remove all also clears the path of the file opened last.
    QCOMPARE(m_window->seekFilePath()->text(), QString());
    QCOMPARE(QApplication::focusWidget(), m_window->newSeekWord());
}

void TestSeekListPage::openReplacesTheList()
{
    add(u"typed"_s);
    // first.seek mixes CRLF and LF line ends and has a blank line; second.seek has no final line
    // end but still gives its one entry.
    QVERIFY(WriteFileBytes(path(u"first.seek"_s), "a\r\n\r\nb\n"));
    QVERIFY(WriteFileBytes(path(u"second.seek"_s), "c"));

    open(path(u"first.seek"_s));
    QCOMPARE(entries(), (QStringList{u"a"_s, QString(), u"b"_s}));
    QCOMPARE(m_window->seekFilePath()->text(), path(u"first.seek"_s));

    // Typed without its extension; the list is replaced, not appended to.
    open(path(u"second"_s));
    QCOMPARE(entries(), QStringList{u"c"_s});
    // The ".seek" extension is added to the name typed without it, both for opening and in the
    // path shown.
    QCOMPARE(m_window->seekFilePath()->text(), path(u"second.seek"_s));

    // One dialog per open; only the first request is checked.
    QCOMPARE(m_services->fileDialogs.size(), 2);
    const FileDialogRequest &request = m_services->fileDialogs[0];
    QCOMPARE(request.mode, FileDialogRequest::Mode::Open);
    QCOMPARE(request.title, u"Open your file"_s);
    QCOMPARE(request.filter, u"Seek file (*.seek)"_s);
    QVERIFY(m_services->messages.isEmpty());
    QVERIFY(m_services->errorBoxes.isEmpty());
}

void TestSeekListPage::openFailureKeepsTheList_data()
{
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("error");
    // For the cancelled row no answer is queued, so the fake dialog returns nothing.
    QTest::newRow("cancelled") << true << u"missing.seek"_s << u"Open file was cancelled"_s
                               << QString();
    QTest::newRow("missing file") << false << u"missing.seek"_s << QString()
                                  << u"Unable to open file \"%1\": No such file or directory"_s;
    QTest::newRow("folder") << false << u"folder"_s << QString()
                            << u"Unable to open file \"%1\": is a folder, not a file"_s;
}

void TestSeekListPage::openFailureKeepsTheList()
{
    QFETCH(bool, cancel);
    QFETCH(QString, chosen);
    QFETCH(QString, message);
    QFETCH(QString, error);
    // Opens a list first, so that the test can show the failure keeps both that list and its path.
    QVERIFY(WriteFileBytes(path(u"list.seek"_s), "a\r\n"));
    open(path(u"list.seek"_s));
    QVERIFY(QDir().mkpath(path(u"folder"_s)));

    // For the folder row this names the folder made above; the error text receives it through arg.
    const QString missing = path(chosen);
    if (cancel)
        click(m_window->openSeekListButton());
    else
        open(missing);
    QCOMPARE(entries(), QStringList{u"a"_s});
    QCOMPARE(m_window->seekFilePath()->text(), path(u"list.seek"_s));
    // Only a cancel shows a message, and only a failed open shows an error box.
    QCOMPARE(m_services->messageTexts(), message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(m_services->errorBoxes,
             error.isEmpty() ? QStringList() : QStringList{ErrorBoxText(error.arg(missing))});
}

void TestSeekListPage::saveWritesTheList()
{
    add(u"a"_s);
    add(QString());
    m_window->newSeekWord()->setText(u"caf\u00e9"_s); // keyClicks types ASCII only
    click(m_window->addWordButton());
    // Set to a marker to show that saving leaves the field alone.
    m_window->seekFilePath()->setText(u"shown"_s);
    // Given without its extension; the file is written as words.seek.
    m_services->fileAnswers.append(path(u"words"_s));
    click(m_window->saveSeekListButton());

    const QString saved = path(u"words.seek"_s);
    // Every entry, the empty one included, is followed by CRLF, and the text is written as UTF-8,
    // so "é" becomes the bytes C3 A9.
    QCOMPARE(FileBytes(saved), QByteArray("a\r\n\r\ncaf\xc3\xa9\r\n"));
    QCOMPARE(m_services->messageTexts(), QStringList{u"File save : "_s + saved});
    QCOMPARE(m_window->seekFilePath()->text(), u"shown"_s);
    const FileDialogRequest &request = m_services->fileDialogs.constFirst();
    QCOMPARE(request.mode, FileDialogRequest::Mode::Save);
    QCOMPARE(request.title, u"Save your Results file"_s);
    QCOMPARE(request.filter, u"Seek file (*.seek)"_s);

    // An empty list saves as an empty file, and replaces the old one without asking.
    click(m_window->removeAllButton());
    // This time the full name is given, so the same file is written again.
    m_services->fileAnswers.append(saved);
    click(m_window->saveSeekListButton());
    QCOMPARE(FileBytes(saved), QByteArray());
    QVERIFY(m_services->errorBoxes.isEmpty());
}

void TestSeekListPage::saveFailure_data()
{
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("error");
    QTest::newRow("cancelled") << true << u"Save file was cancelled"_s << QString();
    QTest::newRow("write-protected file")
        << false << QString() << u"Unable to create file \"%1\": Permission denied"_s;
}

void TestSeekListPage::saveFailure()
{
    QFETCH(bool, cancel);
    QFETCH(QString, message);
    QFETCH(QString, error);
    const QString target = path(u"list.seek"_s);
    QVERIFY(WriteFileBytes(target, "old\r\n"));
    // Read-only permissions make opening the file for writing fail with "Permission denied".
    QVERIFY(QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::ReadUser));
    add(u"new"_s);
    // The cancelled row queues no answer, so the dialog returns nothing and no file is touched.
    if (!cancel)
        m_services->fileAnswers.append(target);
    click(m_window->saveSeekListButton());

    // In both rows the old content stays on disk.
    QCOMPARE(FileBytes(target), QByteArray("old\r\n"));
    QCOMPARE(m_services->messageTexts(), message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(m_services->errorBoxes,
             error.isEmpty() ? QStringList() : QStringList{ErrorBoxText(error.arg(target))});
    // A failed or cancelled save leaves the list unchanged.
    QCOMPARE(entries(), QStringList{u"new"_s});
}

void TestSeekListPage::savedListOpensAsItWas()
{
    // A leading empty entry, an inner empty entry, surrounding spaces and a duplicate must all
    // come back in order after a save and an open.
    const QStringList list{QString(), u"Apple"_s, QString(), u" pie "_s, u"Apple"_s};
    for (const QString &entry : list)
        add(entry);
    m_services->fileAnswers.append(path(u"list.seek"_s));
    click(m_window->saveSeekListButton());
    click(m_window->removeAllButton());
    open(path(u"list.seek"_s));
    QCOMPARE(entries(), list);
}

void TestSeekListPage::seekListRunUsesTheBuiltList()
{
    m_window->pages()->setCurrentWidget(m_window->wordListPage());
    // Configure on the Word List page switches to the Seek List page.
    click(m_window->configureSeekListButton());
    QCOMPARE(m_window->pages()->currentWidget(), m_page);

    // Three entries from the file plus TART and pie give five; index 4 is "pie", which the click
    // then removes.
    QVERIFY(WriteFileBytes(path(u"fruit.seek"_s), "apple\r\n\r\n2011\r\n"));
    open(path(u"fruit.seek"_s));
    add(u"TART"_s);
    add(u"pie"_s);
    QListWidget *list = m_window->seekList();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(4)).center());
    click(m_window->removeSelectedButton());
    QCOMPARE(entries(), (QStringList{u"apple"_s, QString(), u"2011"_s, u"TART"_s}));
    // OK returns to the Word List page.
    click(m_window->seekListOkButton());
    QCOMPARE(m_window->pages()->currentWidget(), m_window->wordListPage());

    // The text has 6 words: a, 2011, apple, pie, Apple and tart. Entries match regardless of case,
    // so apple and Apple count as 2, which is 2/6 = 33.3333%. TART matches tart, and 2011 matches
    // once, each 1/6 = 16.6667%. "a" and "pie" are not in the list, so they do not appear.
    m_window->textArea()->setPlainText(u"a 2011 apple pie, Apple tart"_s);
    // The run counts only the built list when this option is checked; the test does not click it,
    // so it must already be set here.
    QVERIFY(m_window->seekListOption()->isChecked());
    click(m_window->listButton());

    QCOMPARE(m_window->rows(),
             (QStringList{u"Apple|2|33.3333|1"_s, u"tart|1|16.6667|2"_s, u"2011|1|16.6667|3"_s}));
    QCOMPARE(m_window->status()->text(), u"space separated words: 6"_s);
    QVERIFY(m_services->messages.isEmpty());
}

QTEST_MAIN(TestSeekListPage)
#include "tst_seek_list_page.moc"
