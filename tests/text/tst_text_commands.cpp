/*
 * Tests the text commands through a WindowWithFiles, whose temporary folder holds the files the
 * tests open and save. FakeServices stand in for the dialogs: a test queues a path in fileAnswers
 * before a command asks for one. Afterwards it reads fileDialogs, messageTexts() and errorBoxes to
 * see what was shown. With no queued answer, a file dialog counts as cancelled. init makes a fresh
 * window for each test and checks that its folder exists and that it is shown; cleanup destroys
 * both.
 */
#include "app/main_menu.h"
#include "app/main_window.h"
#include "gui/kit/command_guard.h"
#include "gui/text/text_area.h"
#include "support/file_bytes.h"
#include "support/window_with_files.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QDropEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QUrl>

#include <memory>

using namespace Qt::StringLiterals;

// Open, Paste, Clear and Save Text as, driven through the buttons and the File menu, and what
// the text area takes by drag and drop and by Ctrl+V.
class TestTextCommands : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void openShowsTheTextAndThePath_data();
    void openShowsTheTextAndThePath();
    void openWithInvalidCharacters_data();
    void openWithInvalidCharacters();
    void scrollBarOnlyForALongText();
    void unreadableFileKeepsTextAndPath_data();
    void unreadableFileKeepsTextAndPath();
    void cancelledOpenChangesNothing();
    void pasteAtTheCaretOrOverTheSelection_data();
    void pasteAtTheCaretOrOverTheSelection();
    void pasteWithoutTextDoesNothing();
    void pasteCutsTheTextAtANul();
    void droppedFileOpensAsOpenDoes_data();
    void droppedFileOpensAsOpenDoes();
    void droppedTextGoesInWhereItIsDropped();
    void textWithANulGoesInCut_data();
    void textWithANulGoesInCut();
    void clearEmptiesTextPathAndStatus();
    void saveWritesTheExactBytes();
    void openedFileSavesWithCrLf();
    void failedSaveShowsTheError();
    void cancelledSaveShowsItsMessage();

private:
    void click(QPushButton *button);
    QString text() const { return TextAreaContent(*m_window->textArea()); }
    void open(const QString &path);
    void dropAt(int position, const QMimeData &data);
    void placeCaret(int position);

    // Owns the window and its folder for one test; m_services and m_form point into it.
    std::unique_ptr<WindowWithFiles> m_window;
    FakeServices *m_services = nullptr;
    MainWindow *m_form = nullptr;
};

void TestTextCommands::init()
{
    m_window = std::make_unique<WindowWithFiles>();
    QVERIFY(m_window->folder.isValid());
    m_services = &m_window->services;
    m_form = &m_window->form;
    QVERIFY(m_window->exposed);
}

void TestTextCommands::cleanup()
{
    m_window.reset();
}

void TestTextCommands::click(QPushButton *button)
{
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton);
}

void TestTextCommands::open(const QString &path)
{
    // Queued first, so the file dialog that the Open button shows returns this path.
    m_services->fileAnswers.append(path);
    click(m_window->openButton());
}

// Drops data on the text area where the character at position stands.
void TestTextCommands::dropAt(int position, const QMimeData &data)
{
    QTextCursor cursor = m_window->textArea()->textCursor();
    cursor.setPosition(position);
    // The middle of the caret's rectangle at that position is the point where the drop happens.
    const QPoint at = m_window->textArea()->cursorRect(cursor).center();
    // Qt delivers a drop to the widget that accepted the drag's entry.
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(m_window->textArea()->viewport(), &enter);
    // If the entry is refused, the drop is never delivered to the text area.
    QVERIFY(enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(m_window->textArea()->viewport(), &drop);
    QVERIFY(drop.isAccepted());
}

void TestTextCommands::placeCaret(int position)
{
    QTextCursor cursor = m_window->textArea()->textCursor();
    cursor.setPosition(position);
    m_window->textArea()->setTextCursor(cursor);
}

void TestTextCommands::openShowsTheTextAndThePath_data()
{
    QTest::addColumn<bool>("fromMenu");
    QTest::newRow("Open button") << false;
    QTest::newRow("File menu") << true;
}

void TestTextCommands::openShowsTheTextAndThePath()
{
    QFETCH(bool, fromMenu);
    // The file holds UTF-8 "café" and no final line break.
    const QString path = m_window->writeFile(u"story.txt"_s, "caf\xC3\xA9\nend"_ba);
    m_services->fileAnswers.append(path);
    if (fromMenu)
        m_window->openTextEntry()->trigger();
    else
        click(m_window->openButton());

    // The text gains a final line break when it is opened.
    QCOMPARE(text(), u"café\nend\n"_s);
    // After opening, the caret is at the start and the document has no undo history.
    QCOMPARE(m_window->textArea()->textCursor().position(), 0);
    QVERIFY(!m_window->textArea()->document()->isUndoAvailable());
    QVERIFY(m_window->filePath()->isVisible());
    QCOMPARE(m_window->filePath()->text(), path);
    // Exactly one file dialog is shown, with this filter of the formats that Open reads.
    QCOMPARE(m_services->fileDialogs.size(), 1);
    QCOMPARE(m_services->fileDialogs[0].filter,
             u"Text file (*.txt *.docx *.odt *.fodt *.epub *.pdf *.html *.htm *.xhtml)"
             ";;All files (*)"_s);
    QCOMPARE(m_services->messageTexts(), QStringList());
    QCOMPARE(m_services->errorBoxes, QStringList());
}

void TestTextCommands::openWithInvalidCharacters_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    // Every row, the empty file included, expects a single "invalid characters in text" message.
    QTest::newRow("empty file") << ""_ba << u""_s;
    // A NUL in the first 8 KiB refuses the file as binary; past them it ends the text.
    const QByteArray lead = QByteArray("ab\n").repeated(3000);
    QTest::newRow("NUL past the first 8 KiB")
        << lead + QByteArray("cd\0ef\n", 6) << QString::fromLatin1(lead) + u"cd"_s;
    // A NUL as the first character leaves an empty text, yet the path is shown.
    QTest::newRow("UTF-16 NUL first") << QByteArray::fromHex("feff00000061") << u""_s;
}

void TestTextCommands::openWithInvalidCharacters()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    const QString path = m_window->writeFile(u"odd.txt"_s, bytes);
    open(path);
    QCOMPARE(this->text(), text);
    QCOMPARE(m_window->filePath()->text(), path);
    QVERIFY(m_window->filePath()->isVisible());
    QCOMPARE(m_services->messageTexts(), QStringList{u"invalid characters in text"_s});
}

void TestTextCommands::scrollBarOnlyForALongText()
{
    QScrollBar *scrollBar = m_window->textArea()->verticalScrollBar();
    // 200 lines need a vertical scroll bar; one line needs none, and the policy stays "as needed".
    open(m_window->writeFile(u"long.txt"_s, QByteArray("line\n").repeated(200)));
    QVERIFY(scrollBar->isVisible());
    open(m_window->writeFile(u"short.txt"_s, "line"_ba));
    QVERIFY(!scrollBar->isVisible());
    QCOMPARE(m_window->textArea()->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
}

// The error says why the file was not opened; the text, its undo history and the path stay.
void TestTextCommands::unreadableFileKeepsTextAndPath_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes"); // null: no such file
    QTest::addColumn<QString>("reason");
    // A null bytes value means nothing is written, so only the path exists.
    QTest::newRow("missing") << u"missing.txt"_s << QByteArray() << u"No such file or directory"_s;
    // This path is made into a folder by the mkpath call in the test.
    QTest::newRow("folder") << u"folder"_s << QByteArray() << u"is a folder, not a file"_s;
    // These bytes hold NULs within the first 8 KiB, so the file is refused as binary.
    QTest::newRow("binary") << u"a.out"_s
                            << "\x7f"
                               "ELF\x02\x01\x01\0\0\0\0"_ba
                            << u"looks like a binary file, not a text"_s;
}

void TestTextCommands::unreadableFileKeepsTextAndPath()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    const QString first = m_window->writeFile(u"first.txt"_s, "first"_ba);
    open(first);
    // The caret is at 0 after opening, so the typing goes in front: "edited first", and it gives
    // the document an undo history.
    QTest::keyClicks(m_window->textArea(), u"edited "_s);
    QVERIFY(QDir().mkpath(m_window->path(u"folder"_s)));

    const QString chosen = bytes.isNull() ? m_window->path(name) : m_window->writeFile(name, bytes);
    open(chosen);
    QCOMPARE(m_services->errorBoxes,
             QStringList{ErrorBoxText(u"Unable to open file \""_s + chosen + u"\": "_s + reason)});
    QCOMPARE(text(), u"edited first\n"_s);
    QVERIFY(m_window->textArea()->document()->isUndoAvailable());
    QCOMPARE(m_window->filePath()->text(), first);
    // The wait cursor of the failed read is gone again.
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
}

void TestTextCommands::cancelledOpenChangesNothing()
{
    click(m_window->openButton());
    QCOMPARE(m_services->messageTexts(), QStringList{u"Open file was cancelled"_s});
    // The text that a new window starts with stays, and no path is shown.
    QCOMPARE(text(), u"Paste, open a file or write text here:"_s);
    QVERIFY(m_window->filePath()->isHidden());
}

void TestTextCommands::pasteAtTheCaretOrOverTheSelection_data()
{
    QTest::addColumn<int>("anchor");
    QTest::addColumn<int>("position");
    QTest::addColumn<bool>("fromMenu");
    QTest::addColumn<QString>("text");
    // Each row pastes "X\r\nY", and CR LF goes in as a single line break.
    QTest::newRow("at the start") << 0 << 0 << false << u"X\nYone two"_s;
    QTest::newRow("at the caret") << 3 << 3 << true << u"oneX\nY two"_s;
    // From 1 to 6, "ne tw" is replaced and "o" stays on each side.
    QTest::newRow("over a selection") << 1 << 6 << false << u"oX\nYo"_s;
    // A selection made backward gives the same result as a forward one.
    QTest::newRow("over a backward selection") << 6 << 1 << true << u"oX\nYo"_s;
    QTest::newRow("at the end") << 7 << 7 << false << u"one twoX\nY"_s;
}

void TestTextCommands::pasteAtTheCaretOrOverTheSelection()
{
    QFETCH(int, anchor);
    QFETCH(int, position);
    QFETCH(bool, fromMenu);
    QFETCH(QString, text);
    m_window->textArea()->setPlainText(u"one two"_s);
    QTextCursor cursor = m_window->textArea()->textCursor();
    cursor.setPosition(anchor);
    cursor.setPosition(position, QTextCursor::KeepAnchor);
    m_window->textArea()->setTextCursor(cursor);
    // The Paste button and menu entry read this fake clipboard.
    m_services->clipboard = u"X\r\nY"_s;
    if (fromMenu)
        m_window->pasteEntry()->trigger();
    else
        click(m_window->pasteButton());
    QCOMPARE(this->text(), text);
    QCOMPARE(m_services->messageTexts(), QStringList());
}

void TestTextCommands::pasteWithoutTextDoesNothing()
{
    m_window->textArea()->selectAll();
    // With no clipboard text, Paste leaves both the text and the selection as they were, and shows
    // no message.
    m_services->clipboard.reset();
    click(m_window->pasteButton());
    QCOMPARE(text(), u"Paste, open a file or write text here:"_s);
    QVERIFY(m_window->textArea()->textCursor().hasSelection());
    QCOMPARE(m_services->messageTexts(), QStringList());
}

// The text area cannot hold a NUL: a pasted text ends before it, and the user is told.
void TestTextCommands::pasteCutsTheTextAtANul()
{
    m_window->textArea()->setPlainText(u"one two"_s);
    QTextCursor cursor = m_window->textArea()->textCursor();
    cursor.setPosition(3);
    m_window->textArea()->setTextCursor(cursor);
    // The _s literal keeps the NUL inside the string, which is three characters long.
    m_services->clipboard = u"A\0B"_s;
    click(m_window->pasteButton());
    QCOMPARE(text(), u"oneA two"_s);
    QCOMPARE(m_services->messageTexts(), QStringList{u"invalid characters in text"_s});
}

void TestTextCommands::droppedFileOpensAsOpenDoes_data()
{
    QTest::addColumn<QByteArray>("bytes"); // none: the file is missing
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("messages");
    // CR LF becomes one line break, and a final one is added as Open does.
    QTest::newRow("text file") << "caf\xC3\xA9\r\nend"_ba << u"café\nend\n"_s << QStringList();
    // 3000 times "ab " is 9000 bytes, past the first 8 KiB, so the NUL only ends the text.
    const QByteArray lead = QByteArray("ab ").repeated(3000);
    QTest::newRow("NUL in the file, past its first 8 KiB")
        << lead + QByteArray("ab\0cd", 5) << QString::fromLatin1(lead) + u"ab"_s
        << QStringList{u"invalid characters in text"_s};
    // A missing file leaves "one two" as it was.
    QTest::newRow("missing file") << QByteArray() << u"one two"_s << QStringList();
}

void TestTextCommands::droppedFileOpensAsOpenDoes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QFETCH(QStringList, messages);
    const bool missing = bytes.isNull();
    const QString path
        = missing ? m_window->path(u"missing.txt"_s) : m_window->writeFile(u"dropped.txt"_s, bytes);
    m_window->textArea()->setPlainText(u"one two"_s);
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    data.setText(path); // as file managers offer it too: the file wins over its name
    dropAt(3, data);

    if (missing) {
        // QTRY_COMPARE processes events until the check holds or times out, so the dropped file
        // may be opened after the drop returns.
        QTRY_COMPARE(m_services->errorBoxes,
                     QStringList{ErrorBoxText(u"Unable to open file \""_s + path
                                              + u"\": No such file or directory"_s)});
        QVERIFY(m_window->filePath()->isHidden());
    } else {
        QTRY_COMPARE(m_window->filePath()->text(), path);
        QVERIFY(m_window->filePath()->isVisible());
        QCOMPARE(m_services->errorBoxes, QStringList());
    }
    QCOMPARE(this->text(), text);
    QCOMPARE(m_services->messageTexts(), messages);
    // A dropped file is opened without any file dialog.
    QVERIFY(m_services->fileDialogs.isEmpty());
}

// Text dragged from elsewhere goes in as Qt puts it, at the drop position.
void TestTextCommands::droppedTextGoesInWhereItIsDropped()
{
    m_window->textArea()->setPlainText(u"one two"_s);
    QMimeData data;
    data.setText(u"X"_s);
    dropAt(3, data);
    // Plain dropped text is inserted at the drop point, position 3, and sets no path.
    QCOMPARE(text(), u"oneX two"_s);
    QVERIFY(m_window->filePath()->isHidden());
    // Lets any message posted after the drop arrive before the check that there is none.
    QCoreApplication::processEvents();
    QCOMPARE(m_services->messageTexts(), QStringList());
}

// However text comes in, a NUL never does: the text ends before it and the user is told.
void TestTextCommands::textWithANulGoesInCut_data()
{
    QTest::addColumn<bool>("dropped"); // or pasted with Ctrl+V
    QTest::newRow("Ctrl+V") << false;
    QTest::newRow("dropped") << true;
}

void TestTextCommands::textWithANulGoesInCut()
{
    QFETCH(bool, dropped);
    m_window->textArea()->setPlainText(u"one two"_s);
    const QString withNul = u"A\0B"_s;
    if (dropped) {
        QMimeData data;
        data.setText(withNul);
        dropAt(3, data);
    } else {
        // Ctrl+V goes through the text area's own paste, so this row sets the system clipboard
        // rather than the FakeServices clipboard that the Paste button reads.
        QGuiApplication::clipboard()->setText(withNul);
        placeCaret(3);
        QTest::keyClick(m_window->textArea(), Qt::Key_V, Qt::ControlModifier);
    }
    QCOMPARE(text(), u"oneA two"_s);
    // The message may come after the insert, so the test waits for it.
    QTRY_COMPARE(m_services->messageTexts(), QStringList{u"invalid characters in text"_s});
}

void TestTextCommands::clearEmptiesTextPathAndStatus()
{
    open(m_window->writeFile(u"story.txt"_s, "story"_ba));
    m_form->setStatus(u"space separated words: 1"_s);
    // The focus is moved away first, so the check below shows that Clear puts it in the text area.
    m_window->saveTextButton()->setFocus();

    click(m_window->clearTextButton());
    QCOMPARE(text(), QString());
    QVERIFY(m_window->filePath()->isHidden());
    QCOMPARE(m_window->filePath()->text(), QString());
    // Clear also empties the status line set just before.
    QCOMPARE(m_window->status()->text(), QString());
    QCOMPARE(m_form->focusWidget(), m_window->textArea());
    QCOMPARE(m_services->messageTexts(), QStringList());
}

void TestTextCommands::saveWritesTheExactBytes()
{
    const QString path = m_window->writeFile(u"out.txt"_s, "an older, longer content"_ba);
    // Two line breaks and a last line with no break after it.
    m_window->textArea()->setPlainText(u"caf\u00e9\n\nlast"_s);
    // A name without extension gets ".txt"; the existing file is replaced without a question.
    m_services->fileAnswers.append(m_window->path(u"out"_s));
    click(m_window->saveTextButton());
    // The older and longer content is fully replaced: each line break is written as CR LF, the
    // text is UTF-8, and no final break is added.
    QCOMPARE(FileBytes(path), "caf\xC3\xA9\r\n\r\nlast"_ba);
    QCOMPARE(m_services->messageTexts(), QStringList{u"File save : "_s + path});
    // Save offers only .txt files.
    QCOMPARE(m_services->fileDialogs[0].filter, u"Text file (*.txt)"_s);

    // Shift+Enter breaks the line inside its paragraph; the file shows that break as CR LF too.
    m_window->textArea()->setPlainText(u"ab"_s);
    // The caret moves to between "a" and "b".
    m_window->textArea()->moveCursor(QTextCursor::NextCharacter);
    QTest::keyClick(m_window->textArea(), Qt::Key_Return, Qt::ShiftModifier);
    m_services->fileAnswers.append(path);
    click(m_window->saveTextButton());
    QCOMPARE(FileBytes(path), "a\r\nb"_ba);
}

void TestTextCommands::openedFileSavesWithCrLf()
{
    open(m_window->writeFile(u"in.txt"_s, "a\nb"_ba));
    const QString saved = m_window->path(u"saved.txt"_s);
    m_services->fileAnswers.append(saved);
    click(m_window->saveTextButton());
    // The final line break added on open is saved too, so the file now ends in CR LF.
    QCOMPARE(FileBytes(saved), "a\r\nb\r\n"_ba);

    // The program's own file opens again as it was saved.
    m_window->textArea()->setPlainText(u"\u00e9 \u20ac"_s);
    m_services->fileAnswers.append(saved);
    click(m_window->saveTextButton());
    open(saved);
    // The reopened text matches, apart from the final line break that Open adds.
    QCOMPARE(text(), u"\u00e9 \u20ac\n"_s);
}

void TestTextCommands::failedSaveShowsTheError()
{
    // The folder "no folder" does not exist, so the file cannot be created.
    const QString path = m_window->path(u"no folder/out.txt"_s);
    m_services->fileAnswers.append(path);
    click(m_window->saveTextButton());
    QCOMPARE(m_services->errorBoxes,
             QStringList{ErrorBoxText(u"Unable to create file \""_s + path
                                      + u"\": No such file or directory"_s)});
    // A failed save shows only the error box, not the save message.
    QCOMPARE(m_services->messageTexts(), QStringList());
}

void TestTextCommands::cancelledSaveShowsItsMessage()
{
    // No path is queued, so the save dialog counts as cancelled.
    click(m_window->saveTextButton());
    QCOMPARE(m_services->messageTexts(), QStringList{u"Save file was cancelled"_s});
    QCOMPARE(m_services->errorBoxes, QStringList());
}

QTEST_MAIN(TestTextCommands)
#include "tst_text_commands.moc"
