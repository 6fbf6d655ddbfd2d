/*
 * Tests the All Words Configure page inside a real window from the Window fixture, whose
 * FakeServices record message boxes, error boxes and file dialogs. init shows the page in a fresh
 * window before each test and cleanup destroys it, so every test starts from the page's defaults.
 * The coupling tests replay short scripts of user steps through act, which picks items with the
 * mouse, types into the editable boxes or ticks the exact-length box. They then compare the three
 * length boxes, the two check boxes and the messages with each data row.
 */
#include "app/main_window.h"
#include "core/seeklist/seek_file.h"
#include "gui/kit/command_guard.h"
#include "gui/seeklist/seek_list_page.h"
#include "gui/wordlist/all_words_configure_page.h"
#include "gui/wordlist/word_list_page.h"
#include "support/window.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

// The All Words Configure page through the real window: its layout, the rules that couple the
// length boxes and check boxes, and the buttons that move between the pages.
class TestAllWordsConfigurePage : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void layout_data();
    void layout();
    void coupling_data();
    void coupling();
    void pickedItemRunsTheHandlerOnce();
    void navigation_data();
    void navigation();
    void noControlCoversAnother();
    void wordChoicesStartAtTheirDefaults();
    void stopList_data();
    void stopList();

private:
    void act(const QString &step);
    void pick(QComboBox *box, const QString &item);
    QComboBox *box(QChar digit) const;

    std::unique_ptr<Window> m_window;
    FakeServices *m_services = nullptr;
    MainWindow *m_form = nullptr;
    // Points into m_window; init sets it again for each new window.
    AllWordsConfigurePage *m_page = nullptr;
};

void TestAllWordsConfigurePage::init()
{
    m_window = std::make_unique<Window>();
    m_services = &m_window->services;
    m_form = &m_window->form;
    m_page = m_window->allWordsPage();
    QVERIFY(m_window->exposed);
    // Makes the page current so its controls are shown and can take mouse clicks.
    m_window->pages()->setCurrentWidget(m_page);
}

void TestAllWordsConfigurePage::cleanup()
{
    m_window.reset();
}

void TestAllWordsConfigurePage::layout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("bold");
    // Labels size themselves to their caption: only where they start is fixed (width 0).
    const QList<std::tuple<const char *, QRect, int, bool>> rows{
        {"Label4", {92, 32, 186, 23}, 19, true},      {"Label3", {148, 93, 0, 0}, 12, false},
        {"ComboBox1", {212, 88, 40, 23}, 12, true},   {"Label1", {268, 93, 0, 0}, 12, false},
        {"CheckBox1", {20, 104, 118, 19}, 12, false}, {"Label5", {148, 127, 0, 0}, 12, false},
        {"ComboBox2", {212, 120, 40, 23}, 12, true},  {"Label2", {268, 125, 0, 0}, 12, false},
        {"CheckBox2", {20, 194, 125, 19}, 12, false}, {"ComboBox3", {159, 192, 46, 23}, 12, true},
        {"Label8", {212, 197, 0, 0}, 12, false},      {"CheckBox6", {20, 256, 109, 19}, 12, false},
        {"CheckBox3", {20, 320, 320, 19}, 12, false}, {"Button26", {159, 384, 75, 25}, 12, true},
    };
    for (const auto &[name, geometry, pixelSize, bold] : rows)
        QTest::newRow(name) << QString::fromLatin1(name) << geometry << pixelSize << bold;
}

void TestAllWordsConfigurePage::layout()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(int, pixelSize);
    QFETCH(bool, bold);
    auto *control = m_page->findChild<QWidget *>(name);
    QVERIFY(control);
    QCOMPARE(control->pos(), geometry.topLeft());
    // Labels are checked only for their position and for being at least as wide as their size
    // hint, because their size follows the caption.
    if (auto *label = qobject_cast<QLabel *>(control)) {
        // A label shows its whole caption.
        QVERIFY(label->width() >= label->sizeHint().width());
    } else if (auto *check = qobject_cast<QCheckBox *>(control)) {
        // Check boxes keep the listed top-left corner and height. They may be wider than listed to
        // fit their caption, but they must end inside the page.
        QCOMPARE(check->height(), geometry.height());
        QVERIFY(check->width() >= geometry.width());
        QVERIFY(check->width() >= check->sizeHint().width());
        QVERIFY(control->geometry().right() < m_page->width());
    } else {
        // Every other control must match the listed position and size exactly.
        QCOMPARE(control->geometry(), geometry);
    }
    QCOMPARE(control->font().pixelSize(), pixelSize);
    QCOMPARE(control->font().bold(), bold);
    // Every listed control must use Arial at the listed pixel size and weight.
    QCOMPARE(control->font().family(), u"Arial"_s);
}

QComboBox *TestAllWordsConfigurePage::box(QChar digit) const
{
    // Maps the digit at the end of a step's verb to a box: 1 is the minimum, 2 the maximum, and
    // any other digit the exact-length box.
    return digit == u'1' ? m_window->minimumLength()
        : digit == u'2'  ? m_window->maximumLength()
                         : m_window->exactLength();
}

// Picks an item from the box's drop-down list with the mouse, as a user does.
void TestAllWordsConfigurePage::pick(QComboBox *box, const QString &item)
{
    // An item that is not in the box fails the test before the popup opens.
    const int row = box->findText(item);
    QVERIFY(row >= 0);
    box->showPopup();
    QAbstractItemView *list = box->view();
    // The popup may not be visible at once, so the test polls before clicking.
    QTRY_VERIFY(list->isVisible());
    const QModelIndex index = box->model()->index(row, 0);
    // Scrolling first puts the item's rectangle inside the viewport; otherwise the click could
    // miss it.
    list->scrollTo(index);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
    // Waiting for the list to close makes sure the pick is handled before the next step.
    QTRY_VERIFY(!list->isVisible());
}

// One step of a user, written "pick1 5" (pick 5 in ComboBox1), "type2 x" (type x into
// ComboBox2 over its text, press Enter and leave the box), "click" (click "List only words
// with") or "tick" (tick it from code).
void TestAllWordsConfigurePage::act(const QString &step)
{
    // For "pick1 5" the verb is pick1 and the value is 5; the last character of the verb picks the
    // box.
    const QString verb = step.section(u' ', 0, 0);
    const QString value = step.section(u' ', 1);
    if (verb.startsWith(u"pick"_s)) {
        pick(box(verb.back()), value);
    } else if (verb.startsWith(u"type"_s)) {
        QComboBox *target = box(verb.back());
        target->setFocus();
        // Selecting everything first makes the typed text replace the box's text instead of adding
        // to it.
        target->lineEdit()->selectAll();
        QTest::keyClicks(target, value);
        QTest::keyClick(target, Qt::Key_Return);
        // Moving focus to OK makes the box lose focus, so any handling on leaving the box has run
        // before the checks.
        m_window->allWordsOkButton()->setFocus();
    } else if (verb == u"click"_s) {
        QTest::mouseClick(m_window->exactLengthOnly(), Qt::LeftButton);
    } else if (verb == u"tick"_s) {
        // Ticking from code gives no mouse click; the data row expects the same result as a click.
        m_window->exactLengthOnly()->setChecked(true);
    } else {
        QFAIL(qPrintable(u"unknown step "_s + step));
    }
}

void TestAllWordsConfigurePage::coupling_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("minimum");
    QTest::addColumn<QString>("maximum");
    QTest::addColumn<bool>("lengthFilter"); // "Ignore words with:"
    QTest::addColumn<bool>("exactLength");  // "List only words with"
    QTest::addColumn<int>("rangeMessages");
    QTest::addColumn<QString>("error");

    // An empty error means that no error box is expected.
    const QString none;
    QTest::newRow("minimum picked")
        << QStringList{u"pick1 5"_s} << u"5"_s << u"50"_s << true << false << 0 << none;
    // Minimum 20 above maximum 10 is refused with one "invalid range!" message, and the minimum
    // falls back to 2.
    QTest::newRow("minimum above maximum") << QStringList{u"pick2 10"_s, u"pick1 20"_s} << u"2"_s
                                           << u"10"_s << true << false << 1 << none;
    // Maximum 3 below minimum 5 is refused, and the maximum goes to 20, not back to its earlier
    // 50.
    QTest::newRow("maximum below minimum") << QStringList{u"pick1 5"_s, u"pick2 3"_s} << u"5"_s
                                           << u"20"_s << true << false << 1 << none;
    QTest::newRow("equal bounds") << QStringList{u"pick1 7"_s, u"pick2 7"_s} << u"7"_s << u"7"_s
                                  << true << false << 0 << none;
    // Ticking exact length copies the exact box into both bounds, which gives 2 and 2 with the
    // defaults.
    QTest::newRow("exact length ticked")
        << QStringList{u"click"_s} << u"2"_s << u"2"_s << true << true << 0 << none;
    QTest::newRow("exact length picked while ticked")
        << QStringList{u"click"_s, u"pick3 7"_s} << u"7"_s << u"7"_s << true << true << 0 << none;
    QTest::newRow("exact length picked while not ticked")
        << QStringList{u"pick3 7"_s} << u"2"_s << u"50"_s << true << false << 0 << none;
    // Picking a bound while exact length is ticked unticks it and also unticks the length filter.
    QTest::newRow("minimum pick ends exact length")
        << QStringList{u"click"_s, u"pick3 7"_s, u"pick1 3"_s} << u"3"_s << u"7"_s << false << false
        << 0 << none;
    QTest::newRow("maximum pick ends exact length")
        << QStringList{u"click"_s, u"pick3 7"_s, u"pick2 9"_s} << u"7"_s << u"9"_s << false << false
        << 0 << none;
    QTest::newRow("corrected pick ends exact length")
        << QStringList{u"pick3 5"_s, u"click"_s, u"pick1 7"_s} << u"2"_s << u"5"_s << false << false
        << 1 << none;
    // Unticking by hand keeps both bounds at 6 but also clears the filter.
    QTest::newRow("exact length unticked by hand")
        << QStringList{u"pick3 6"_s, u"click"_s, u"click"_s} << u"6"_s << u"6"_s << false << false
        << 0 << none;
    QTest::newRow("ticked from code like a click")
        << QStringList{u"pick3 4"_s, u"tick"_s} << u"4"_s << u"4"_s << true << true << 0 << none;
    QTest::newRow("typed exact length is copied")
        << QStringList{u"type3 33"_s, u"click"_s} << u"33"_s << u"33"_s << true << true << 0
        << none;
    // Ticking overwrites even text typed into the bounds: abc and 1 both become the exact value 2.
    QTest::newRow("typed bounds replaced by exact length")
        << QStringList{u"type1 abc"_s, u"type2 1"_s, u"click"_s} << u"2"_s << u"2"_s << true << true
        << 0 << none;
    // Typing runs no handler: no check of the range, the shortcut stays, even when the typed
    // text is an item of the list or the box is left after code set its text.
    QTest::newRow("typed bounds never checked")
        << QStringList{u"click"_s, u"pick3 7"_s, u"type1 9"_s, u"type2 3"_s} << u"9"_s << u"3"_s
        << true << true << 0 << none;
    // With x in the maximum, the minimum pick shows one error box naming the maximum and stops
    // there: the pick stays, exact length stays ticked and no range message appears.
    QTest::newRow("typed letter in maximum, minimum picked")
        << QStringList{u"click"_s, u"type2 x"_s, u"pick1 5"_s} << u"5"_s << u"x"_s << true << true
        << 0 << u"Maximum length: \"x\" is an invalid integer"_s;
    QTest::newRow("typed letter in minimum, maximum picked")
        << QStringList{u"type1 ab"_s, u"pick2 9"_s} << u"ab"_s << u"9"_s << true << false << 0
        << u"Minimum length: \"ab\" is an invalid integer"_s;
    // The maximum pick still reads the typed 100 in the minimum, even though it is not in the
    // list: 100 above 9 gives one range message and the maximum goes to 20.
    QTest::newRow("out of list value typed, other box picked")
        << QStringList{u"type1 100"_s, u"pick2 9"_s} << u"100"_s << u"20"_s << true << false << 1
        << none;
}

void TestAllWordsConfigurePage::coupling()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, minimum);
    QFETCH(QString, maximum);
    QFETCH(bool, lengthFilter);
    QFETCH(bool, exactLength);
    QFETCH(int, rangeMessages);
    QFETCH(QString, error);

    for (const QString &step : steps) {
        act(step);
        // Stops at the first failed step, because a QVERIFY inside a helper returns only from that
        // helper.
        if (QTest::currentTestFailed())
            return;
    }
    QCOMPARE(m_window->minimumLength()->currentText(), minimum);
    QCOMPARE(m_window->maximumLength()->currentText(), maximum);
    QCOMPARE(m_window->lengthFilter()->isChecked(), lengthFilter);
    QCOMPARE(m_window->exactLengthOnly()->isChecked(), exactLength);
    // QStringList(n, text) builds n copies, so a row with zero range messages expects an empty
    // list.
    QCOMPARE(m_services->messageTexts(), QStringList(rangeMessages, u"invalid range!"_s));
    for (const FakeServices::Message &message : m_services->messages) {
        QCOMPARE(message.title, u"Quenby"_s);
        QCOMPARE(message.icon, Services::Icon::None);
    }
    // Error boxes are compared as ErrorBoxText formats the expected detail, and only when the row
    // names an error.
    QCOMPARE(m_services->errorBoxes,
             error.isEmpty() ? QStringList() : QStringList{ErrorBoxText(error)});
}

void TestAllWordsConfigurePage::pickedItemRunsTheHandlerOnce()
{
    // The list opens on the item the box shows, also after code set the text.
    act(u"click"_s);
    // With exact length ticked, this pick sets both bounds to 7 from code, and their current index
    // must follow so that their popups open on 7.
    act(u"pick3 7"_s);
    QCOMPARE(m_window->minimumLength()->currentIndex(),
             m_window->minimumLength()->findText(u"7"_s));
    QCOMPARE(m_window->maximumLength()->currentIndex(),
             m_window->maximumLength()->findText(u"7"_s));

    // Picking the item the box already shows is a pick as well.
    act(u"pick2 7"_s);
    // Picking the 7 that the maximum already shows still runs the handler once: exact length and
    // the filter are unticked, and 7 to 7 is a valid range, so no message appears.
    QVERIFY(!m_window->exactLengthOnly()->isChecked());
    QVERIFY(!m_window->lengthFilter()->isChecked());
    QVERIFY(m_services->messages.isEmpty());
}

void TestAllWordsConfigurePage::navigation_data()
{
    // A control of the window, by the fixture's accessor.
    using Control = std::function<QWidget *(const Window &)>;
    QTest::addColumn<Control>("button");
    QTest::addColumn<Control>("page");
    QTest::addColumn<bool>("seekListBefore");
    QTest::addColumn<bool>("seekListAfter");
    // A pointer to a member function converts to the std::function, which calls it on the window
    // passed in.
    const Control wordList = &Window::wordListPage;
    const Control allWordsOk = &Window::allWordsOkButton;
    // Opening a configure page also selects its option: Configure of All Words turns Seek List
    // off, and configure of Seek List turns it on.
    QTest::newRow("Configure") << Control(&Window::configureAllWordsButton)
                               << Control(&Window::allWordsPage) << true << false;
    QTest::newRow("configure") << Control(&Window::configureSeekListButton)
                               << Control(&Window::seekListPage) << false << true;
    // OK of All Words returns to the word list and leaves the Seek List option as it was, on or
    // off.
    QTest::newRow("OK of All Words") << allWordsOk << wordList << true << true;
    QTest::newRow("OK of All Words, all words") << allWordsOk << wordList << false << false;
    QTest::newRow("OK of Seek List")
        << Control(&Window::seekListOkButton) << wordList << false << false;
}

void TestAllWordsConfigurePage::navigation()
{
    using Control = std::function<QWidget *(const Window &)>;
    QFETCH(Control, button);
    QFETCH(Control, page);
    QFETCH(bool, seekListBefore);
    QFETCH(bool, seekListAfter);

    (seekListBefore ? m_window->seekListOption() : m_window->allWordsOption())->setChecked(true);
    QWidget *pushButton = button(*m_window);
    QVERIFY(pushButton);
    // The button is clicked on the page that shows it.
    for (QWidget *owner = pushButton; owner; owner = owner->parentWidget()) {
        if (m_window->pages()->indexOf(owner) >= 0)
            m_window->pages()->setCurrentWidget(owner);
    }
    QTest::mouseClick(pushButton, Qt::LeftButton);

    QCOMPARE(m_window->pages()->currentWidget(), page(*m_window));
    QCOMPARE(m_window->seekListOption()->isChecked(), seekListAfter);
    QCOMPARE(m_window->allWordsOption()->isChecked(), !seekListAfter);
    QVERIFY(m_services->messages.isEmpty());
}

// The controls of which words count were added in the free places: none covers another.
void TestAllWordsConfigurePage::noControlCoversAnother()
{
    const QList<QWidget *> controls = m_page->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    // The page has exactly 24 direct child widgets, so adding or removing a control fails this
    // count.
    QCOMPARE(controls.size(), 24);
    for (const QWidget *control : controls) {
        // Each control must lie wholly inside the page and overlap no other; the failure text
        // names the control, or the overlapping pair.
        QVERIFY2(m_page->rect().contains(control->geometry()), qPrintable(control->objectName()));
        for (const QWidget *other : controls) {
            if (other != control)
                QVERIFY2(!control->geometry().intersects(other->geometry()),
                         qPrintable(control->objectName() + u" covers "_s + other->objectName()));
        }
    }
}

void TestAllWordsConfigurePage::wordChoicesStartAtTheirDefaults()
{
    QCOMPARE(Child<QComboBox>(m_page, "letterCase")->currentText(), u"Merge A to Z"_s);
    QCOMPARE(Child<QComboBox>(m_page, "letterCase")->count(), 3);
    QCOMPARE(Child<QSpinBox>(m_page, "phraseWords")->value(), 1);
    QCOMPARE(Child<QSpinBox>(m_page, "phraseWords")->maximum(), 5);
    QCOMPARE(Child<QSpinBox>(m_page, "minimumFrequency")->value(), 1);
    QVERIFY(!Child<QCheckBox>(m_page, "leaveOutWords")->isChecked());
    auto *unicodeWords = Child<QCheckBox>(m_page, "unicodeWords");
    QCOMPARE(unicodeWords->text(), u"Unicode word boundaries"_s);
    QVERIFY(!unicodeWords->isChecked());
    // options() must agree with the controls: merged ASCII letter case, one-word phrases, minimum
    // frequency 1, no stop words and Unicode boundaries off.
    const WordListOptions options = m_page->options();
    QCOMPARE(options.letterCase, LetterCase::MergeAsciiLetters);
    QCOMPARE(options.phraseWords, 1);
    QCOMPARE(options.minimumFrequency, 1);
    QVERIFY(options.stopWords.isEmpty());
    QVERIFY(!options.unicodeWords && !m_page->unicodeWords());
    // One click on the box turns Unicode boundaries on in both options() and unicodeWords().
    QTest::mouseClick(unicodeWords, Qt::LeftButton);
    QVERIFY(m_page->options().unicodeWords && m_page->unicodeWords());
}

// Choosing a list, or ticking the box before one is chosen, reads a "*.seek" file as the seek
// list page does; what cannot be read changes nothing.
void TestAllWordsConfigurePage::stopList_data()
{
    QTest::addColumn<QString>("control"); // clicked: the button or the box
    QTest::addColumn<QString>("file");    // the answer of the dialog; "" cancels
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<QStringList>("stopWords");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<int>("errorBoxes");

    const QStringList none;
    QTest::newRow("choose") << u"chooseStopList"_s << u"list.seek"_s << true
                            << QStringList{u"the"_s, u"Of"_s} << none << 0;
    QTest::newRow("tick asks for a list") << u"leaveOutWords"_s << u"list.seek"_s << true
                                          << QStringList{u"the"_s, u"Of"_s} << none << 0;
    // Ticking the box and cancelling the dialog leaves the box unticked and reports the cancel in
    // a message.
    QTest::newRow("tick, cancelled") << u"leaveOutWords"_s << QString() << false << none
                                     << QStringList{u"Open file was cancelled"_s} << 0;
    // A chosen file that cannot be read gives one error box and no message, and leaves the box
    // unticked.
    QTest::newRow("missing file") << u"chooseStopList"_s << u"missing.seek"_s << false << none
                                  << none << 1;
}

void TestAllWordsConfigurePage::stopList()
{
    QFETCH(QString, control);
    QFETCH(QString, file);
    QFETCH(bool, ticked);
    QFETCH(QStringList, stopWords);
    QFETCH(QStringList, messages);
    QFETCH(int, errorBoxes);

    QTemporaryDir folder;
    // list.seek always exists and holds two words; missing.seek is never written, so choosing it
    // fails to read.
    WriteSeekFile(folder.filePath(u"list.seek"_s), {u"the"_s, u"Of"_s});
    // Queues the dialog's answer; an empty optional stands for a cancelled dialog.
    m_services->fileAnswers.append(file.isEmpty() ? std::optional<QString>()
                                                  : folder.filePath(file));
    QTest::mouseClick(m_page->findChild<QWidget *>(control), Qt::LeftButton);

    // Either control opens exactly one file dialog, filtered to .seek files.
    QCOMPARE(m_services->fileDialogs.size(), 1);
    QCOMPARE(m_services->fileDialogs.front().filter, u"Seek file (*.seek)"_s);
    QCOMPARE(Child<QCheckBox>(m_page, "leaveOutWords")->isChecked(), ticked);
    QCOMPARE(Child<QLineEdit>(m_page, "stopListFile")->text(),
             ticked ? folder.filePath(file) : QString());
    QCOMPARE(m_page->options().stopWords, stopWords);
    QCOMPARE(m_services->messageTexts(), messages);
    QCOMPARE(m_services->errorBoxes.size(), errorBoxes);
    // Rows that read no list end here.
    if (!ticked)
        return;
    // Unticked, the list is kept but leaves nothing out; ticked again, no dialog asks.
    QTest::mouseClick(Child<QCheckBox>(m_page, "leaveOutWords"), Qt::LeftButton);
    QVERIFY(m_page->options().stopWords.isEmpty());
    QTest::mouseClick(Child<QCheckBox>(m_page, "leaveOutWords"), Qt::LeftButton);
    QCOMPARE(m_page->options().stopWords, stopWords);
    QCOMPARE(m_services->fileDialogs.size(), 1);
}

QTEST_MAIN(TestAllWordsConfigurePage)
#include "tst_all_words_configure_page.moc"
