/*
 * Checks the main window as it opens and a few window-level commands. Each test gets a fresh
 * Window whose FakeServices records messages, questions, error boxes, and quit and kill requests
 * instead of showing dialogs or ending the process. The tests find widgets by object name or
 * through Window accessors and compare geometry, captions, accessible names, menu entries and
 * option defaults. Then they check that cancel, exit, page switching and the general error box
 * change only what they should.
 */
#include "app/main_menu.h"
#include "app/main_window.h"
#include "core/common/command_error.h"
#include "gui/kit/command_guard.h"
#include "gui/wordlist/all_words_configure_page.h"
#include "gui/wordlist/word_list_page.h"
#include "support/window.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include <functional>
#include <memory>

// Needed by QTest::addColumn for the std::function columns of the data-driven tests.
Q_DECLARE_METATYPE(std::function<void(Window &)>)

using namespace Qt::StringLiterals;

// The main window as it starts: controls, pages, menus and the window's own commands.
class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void windowIsFixedAndCaptioned();
    void controlsStandWhereTheyBelong_data();
    void controlsStandWhereTheyBelong();
    void textAreaStartsWithItsLineAndFocus();
    void pagesInOrderWithWordListShown();
    void mainMenuEntriesInOrder();
    void popupMenuEntriesInOrder();
    void controlsWithoutCaptionHaveAccessibleNames_data();
    void controlsWithoutCaptionHaveAccessibleNames();
    void statusIsReadToScreenReaders();
    void allWordsSettingsStartAtTheirDefaults();
    void cancelSetsTheFlagOnly();
    void exitQuitsWithoutQuestion();
    void switchingPagesChangesNothingElse();
    void errorBoxCancelAsksWhereWorkWouldBeLost_data();
    void errorBoxCancelAsksWhereWorkWouldBeLost();
    void menuKeys_data();
    void menuKeys();

private:
    std::unique_ptr<Window> m_window;
    // Both point into m_window and are valid only between init and cleanup; they dangle once
    // m_window is reset.
    FakeServices *m_services = nullptr;
    MainWindow *m_form = nullptr;
};

void TestMainWindow::init()
{
    m_window = std::make_unique<Window>();
    m_services = &m_window->services;
    m_form = &m_window->form;
    QVERIFY(m_window->exposed);
}

void TestMainWindow::cleanup()
{
    m_window.reset();
}

void TestMainWindow::windowIsFixedAndCaptioned()
{
    QCOMPARE(m_form->windowTitle(), u"Quenby 3.2.1"_s);
    // Only the central widget is compared, so the menu bar's height stays out of the expected
    // 912x588.
    QCOMPARE(m_form->centralWidget()->size(), QSize(912, 588));
    // Equal minimum and maximum sizes keep the window from being resized, and the flags below
    // leave it minimizable but not maximizable.
    QCOMPARE(m_form->minimumSize(), m_form->maximumSize());
    QVERIFY(!(m_form->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(m_form->windowFlags() & Qt::WindowMinimizeButtonHint);
    QCOMPARE(m_form->menuBar()->objectName(), u"MainMenu1"_s);
}

void TestMainWindow::controlsStandWhereTheyBelong_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("visible");

    // The row name doubles as the object name the test looks up, so each row tests the control it
    // is named after.
    const auto row = [](const char *name, QRect geometry, const QString &caption, bool visible) {
        QTest::newRow(name) << QString::fromLatin1(name) << geometry << caption << visible;
    };
    row("Button11", {8, 8, 123, 25}, u"Paste"_s, true);
    row("Button13", {136, 8, 75, 25}, u"Open"_s, true);
    row("Edit2", {216, 8, 688, 23}, QString(), false);
    row("Memo1", {8, 40, 472, 495}, QString(), true);
    row("Panel1", {8, 538, 296, 20}, QString(), true);
    row("Button27", {312, 538, 75, 22}, u"Save Text as"_s, true);
    row("Button2", {392, 538, 78, 22}, u"Clear"_s, true);
    row("Button7", {8, 565, 75, 19}, u"Cancel"_s, false);
    row("ProgressBar1", {88, 568, 816, 16}, QString(), false);
    // At x 488 with width 416 the pages end at 904, leaving the same 8-pixel margin on the right
    // as Memo1's x of 8 leaves on the left.
    row("PageControl1", {488, 40, 416, 522}, QString(), true);
    // The Word List page, in page coordinates.
    row("RadioGroup1", {4, 2, 384, 46}, u"Options"_s, true);
    row("Button5", {148, 56, 120, 24}, u"<< List! >>"_s, true);
    row("Label7", {4, 72, 120, 15}, u"Right Click for Opions"_s, true);
    row("Button12", {4, 88, 120, 20}, u"Sort (a - z)"_s, true);
    row("Button15", {124, 88, 99, 20}, u"Sort ^"_s, true);
    row("Button25", {223, 88, 70, 20}, u"Sort ^"_s, true);
    row("Button17", {292, 88, 74, 20}, u"Sort ^"_s, true);
    row("StringGrid1", {4, 104, 384, 364}, QString(), true);
    row("Button4", {4, 472, 80, 22}, u"Save TXT"_s, true);
    row("BitBtn1", {92, 472, 80, 22}, u"Save CSV"_s, true);
    row("Button19", {180, 472, 80, 22}, u"Copy to Clip"_s, true);
    row("Button6", {286, 472, 80, 22}, u"Clear"_s, true);
}

void TestMainWindow::controlsStandWhereTheyBelong()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, caption);
    QFETCH(bool, visible);

    auto *control = m_form->findChild<QWidget *>(name);
    QVERIFY(control);
    QCOMPARE(control->geometry(), geometry);
    // isVisibleTo asks whether the control would show whenever the form does, so Edit2, Button7
    // and ProgressBar1 count as hidden at start whether or not the window is on screen.
    QCOMPARE(control->isVisibleTo(m_form), visible);
    // Every listed control must be enabled at start, the hidden ones included.
    QVERIFY(control->isEnabled());
    // Only buttons and labels have their caption compared; for any other type, such as
    // RadioGroup1, the caption column is not read.
    if (auto *button = qobject_cast<QAbstractButton *>(control))
        QCOMPARE(button->text(), caption);
    else if (auto *label = qobject_cast<QLabel *>(control))
        QCOMPARE(label->text(), caption);
}

void TestMainWindow::textAreaStartsWithItsLineAndFocus()
{
    QCOMPARE(m_window->textArea()->toPlainText(), u"Paste, open a file or write text here:"_s);
    QCOMPARE(m_form->focusWidget(), m_window->textArea());
    QCOMPARE(m_window->status()->text(), QString());
    QCOMPARE(m_window->filePath()->text(), QString());
    // The cancel flag must start clear, or the first command run would see a cancel nobody asked
    // for.
    QVERIFY(!m_form->runProgress().cancelRequested());
}

void TestMainWindow::pagesInOrderWithWordListShown()
{
    QTabWidget *pages = m_window->pages();
    const QStringList names{u"TabSheet3"_s, u"TabSheet2"_s, u"TabSheet4"_s, u"TabSheet1"_s};
    // Tabs 0 and 3 carry no text, so they are named only through their accessible names and
    // tooltips, checked below; the padding spaces are part of the expected captions.
    const QStringList captions{QString(), u"             Word List             "_s,
                               u"         Letter Frequency     "_s, QString()};
    QCOMPARE(pages->count(), 4);
    for (int i = 0; i < pages->count(); ++i) {
        QCOMPARE(pages->widget(i)->objectName(), names[i]);
        QCOMPARE(pages->tabText(i), captions[i]);
    }
    // Word List is shown at start although it is the second tab, not the first.
    QCOMPARE(pages->currentWidget()->objectName(), u"TabSheet2"_s);
    QCOMPARE(pages->tabBar()->accessibleTabName(0), u"All Words Configure"_s);
    QCOMPARE(pages->tabToolTip(0), u"All Words Configure"_s);
    QCOMPARE(pages->tabBar()->accessibleTabName(3), u"Seek List Configure"_s);
    QCOMPARE(pages->tabToolTip(3), u"Seek List Configure"_s);
}

void TestMainWindow::mainMenuEntriesInOrder()
{
    // An empty string in an entry list is the separator in the Word List menu.
    const QList<std::pair<QString, QStringList>> expected{
        {u"File"_s,
         {u"Open text"_s, u"Open Corpus…"_s, u"Paste from Clipboard"_s, u"Save Results"_s,
          u"Exit"_s}},
        {u"Word List"_s,
         {u"Save as text"_s, u"Save as csv (Excel)"_s, u"Copy to Clipboard"_s, u"Clear All"_s,
          QString(), u"List!"_s, u"Concordance…"_s, u"Chart…"_s, u"Corpus…"_s}},
        {u"Characters Counter"_s, {u"Save as Text"_s, u"Clear All"_s}},
        {u"Help"_s, {u"Help"_s, u"Quenby Home Page"_s}}};

    // The captions as screen readers read them; each menu and entry has a mnemonic of its own
    // (Alt+F opens File), the key after the ampersand.
    const auto checkMnemonics = [](const QList<QAction *> &actions) {
        QSet<QChar> keys;
        for (const QAction *action : actions) {
            if (action->isSeparator())
                continue;
            // The first ampersand marks the mnemonic; requiring a character after it makes a
            // trailing '&' fail the check rather than read past the end.
            const qsizetype at = action->text().indexOf(u'&');
            QVERIFY2(at >= 0 && at + 1 < action->text().size(), qPrintable(action->text()));
            // Lowercased so that 'F' in one caption and 'f' in another count as the same key.
            const QChar key = action->text()[at + 1].toLower();
            QVERIFY2(!keys.contains(key), qPrintable(action->text()));
            keys.insert(key);
        }
    };
    const QList<QAction *> menus = m_form->menuBar()->actions();
    QCOMPARE(menus.size(), expected.size());
    // Mnemonics are checked within one list at a time: among the bar's menus here and among each
    // menu's entries below, so a letter may repeat across different menus.
    checkMnemonics(menus);
    for (int i = 0; i < menus.size(); ++i) {
        // text() returns a QString by value, so remove strips every ampersand from that copy and
        // leaves the action's caption as it is.
        QCOMPARE(menus[i]->text().remove(u'&'), expected[i].first);
        QStringList entries;
        for (const QAction *entry : menus[i]->menu()->actions())
            entries.append(entry->text().remove(u'&'));
        QCOMPARE(entries, expected[i].second);
        checkMnemonics(menus[i]->menu()->actions());
    }
}

void TestMainWindow::popupMenuEntriesInOrder()
{
    const QStringList expected{u"Copy to Clipboard"_s,
                               u"Web thefreedictionary.com"_s,
                               u"Web dictionary.com"_s,
                               u"Web Translate en->es"_s,
                               u"Web Translate es->en"_s,
                               u"Web Translate en->pt"_s,
                               u"Web Translate pt->en"_s,
                               u"Web Translate en->de"_s,
                               u"Web Translate de->en"_s,
                               u"Web Translate en->fr"_s,
                               u"Web Translate fr->en"_s,
                               u"Web Translate en->it"_s,
                               u"Web Translate it->en"_s,
                               u"Search and Replace"_s,
                               QString(),
                               u"Chart"_s,
                               u"Show in Context"_s};
    // The popup is a child of the form from the start, so it can be looked up before any right
    // click opens it.
    auto *popup = m_form->findChild<QMenu *>(u"PopupMenu1"_s);
    QVERIFY(popup);
    QStringList entries;
    for (const QAction *entry : popup->actions())
        entries.append(entry->text());
    QCOMPARE(entries, expected);
    QVERIFY(!popup->isVisible());
}

void TestMainWindow::controlsWithoutCaptionHaveAccessibleNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("accessibleName");
    // Maps each object name to the name a screen reader announces; the concordance and chart
    // controls are included, so findChild on the form must reach them too.
    const QList<std::pair<const char *, QString>> names{
        {"Memo1", u"Text"_s},
        {"Edit2", u"Opened file"_s},
        {"Panel1", u"Status"_s},
        {"ProgressBar1", u"Progress"_s},
        {"StringGrid1", u"Word list results"_s},
        {"ComboBox1", u"Minimum length"_s},
        {"ComboBox2", u"Maximum length"_s},
        {"ComboBox3", u"Exact length"_s},
        {"ListBox1", u"Seek list"_s},
        {"letterCase", u"Letter case"_s},
        {"phraseWords", u"Words per phrase"_s},
        {"minimumFrequency", u"Minimum frequency"_s},
        {"chooseStopList", u"Choose stop list"_s},
        {"stopListFile", u"Stop list file"_s},
        {"concordanceWindow", u"Concordance"_s},
        {"searchBox", u"Search for"_s},
        {"contextWidth", u"Context width"_s},
        {"sortBy", u"Sort by"_s},
        {"strip", u"Where the occurrences fall"_s},
        {"lines", u"Concordance lines"_s},
        {"chartWindow", u"Chart"_s},
        {"chartView", u"Chart view"_s},
        {"numberOfWords", u"Number of words"_s},
        {"chartPicture", u"Chart picture"_s}};
    for (const auto &[name, accessibleName] : names)
        QTest::newRow(name) << QString::fromLatin1(name) << accessibleName;
}

void TestMainWindow::controlsWithoutCaptionHaveAccessibleNames()
{
    QFETCH(QString, name);
    QFETCH(QString, accessibleName);
    auto *control = m_form->findChild<QWidget *>(name);
    QVERIFY(control);
    QCOMPARE(control->accessibleName(), accessibleName);
}

void TestMainWindow::statusIsReadToScreenReaders()
{
    // setStatus must set both the visible text and the accessible description, and both must carry
    // the same string.
    m_form->setStatus(u"space separated words: 8"_s);
    QCOMPARE(m_window->status()->text(), u"space separated words: 8"_s);
    QCOMPARE(m_window->status()->accessibleDescription(), u"space separated words: 8"_s);
}

void TestMainWindow::allWordsSettingsStartAtTheirDefaults()
{
    const AllWordsConfigurePage *page = m_window->allWordsPage();
    QVERIFY(m_window->lengthFilter()->isChecked());
    QVERIFY(!m_window->exactLengthOnly()->isChecked());
    QVERIFY(!m_window->vowelFilter()->isChecked());
    QVERIFY(m_window->ignoreNumbers()->isChecked());
    QCOMPARE(m_window->vowelFilter()->text(),
             u"Ignore words without the characters 'a', 'e', 'i', 'o', 'u' or 'y'."_s);

    const auto items = [](const QComboBox *box) {
        QStringList texts;
        for (int i = 0; i < box->count(); ++i)
            texts.append(box->itemText(i));
        return texts;
    };
    const auto numbers = [](int first, int last) {
        QStringList texts;
        for (int value = first; value <= last; ++value)
            texts.append(QString::number(value));
        return texts;
    };
    // Minimum and exact length offer 1 to 20, and maximum offers 2 to 50: 49 entries, with the
    // default 50 as the last one.
    QCOMPARE(items(m_window->minimumLength()), numbers(1, 20));
    QCOMPARE(items(m_window->maximumLength()), numbers(2, 50));
    QCOMPARE(items(m_window->exactLength()), numbers(1, 20));
    QCOMPARE(m_window->minimumLength()->currentText(), u"2"_s);
    QCOMPARE(m_window->maximumLength()->currentText(), u"50"_s);
    QCOMPARE(m_window->exactLength()->currentText(), u"2"_s);
    // Being editable, the minimum length box can also take a typed value that is not among its
    // items.
    QVERIFY(m_window->minimumLength()->isEditable());

    // Reading options() after the widgets shows that the defaults reach the command as well as the
    // screen; the text "2" becomes minimumLength 2.
    const WordListOptions options = page->options();
    QVERIFY(options.lengthFilter);
    QCOMPARE(options.minimumLength, 2);
    QCOMPARE(options.maximumLength, 50);
    QVERIFY(!options.vowelFilter);
    QVERIFY(options.ignoreNumbers);
}

void TestMainWindow::cancelSetsTheFlagOnly()
{
    // Called with no run in progress: it may only set the flag, not reveal the Cancel button or
    // show a message.
    m_form->cancel();
    QVERIFY(m_form->runProgress().cancelRequested());
    QVERIFY(!m_window->cancelButton()->isVisible());
    QVERIFY(m_services->messages.isEmpty());
}

void TestMainWindow::exitQuitsWithoutQuestion()
{
    // Exit must request quit exactly once, with no confirmation and no error.
    m_window->exitEntry()->trigger();
    QCOMPARE(m_services->quitRequests, 1);
    QVERIFY(m_services->messages.isEmpty());
    QVERIFY(m_services->errorBoxes.isEmpty());
}

void TestMainWindow::switchingPagesChangesNothingElse()
{
    const QString text = m_window->textArea()->toPlainText();
    // Visits every other page and ends on index 1, so the check below also confirms that index 1
    // is the Word List page.
    for (int i : {0, 2, 3, 1})
        m_window->pages()->setCurrentIndex(i);
    QCOMPARE(m_window->pages()->currentWidget(), m_window->wordListPage());
    QCOMPARE(m_window->textArea()->toPlainText(), text);
    // The all-words option keeps its checked state across page switches.
    QVERIFY(m_window->allWordsOption()->isChecked());
    QVERIFY(m_services->messages.isEmpty());
}

// Cancel in the general error box ends the program at once in a window that holds nothing of
// the user's; otherwise it asks first, and No goes on with everything in place.
void TestMainWindow::errorBoxCancelAsksWhereWorkWouldBeLost_data()
{
    QTest::addColumn<std::function<void(Window &)>>("prepare");
    QTest::addColumn<bool>("asked");
    // The starting line counts as nothing of the user's, so Cancel kills at once without asking.
    QTest::newRow("as started") << std::function<void(Window &)>([](Window &) {}) << false;
    QTest::newRow("text cleared") << std::function<void(Window &)>([](Window &window) {
        // Clearing leaves the text area empty, which also counts as holding nothing.
        QTest::mouseClick(window.clearTextButton(), Qt::LeftButton);
    }) << false;
    QTest::newRow("text typed") << std::function<void(Window &)>([](Window &window) {
        QTest::keyClicks(window.textArea(), u"more"_s);
    }) << true;
    QTest::newRow("results listed") << std::function<void(Window &)>([](Window &window) {
        QTest::mouseClick(window.listButton(), Qt::LeftButton);
    }) << true;
    QTest::newRow("seek list entry") << std::function<void(Window &)>([](Window &window) {
        QTest::mouseClick(Child<QPushButton>(window.seekListPage(), "Button3"), Qt::LeftButton);
    }) << true;
}

void TestMainWindow::errorBoxCancelAsksWhereWorkWouldBeLost()
{
    QFETCH(std::function<void(Window &)>, prepare);
    QFETCH(bool, asked);
    prepare(*m_window);
    // With Cancel in the error box and No to the question, a question means no kill, because No
    // carries on. No question means exactly one kill request.
    m_services->errorAnswer = Services::ErrorChoice::Cancel;
    m_services->questionAnswer = false;
    // The command throws a CommandError at once; the message text plays no part in the outcome
    // checked here.
    RunCommand(*m_services, [] { throw CommandError(u"Access denied"_s); });
    QCOMPARE(m_services->questions.size(), asked ? 1 : 0);
    QCOMPARE(m_services->killRequests, asked ? 0 : 1);
}

QTEST_MAIN(TestMainWindow)
void TestMainWindow::menuKeys_data()
{
    using Entry = std::function<QAction *(const Window &)>;
    QTest::addColumn<Entry>("entry");
    QTest::addColumn<QKeySequence>("keys");
    // std::function holds the accessor's member-function pointer and calls it with the window
    // passed as its argument.
    QTest::newRow("Open text") << Entry(&Window::openTextEntry)
                               << QKeySequence(Qt::CTRL | Qt::Key_O);
    QTest::newRow("Exit") << Entry(&Window::exitEntry) << QKeySequence(Qt::CTRL | Qt::Key_Q);
    QTest::newRow("Help") << Entry(&Window::helpEntry) << QKeySequence(Qt::Key_F1);
}

void TestMainWindow::menuKeys()
{
    using Entry = std::function<QAction *(const Window &)>;
    QFETCH(Entry, entry);
    QFETCH(QKeySequence, keys);

    QAction *action = entry(*m_window);
    // The menu shows the keys beside the entry.
    QVERIFY(action->shortcuts().contains(keys));
    // Shortcuts with the default window context fire only in the active window, and init here does
    // not activate it, so the test waits before pressing keys.
    QVERIFY(QTest::qWaitForWindowActive(m_form));
    QSignalSpy triggered(action, &QAction::triggered);
    // Sent to the focused text area, the keys must trigger the entry and must not be taken as
    // typing.
    QTest::keySequence(m_window->textArea(), keys);
    // Exactly one trigger: the shortcut fires once and is not also handled as a second route to
    // the entry.
    QCOMPARE(triggered.size(), 1);
    QVERIFY(m_services->errorBoxes.isEmpty());
}

#include "tst_main_window.moc"
