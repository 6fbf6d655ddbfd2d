#include "app/main_menu.h"
#include "app/main_window.h"
#include "core/text/run_text.h"
#include "core/text/text_area_text.h"
#include "core/text/text_file.h"
#include "gui/kit/command_guard.h"
#include "gui/kit/run_progress.h"
#include "gui/letters/letter_frequency_page.h"
#include "gui/text/replace_dialog.h"
#include "gui/text/text_area.h"
#include "gui/wordlist/word_list_page.h"
#include "support/file_bytes.h"
#include "support/text_area_set.h"
#include "support/window_with_files.h"

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <memory>

#include <signal.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

// "Open" as a long run: the file is read on a worker thread and the text fills the area in
// slices while the window handles its events, with the progress bar and Cancel of a run.
class TestTextOpen : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void openRunsWithTheBarAndHoldsTheTextCommands();
    void cancelLeavesEverythingAsItWas_data();
    void cancelLeavesEverythingAsItWas();
    void exitDuringAnOpenStopsIt_data();
    void exitDuringAnOpenStopsIt();
    void nothingElseStartsDuringAnOpen();
    void refusedFileChangesNothing_data();
    void refusedFileChangesNothing();
    void readerEndsWithoutTouchingTheText_data();
    void readerEndsWithoutTouchingTheText();
    void fillGivesWhatTheOneStepSetGives_data();
    void fillGivesWhatTheOneStepSetGives();
    void runAfterAnEditCountsTheEdit_data();
    void runAfterAnEditCountsTheEdit();
    void replaceRunsWithTheBarAndCancels_data();
    void replaceRunsWithTheBarAndCancels();
    void lettersAndReplaceSeeTheEdit_data();
    void lettersAndReplaceSeeTheEdit();
    void saveAfterOpenWritesTheAreaText_data();
    void saveAfterOpenWritesTheAreaText();

private:
    void open(const QString &path);
    QString text() const { return TextAreaContent(*m_window->textArea()); }
    // Runs on every handling of events, with time slices of zero.
    void observe(std::function<void()> observer);

    std::unique_ptr<WindowWithFiles> m_window;
    FakeServices *m_services = nullptr;
    MainWindow *m_form = nullptr;
};

namespace {

// A text of many lines, as a file and as the area shows it.
const QByteArray ManyLines = QByteArray("a line of the opened text\n").repeated(3000);

// The document reader process this process has started and not yet waited for, or 0.
pid_t ReaderProcess()
{
    const QByteArray self = QByteArray::number(::getpid());
    for (const QString &entry : QDir(u"/proc"_s).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile stat(u"/proc/"_s + entry + u"/stat"_s);
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        // "pid (name) state parent ..."
        const QByteArray line = stat.readAll();
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (line.contains("(quenby-reader)") && fields.value(1) == self)
            return entry.toInt();
    }
    return 0;
}

} // namespace

void TestTextOpen::init()
{
    m_window = std::make_unique<WindowWithFiles>();
    QVERIFY(m_window->folder.isValid());
    m_services = &m_window->services;
    m_form = &m_window->form;
    QVERIFY(m_window->exposed);
}

void TestTextOpen::cleanup()
{
    m_window.reset();
}

void TestTextOpen::open(const QString &path)
{
    m_services->fileAnswers.append(path);
    QTest::mouseClick(m_window->openButton(), Qt::LeftButton);
}

void TestTextOpen::observe(std::function<void()> observer)
{
    RunProgress &progress = m_form->runProgress();
    progress.setTimeSlice(std::chrono::milliseconds(0));
    progress.setStepObserver([observer = std::move(observer)](qint64) { observer(); });
}

void TestTextOpen::openRunsWithTheBarAndHoldsTheTextCommands()
{
    const QString path = m_window->writeFile(u"many.txt"_s, ManyLines);
    QList<int> values;
    int maximum = 0;
    observe([&] {
        QVERIFY(m_window->progressBar()->isVisible());
        QVERIFY(m_window->cancelButton()->isVisible());
        QVERIFY(m_window->textArea()->isReadOnly());
        for (const QWidget *control : {static_cast<QWidget *>(m_window->openButton()),
                                       static_cast<QWidget *>(m_window->listButton()),
                                       static_cast<QWidget *>(m_window->pasteButton()),
                                       static_cast<QWidget *>(m_window->clearTextButton()),
                                       static_cast<QWidget *>(m_window->saveTextButton()),
                                       static_cast<QWidget *>(m_window->countButton()),
                                       static_cast<QWidget *>(m_window->replaceDialog())})
            QVERIFY2(!control->isEnabled(), qPrintable(control->objectName()));
        QVERIFY(!m_window->openTextEntry()->isEnabled());
        QVERIFY(!m_window->pasteEntry()->isEnabled());
        values.append(m_window->progressBar()->value());
        maximum = m_window->progressBar()->maximum();
    });
    open(path);

    QCOMPARE(text(), QString::fromLatin1(ManyLines));
    QCOMPARE(m_window->filePath()->text(), path);
    QCOMPARE(m_window->textArea()->textCursor().position(), 0);
    QVERIFY(m_services->messages.isEmpty());
    // The bar moved on to its end, the reading and the filling each at least once.
    QVERIFY(values.size() >= 2);
    QVERIFY(std::is_sorted(values.begin(), values.end()));
    QCOMPARE(values.last(), maximum);
    // And everything is back as before the run.
    QVERIFY(!m_window->progressBar()->isVisible());
    QVERIFY(!m_window->cancelButton()->isVisible());
    QCOMPARE(m_window->progressBar()->maximum(), 1);
    QVERIFY(!m_window->textArea()->isReadOnly());
    QVERIFY(m_window->openButton()->isEnabled());
    QVERIFY(m_window->listButton()->isEnabled());
    QVERIFY(m_window->pasteButton()->isEnabled());
    QVERIFY(m_window->replaceDialog()->isEnabled());
    QVERIFY(m_window->openTextEntry()->isEnabled());
}

void TestTextOpen::cancelLeavesEverythingAsItWas_data()
{
    QTest::addColumn<bool>("whileFilling"); // or while the file is read
    QTest::newRow("while reading") << false;
    QTest::newRow("while filling") << true;
}

void TestTextOpen::cancelLeavesEverythingAsItWas()
{
    QFETCH(bool, whileFilling);
    // A text opened, listed and then edited: its path, table, undo history and caret.
    const QString first = m_window->writeFile(u"first.txt"_s, "alpha beta beta\n"_ba);
    open(first);
    QTest::mouseClick(m_window->listButton(), Qt::LeftButton);
    const QStringList rows = m_window->rows();
    QVERIFY(!rows.isEmpty());
    m_window->textArea()->moveCursor(QTextCursor::End);
    QTest::keyClicks(m_window->textArea(), u"gamma"_s);
    const QString edited = text();
    const int caret = m_window->textArea()->textCursor().position();
    const QTextDocument *document = m_window->textArea()->document();

    bool cancelled = false;
    observe([&] {
        const bool filling = m_window->textArea()->document() != document;
        if (!cancelled && filling == whileFilling) {
            cancelled = true;
            QTest::mouseClick(m_window->cancelButton(), Qt::LeftButton);
        }
    });
    open(m_window->writeFile(u"second.txt"_s, ManyLines));

    QVERIFY(cancelled);
    QCOMPARE(m_window->textArea()->document(), document);
    QCOMPARE(text(), edited);
    QCOMPARE(m_window->textArea()->textCursor().position(), caret);
    QVERIFY(m_window->textArea()->document()->isUndoAvailable());
    QVERIFY(!m_window->textArea()->isReadOnly());
    QCOMPARE(m_window->filePath()->text(), first);
    QCOMPARE(m_window->rows(), rows);
    QCOMPARE(m_services->messageTexts(), QStringList{u"Open file was cancelled"_s});
    QVERIFY(!m_window->progressBar()->isVisible());

    // Undo still takes back the typing, and the next open starts afresh.
    m_window->textArea()->undo();
    QCOMPARE(text(), u"alpha beta beta\n"_s);
    m_form->runProgress().setStepObserver({});
    open(first);
    QCOMPARE(m_window->filePath()->text(), first);
}

void TestTextOpen::exitDuringAnOpenStopsIt_data()
{
    QTest::addColumn<bool>("closeWindow"); // while filling; or File, Exit while reading
    QTest::newRow("File, Exit while reading") << false;
    QTest::newRow("window closed while filling") << true;
}

// The worker is stopped and waited for; nothing is opened and nothing is said.
void TestTextOpen::exitDuringAnOpenStopsIt()
{
    QFETCH(bool, closeWindow);
    const QTextDocument *document = m_window->textArea()->document();
    bool ended = false;
    observe([&] {
        const bool filling = m_window->textArea()->document() != document;
        if (ended || filling != closeWindow)
            return;
        ended = true;
        if (closeWindow)
            m_form->close();
        else
            m_window->exitEntry()->trigger();
    });
    open(m_window->writeFile(u"many.txt"_s, ManyLines));
    QVERIFY(ended);
    QCOMPARE(m_services->quitRequests, closeWindow ? 0 : 1);
    QCOMPARE(m_window->textArea()->document(), document);
    QCOMPARE(text(), u"Paste, open a file or write text here:"_s);
    QVERIFY(m_window->filePath()->text().isEmpty());
    QVERIFY(m_services->messages.isEmpty());
    QVERIFY(m_services->errorBoxes.isEmpty());
}

void TestTextOpen::nothingElseStartsDuringAnOpen()
{
    const QString path = m_window->writeFile(u"many.txt"_s, ManyLines);
    const QString other = m_window->writeFile(u"other.txt"_s, "other\n"_ba);
    const QStringList rows = m_window->rows();
    bool tried = false;
    observe([&] {
        if (tried)
            return;
        tried = true;
        m_window->form.open();
        m_form->openFile(other);
        m_window->wordListPage()->listWords();
    });
    open(path);
    QVERIFY(tried);
    QCOMPARE(m_services->fileDialogs.size(), 1);
    QCOMPARE(text(), QString::fromLatin1(ManyLines));
    QCOMPARE(m_window->filePath()->text(), path);
    QCOMPARE(m_window->rows(), rows);
}

void TestTextOpen::refusedFileChangesNothing_data()
{
    QTest::addColumn<QByteArray>("bytes"); // none: the file is missing
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reasonStart");
    QTest::newRow("missing file") << QByteArray() << u"missing.txt"_s
                                  << u": No such file or directory."_s;
    // A document is known by its content; this one cannot be read, whatever the reason.
    QTest::newRow("unreadable document") << "%PDF-1.4 not really"_ba << u"refused.txt"_s << u": "_s;
    // A zero-byte file named as a document is refused as a damaged one is.
    QTest::newRow("empty document") << ""_ba << u"refused.pdf"_s << u": the document is empty"_s;
}

void TestTextOpen::refusedFileChangesNothing()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, name);
    QFETCH(QString, reasonStart);
    const QString path = bytes.isNull() ? m_window->path(name) : m_window->writeFile(name, bytes);
    const QTextDocument *document = m_window->textArea()->document();
    open(path);
    QCOMPARE(m_services->errorBoxes.size(), 1);
    QVERIFY2(m_services->errorBoxes[0].startsWith(u"Unable to open file \""_s + path + u'"'
                                                  + reasonStart),
             qPrintable(m_services->errorBoxes[0]));
    QCOMPARE(m_window->textArea()->document(), document);
    QCOMPARE(text(), u"Paste, open a file or write text here:"_s);
    QVERIFY(m_window->filePath()->isHidden());
    QVERIFY(m_services->messages.isEmpty());
    QVERIFY(!m_window->progressBar()->isVisible());
    QVERIFY(!m_window->textArea()->isReadOnly());
}

// A document is read by a process of its own. When it crashes, or the user cancels and it is
// ended at once, the text, its undo history, its path and the results stay as they were.
void TestTextOpen::readerEndsWithoutTouchingTheText_data()
{
    QTest::addColumn<bool>("crash"); // or Cancel
    QTest::newRow("the reader crashes") << true;
    QTest::newRow("Cancel ends the reader") << false;
}

void TestTextOpen::readerEndsWithoutTouchingTheText()
{
    QFETCH(bool, crash);
    const QString first = m_window->writeFile(u"first.txt"_s, "alpha beta beta\n"_ba);
    open(first);
    QTest::mouseClick(m_window->listButton(), Qt::LeftButton);
    const QStringList rows = m_window->rows();
    m_window->textArea()->moveCursor(QTextCursor::End);
    QTest::keyClicks(m_window->textArea(), u"gamma"_s);
    const QString edited = text();
    const QTextDocument *document = m_window->textArea()->document();

    // A page long enough for the reader to be found at work.
    const QString page = m_window->writeFile(
        u"page.html"_s,
        "<!DOCTYPE html><html><body>" + QByteArray("<p>words of the page</p>").repeated(1 << 20));
    pid_t reader = 0;
    observe([&] {
        if (reader != 0 || (reader = ReaderProcess()) == 0)
            return;
        if (crash)
            ::kill(reader, SIGSEGV);
        else
            QTest::mouseClick(m_window->cancelButton(), Qt::LeftButton);
    });
    open(page);

    QVERIFY(reader != 0);
    QCOMPARE(ReaderProcess(), 0);
    QVERIFY(::kill(reader, 0) != 0);
    if (crash) {
        QCOMPARE(m_services->errorBoxes.size(), 1);
        QVERIFY2(m_services->errorBoxes[0].startsWith(
                     u"Unable to open file \"%1\": the document is damaged."_s.arg(page)),
                 qPrintable(m_services->errorBoxes[0]));
    } else {
        QCOMPARE(m_services->messageTexts(), QStringList{u"Open file was cancelled"_s});
    }
    QCOMPARE(m_window->textArea()->document(), document);
    QCOMPARE(text(), edited);
    QVERIFY(m_window->textArea()->document()->isUndoAvailable());
    QCOMPARE(m_window->filePath()->text(), first);
    QCOMPARE(m_window->rows(), rows);
}

void TestTextOpen::fillGivesWhatTheOneStepSetGives_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qsizetype>("sliceLength"); // 0: sized by time
    const QList<std::pair<const char *, QString>> texts{
        {"empty", QString()},
        {"lines", u"one\ntwo\n\nthree\n"_s},
        {"CR LF and lone CR", u"a\r\nb\rc\r\n"_s},
        {"separators", u"a\u2028b\u2029c\uFDD0d\uFDD1e\n"_s},
        {"surrogate pairs", u"x\U0001F600\U0001F601y\n"_s},
        {"lone surrogate", u"x"_s + QChar(0xDC00) + u"y\n"_s},
        {"run too long to wrap", QString(1500, u'x') + u"\nshort\n"_s},
        {"long line", u"word "_s.repeated(400) + u"\nend"_s},
    };
    for (const auto &[name, text] : texts) {
        for (const qsizetype slice : {qsizetype(1), qsizetype(2), qsizetype(3), qsizetype(0)})
            QTest::addRow("%s, slices of %lld", name, qlonglong(slice)) << text << slice;
    }
}

// Slices end after every line, or hold many, and the area ends as the one-step set leaves it.
void TestTextOpen::fillGivesWhatTheOneStepSetGives()
{
    QFETCH(QString, text);
    QFETCH(qsizetype, sliceLength);
    QPlainTextEdit oneStep;
    QPlainTextEdit filled;
    for (QPlainTextEdit *memo : {&oneStep, &filled}) {
        memo->setPlainText(u"before"_s);
        memo->moveCursor(QTextCursor::End);
        memo->insertPlainText(u" typed"_s);
    }
    // The area is filled from the bytes of the text as the area gives it back.
    const QString areaText = TextAreaText(text);
    SetTextAreaContent(oneStep, areaText);
    qint64 slices = 0;
    QVERIFY(FillTextArea(
        filled, RunTextBytes(areaText),
        [&](qint64 done, qint64 total) {
            ++slices;
            return done > total; // never
        },
        sliceLength));

    QCOMPARE(TextAreaContent(filled), TextAreaContent(oneStep));
    QCOMPARE(filled.blockCount(), oneStep.blockCount());
    QCOMPARE(filled.document()->isModified(), oneStep.document()->isModified());
    QCOMPARE(filled.document()->isUndoAvailable(), oneStep.document()->isUndoAvailable());
    QCOMPARE(filled.textCursor().position(), oneStep.textCursor().position());
    QCOMPARE(filled.wordWrapMode(), oneStep.wordWrapMode());
    QCOMPARE(filled.verticalScrollBarPolicy(), oneStep.verticalScrollBarPolicy());
    QCOMPARE(filled.document()->defaultFont(), oneStep.document()->defaultFont());
    if (sliceLength == 1)
        QCOMPARE(slices,
                 areaText.count(u'\n') + (areaText.endsWith(u'\n') || areaText.isEmpty() ? 0 : 1));
}

QTEST_MAIN(TestTextOpen)
#include "tst_text_open.moc"

void TestTextOpen::runAfterAnEditCountsTheEdit_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QStringList>("rows");
    const QStringList opened{u"alpha|2|66.6667|1"_s, u"beta|1|33.3333|2"_s};
    QTest::newRow("no edit") << QString() << opened;
    QTest::newRow("typed") << u"typed"_s
                           << QStringList{u"alpha|2|50.0000|1"_s, u"gamma|1|25.0000|2"_s,
                                          u"beta|1|25.0000|3"_s};
    QTest::newRow("typed, then undone") << u"undone"_s << opened;
    QTest::newRow("typed over all") << u"over all"_s << QStringList{u"gamma|1|100.0000|1"_s};
}

// A run after Open counts the text the area was filled with; after any edit, the edited text.
void TestTextOpen::runAfterAnEditCountsTheEdit()
{
    QFETCH(QString, edit);
    QFETCH(QStringList, rows);
    // A line separator is held as a line end: the kept text is the one the area gives back.
    open(m_window->writeFile(u"opened.txt"_s,
                             "alpha\xE2\x80\xA8"
                             "beta alpha\n"_ba));
    QCOMPARE(m_window->textArea()->keptRunBytes() != nullptr, true);
    if (edit == u"typed" || edit == u"undone") {
        m_window->textArea()->moveCursor(QTextCursor::End);
        QTest::keyClicks(m_window->textArea(), u"gamma"_s);
        for (int i = 0; edit == u"undone" && m_window->textArea()->document()->isUndoAvailable();
             ++i) {
            QVERIFY(i < 10);
            m_window->textArea()->undo();
        }
    } else if (edit == u"over all") {
        m_window->textArea()->selectAll();
        QTest::keyClicks(m_window->textArea(), u"gamma"_s);
    }
    QCOMPARE(m_window->textArea()->keptRunBytes() != nullptr, edit.isEmpty());
    QTest::mouseClick(m_window->listButton(), Qt::LeftButton);
    QCOMPARE(m_window->rows(), rows);
}

void TestTextOpen::replaceRunsWithTheBarAndCancels_data()
{
    QTest::addColumn<int>("cancelAt"); // 0: never, 1: while the text is rebuilt, 2: while filling
    QTest::newRow("to the end") << 0;
    QTest::newRow("cancelled while rebuilding") << 1;
    QTest::newRow("cancelled while filling") << 2;
}

// Replace on a long text runs as Open does: the bar, Cancel, the text commands held. Cancelled,
// it leaves the text, its document and its undo history as they were.
void TestTextOpen::replaceRunsWithTheBarAndCancels()
{
    QFETCH(int, cancelAt);
    open(m_window->writeFile(u"many.txt"_s, ManyLines));
    m_window->textArea()->moveCursor(QTextCursor::End);
    QTest::keyClicks(m_window->textArea(), u"the end"_s);
    const QString edited = text();
    const QTextDocument *document = m_window->textArea()->document();

    bool sawTheBar = false;
    bool cancelled = false;
    observe([&] {
        sawTheBar = sawTheBar
            || (m_window->progressBar()->isVisible() && m_window->textArea()->isReadOnly()
                && !m_window->replaceDialog()->isEnabled() && !m_window->listButton()->isEnabled());
        const int phase = m_window->textArea()->document() == document ? 1 : 2;
        if (!cancelled && phase == cancelAt) {
            cancelled = true;
            QTest::mouseClick(m_window->cancelButton(), Qt::LeftButton);
        }
    });
    m_window->replaceDialog()->showWord(u"the"_s);
    m_window->replacement()->setText(u"a"_s);
    QTest::mouseClick(m_window->replaceOkButton(), Qt::LeftButton);

    QVERIFY(sawTheBar);
    QCOMPARE(cancelled, cancelAt != 0);
    QVERIFY(!m_window->progressBar()->isVisible());
    QVERIFY(!m_window->textArea()->isReadOnly());
    QVERIFY(m_window->replaceDialog()->isEnabled() && m_window->replaceDialog()->isHidden());
    QVERIFY(m_services->messages.isEmpty());
    if (cancelled) {
        QCOMPARE(m_window->textArea()->document(), document);
        QCOMPARE(text(), edited);
        QVERIFY(m_window->textArea()->document()->isUndoAvailable());
    } else {
        QCOMPARE(text(),
                 TextAreaText(QString::fromLatin1(ManyLines).replace(u"the"_s, u"a"_s))
                     + u"a end\n"_s);
        QVERIFY(!m_window->textArea()->document()->isUndoAvailable());
    }
}

void TestTextOpen::lettersAndReplaceSeeTheEdit_data()
{
    QTest::addColumn<bool>("typed");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<QString>("letterA");
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("as opened") << false << u"omega"_s << u"a = 5"_s
                               << QStringList{u"omega|2|66.6667|1"_s, u"beta|1|33.3333|2"_s};
    QTest::newRow("typed") << true << u"omega"_s << u"a = 7"_s
                           << QStringList{u"omega|2|50.0000|1"_s, u"gamma|1|25.0000|2"_s,
                                          u"beta|1|25.0000|3"_s};
    // The area turns the line separator into a line end: the rebuilt bytes are not its text.
    QTest::newRow("replacement with a line separator")
        << false << u"om\u2028ega"_s << u"a = 5"_s
        << QStringList{u"om|2|40.0000|1"_s, u"ega|2|40.0000|2"_s, u"beta|1|20.0000|3"_s};
}

// The letter count and Replace after Open read the text the area holds, edited or not; after
// Replace the area's bytes are those of the replaced text.
void TestTextOpen::lettersAndReplaceSeeTheEdit()
{
    QFETCH(bool, typed);
    QFETCH(QString, replacement);
    QFETCH(QString, letterA);
    QFETCH(QStringList, rows);
    open(m_window->writeFile(u"opened.txt"_s, "alpha\nbeta alpha\n"_ba));
    if (typed) {
        m_window->textArea()->moveCursor(QTextCursor::End);
        QTest::keyClicks(m_window->textArea(), u"gamma"_s);
    }
    QTest::mouseClick(m_window->selectAllButton(), Qt::LeftButton);
    QTest::mouseClick(m_window->countButton(), Qt::LeftButton);
    QCOMPARE(m_window->frequencyList()->item(0)->text(), letterA);

    m_window->replaceDialog()->showWord(u"alpha"_s);
    m_window->replacement()->setText(replacement);
    QTest::mouseClick(m_window->replaceOkButton(), Qt::LeftButton);
    if (const QByteArray *kept = m_window->textArea()->keptRunBytes())
        QCOMPARE(*kept, RunTextBytes(TextAreaContent(*m_window->textArea())));
    QCOMPARE(m_window->textArea()->keptRunBytes() != nullptr, !replacement.contains(u'\u2028'));
    QTest::mouseClick(m_window->listButton(), Qt::LeftButton);
    QCOMPARE(m_window->rows(), rows);
}

void TestTextOpen::saveAfterOpenWritesTheAreaText_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("edited");
    const QByteArray separated = "alpha\xE2\x80\xA8"
                                 "beta\r\ngamma"_ba;
    QTest::newRow("as opened") << separated << false;
    QTest::newRow("edited after the open") << separated << true;
    // UTF-16 with a lone surrogate: its run bytes are not UTF-8, the area's text is saved.
    QTest::newRow("lone surrogate") << "\xFF\xFE"
                                       "a\0\x00\xD8 \0b\0\n\0"_ba
                                    << false;
}

// "Save Text as" after Open writes what the area holds, whether or not it was edited since.
void TestTextOpen::saveAfterOpenWritesTheAreaText()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, edited);
    open(m_window->writeFile(u"opened.txt"_s, file));
    if (edited) {
        m_window->textArea()->moveCursor(QTextCursor::Start);
        QTest::keyClicks(m_window->textArea(), u"new "_s);
    }
    const QString saved = m_window->path(u"saved.txt"_s);
    m_services->fileAnswers.append(saved);
    QTest::mouseClick(m_window->saveTextButton(), Qt::LeftButton);
    QCOMPARE(FileBytes(saved), EncodeTextFile(TextAreaContent(*m_window->textArea())));
    QCOMPARE(TextAreaContent(*m_window->textArea()).startsWith(u"new "_s), edited);
}
