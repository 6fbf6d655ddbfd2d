/*
 * Drives the main window with key presses only. It checks that Tab leaves the text area while
 * Ctrl+Tab types a tab, that each keyboard route to the list command fills the results grid, and
 * that Tab walks a page's controls in a fixed order. Each test and data row gets a fresh Window
 * from init, made the active window so key presses have a focus widget, and cleanup destroys it so
 * no focus or text carries over.
 */
#include "app/main_window.h"
#include "support/window.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <memory>

// QTest::addColumn needs a registered metatype for its column type, so the std::function columns
// below cannot be declared without this.
Q_DECLARE_METATYPE(std::function<void(Window &)>)

using namespace Qt::StringLiterals;

// The window without the mouse: the focus leaves the text area, and a word list is made from the
// keyboard.
class TestKeyboard : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void tabLeavesTheTextAreaAndCtrlTabTypesATab();
    void listWithoutTheMouse_data();
    void listWithoutTheMouse();
    void tabGoesThroughAPageInReadingOrder_data();
    void tabGoesThroughAPageInReadingOrder();

private:
    // Owns the window under test; init and cleanup run around every data row, so each row starts
    // from a new window.
    std::unique_ptr<Window> m_window;
};

void TestKeyboard::init()
{
    m_window = std::make_unique<Window>();
    QVERIFY(m_window->exposed);
    m_window->form.activateWindow();
    // QApplication::focusWidget and key delivery depend on an active window, so the tests wait
    // until the window system reports it active.
    QVERIFY(QTest::qWaitForWindowActive(&m_window->form));
}

void TestKeyboard::cleanup()
{
    m_window.reset();
}

void TestKeyboard::tabLeavesTheTextAreaAndCtrlTabTypesATab()
{
    TextAreaWidget *text = m_window->textArea();
    text->setPlainText(u"ab"_s);
    // With the cursor at the end, the tab typed below lands after both letters, giving "ab\t".
    text->moveCursor(QTextCursor::End);
    text->setFocus();
    // Ctrl+Tab types a tab because plain Tab is taken for moving focus, as the next press shows.
    QTest::keyClick(text, Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(text->toPlainText(), u"ab\t"_s);

    QTest::keyClick(text, Qt::Key_Tab);
    QWidget *next = QApplication::focusWidget();
    QVERIFY(next && next != text);
    // Focus must come straight back, and the unchanged text shows that neither Tab nor Backtab
    // typed anything.
    QTest::keyClick(next, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), text);
    QCOMPARE(text->toPlainText(), u"ab\t"_s);
}

void TestKeyboard::listWithoutTheMouse_data()
{
    QTest::addColumn<std::function<void(Window &)>>("keys");
    QTest::newRow("Ctrl+Enter in the text area") << std::function<void(Window &)>([](Window &w) {
        w.textArea()->setFocus();
        QTest::keyClick(w.textArea(), Qt::Key_Return, Qt::ControlModifier);
    });
    QTest::newRow("F5 anywhere") << std::function<void(Window &)>([](Window &w) {
        // Shows another page first, so F5 is checked while the Word List page is hidden.
        w.pages()->setCurrentWidget(w.letterPage());
        QTest::keyClick(&w.form, Qt::Key_F5);
    });
    QTest::newRow("Word List, List!")
        << std::function<void(Window &)>([](Window &w) { w.action("listEntry")->trigger(); });
}

// "<< List! >>" from the keyboard lists the words as the button does, and the text stays.
void TestKeyboard::listWithoutTheMouse()
{
    QFETCH(std::function<void(Window &)>, keys);
    keys(*m_window);
    // Seven rows belong to the untouched starting line under the page's default options; changing
    // either changes this count.
    QCOMPARE(m_window->rows().size(), 7);
    QCOMPARE(m_window->textArea()->toPlainText(), u"Paste, open a file or write text here:"_s);
    // The shortcut is checked on the action itself, so the menu entry and the key share one
    // command.
    QCOMPARE(m_window->action("listEntry")->shortcut(), QKeySequence(Qt::Key_F5));
}

void TestKeyboard::tabGoesThroughAPageInReadingOrder_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QStringList>("order"); // object names; Tab reaches a radio group's ticked one
    // The order follows the page's geometry, line by line: Button12, Button15, Button25 and
    // Button17 all sit at y 88 at x 4, 124, 223 and 292.
    QTest::newRow("Word List") << u"TabSheet2"_s
                               << QStringList{u"RadioButton1"_s, u"Button16"_s, u"Button18"_s,
                                              u"Button5"_s,      u"Button12"_s, u"Button15"_s,
                                              u"Button25"_s,     u"Button17"_s, u"StringGrid1"_s,
                                              u"Button4"_s,      u"BitBtn1"_s,  u"Button19"_s,
                                              u"Button6"_s};
    QTest::newRow("Seek List Configure")
        << u"TabSheet1"_s
        << QStringList{u"Button1"_s, u"Edit3"_s,    u"Edit1"_s,   u"Button3"_s,  u"ListBox1"_s,
                       u"Button8"_s, u"Button10"_s, u"Button9"_s, u"Button24"_s, u"Button28"_s};
}

// Tab from the page's first control goes through every control of the page, line by line.
void TestKeyboard::tabGoesThroughAPageInReadingOrder()
{
    QFETCH(QString, page);
    QFETCH(QStringList, order);
    // findChild searches recursively, so the page is found by name however deep the tab widget
    // nests it.
    auto *shown = m_window->form.findChild<QWidget *>(page);
    m_window->pages()->setCurrentWidget(shown);
    shown->findChild<QWidget *>(order.front())->setFocus();
    QStringList reached;
    // Focus is recorded before each press, so after N presses N names are compared, and the last
    // Tab's destination is never checked.
    for (qsizetype i = 0; i < order.size(); ++i) {
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(focus);
        reached.append(focus->objectName());
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    QCOMPARE(reached, order);
}

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
