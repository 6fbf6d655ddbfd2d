/*
 * Builds the fixed-size main window: the text area with its buttons, status panel and progress
 * display on the left, the tabbed work pages on the right, and the menu bar. It then connects the
 * buttons, menu entries and page signals through ConnectCommand. The constructor's order matters:
 * the progress display must exist before the Word List page that takes it, and the pages and
 * Replace dialog before the connections refer to them. One RunProgress serves opens, replaces and
 * word list runs; openFile and replaceWord return at once while it runs. m_terminating, read
 * through a lambda, marks that the window is closing or exiting.
 */
#include "app/main_window.h"

#include "app/main_menu.h"
#include "core/web/product_site.h"
#include "gui/kit/command_guard.h"
#include "gui/kit/control_layout.h"
#include "gui/kit/file_dialogs.h"
#include "gui/kit/run_progress.h"
#include "gui/kit/services.h"
#include "gui/letters/letter_frequency_page.h"
#include "gui/seeklist/seek_list_page.h"
#include "gui/text/replace_dialog.h"
#include "gui/text/text_area_widget.h"
#include "gui/text/text_commands.h"
#include "gui/web/help_and_pages.h"
#include "gui/wordlist/all_words_configure_page.h"
#include "gui/wordlist/word_list_page.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {
// The client area in pixels below the menu bar; the window is fixed to it plus the menu bar's
// height.
constexpr int ClientWidth = 912;
constexpr int ClientHeight = 588;

// The area's starting text; holdsWork treats this exact text, like an empty area, as no work.
QString InitialText()
{
    return u"Paste, open a file or write text here:"_s;
}
} // namespace

// CustomizeWindowHint with only these hints gives a title bar, system menu, minimize and close but
// no maximize button, fitting the fixed size.
MainWindow::MainWindow(Services &services, QWidget *parent)
    : QMainWindow(parent,
                  Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                      | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                      | Qt::WindowCloseButtonHint)
    , m_services(services)
{
    setObjectName(u"Form1"_s);
    // QUENBY_VERSION must expand to a string literal for this concatenation to compile.
    setWindowTitle(u"Quenby " QUENBY_VERSION ""_s);
    setWindowIcon(QIcon(u":/icons/quenby.svg"_s));
    setFont(ArialFont(12));

    auto *client = new QWidget(this);
    client->setFixedSize(ClientWidth, ClientHeight);
    setCentralWidget(client);
    createTextArea(client);
    createPages(client);

    m_mainMenu = std::make_unique<MainMenu>(menuBar());
    // The dialog is given the text area, so it comes after createTextArea and before the
    // connections and textCommands that use it.
    m_replaceDialog = new ReplaceDialog(m_services, *m_textArea, *this);
    // A word list run and an open share the progress display: neither starts during the other.
    m_progress->addStartControls({m_openButton, m_mainMenu->openText, m_mainMenu->listWords});

    // Adding the menu bar's preferred height keeps the client its full 912 by 588 pixels.
    setFixedSize(ClientWidth, ClientHeight + menuBar()->sizeHint().height());
    connectHandlers();
    connectMenu();
    m_textArea->setFocus();
    // The services keep a lambda capturing this; the destructor clears it so they never call
    // holdsWork on a destroyed window.
    m_services.setLossCheck([this] { return holdsWork(); });
}

MainWindow::~MainWindow()
{
    m_services.setLossCheck({});
}

void MainWindow::createTextArea(QWidget *client)
{
    m_pasteButton = PlaceControl<QPushButton>(client, "Button11", {8, 8, 123, 25}, u"Paste"_s);
    m_pasteButton->setFont(ArialFont(12, true));
    m_openButton = PlaceControl<QPushButton>(client, "Button13", {136, 8, 75, 25}, u"Open"_s);
    // The path field starts hidden; clearText empties and hides it again.
    m_filePath = PlaceControl<QLineEdit>(client, "Edit2", {216, 8, 688, 23});
    m_filePath->setReadOnly(true);
    m_filePath->setAccessibleName(u"Opened file"_s);
    m_filePath->hide();

    m_textArea = PlaceControl<TextAreaWidget>(client, "Memo1", {8, 40, 472, 495});
    m_textArea->setPlainText(InitialText());
    m_textArea->setAccessibleName(u"Text"_s);
    m_textArea->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_textArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SetColours(m_textArea, Qt::white);

    m_status = PlaceControl<QLabel>(client, "Panel1", {8, 538, 296, 20});
    m_status->setFont(ArialFont(13, true));
    m_status->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_status->setIndent(4);
    m_status->setAccessibleName(u"Status"_s);
    SetColours(m_status, Qt::white);

    m_saveTextButton
        = PlaceControl<QPushButton>(client, "Button27", {312, 538, 75, 22}, u"Save Text as"_s);
    m_clearTextButton
        = PlaceControl<QPushButton>(client, "Button2", {392, 538, 78, 22}, u"Clear"_s);

    m_cancelButton = PlaceControl<QPushButton>(client, "Button7", {8, 565, 75, 19}, u"Cancel"_s);
    m_cancelButton->setFont(ArialFont(12, true));
    m_cancelButton->hide();
    m_progressBar = PlaceControl<QProgressBar>(client, "ProgressBar1", {88, 568, 816, 16});
    m_progressBar->setAccessibleName(u"Progress"_s);
    m_progressBar->setTextVisible(false);
    // A range of 0 to 1 at value 0 shows an empty bar; the bar and Cancel start hidden and are
    // handed to RunProgress together.
    m_progressBar->setRange(0, 1);
    m_progressBar->setValue(0);
    m_progressBar->hide();
    // The lambda reads m_terminating each time a run asks, so setting it later in exit or
    // closeEvent is seen by a run already going.
    m_progress = std::make_unique<RunProgress>(m_progressBar, m_cancelButton,
                                               [this] { return m_terminating; });
}

void MainWindow::createPages(QWidget *client)
{
    m_pages = PlaceControl<QTabWidget>(client, "PageControl1", {488, 40, 416, 522});
    m_pages->tabBar()->setFont(ArialFont(12, true));
    m_allWordsPage = new AllWordsConfigurePage(m_services);
    // The callbacks read the text and options when a run asks rather than at construction;
    // seekItems reads m_seekListPage, assigned only below, so it must not be called before the
    // constructor finishes.
    m_wordListPage
        = new WordListPage(m_services, *m_progress,
                           {.textBytes = [this] { return m_textArea->runBytes(); },
                            .allWordsOptions = [this] { return m_allWordsPage->options(); },
                            .seekItems = [this] { return m_seekListPage->seekItems(); },
                            .unicodeWords = [this] { return m_allWordsPage->unicodeWords(); },
                            .holdsText =
                                [this](const QByteArray &bytes) {
                                    // Compares data pointers, not contents: the bytes count as the
                                    // area's text only while they share the buffer the area still
                                    // keeps, so no long text is compared; no kept buffer means
                                    // false.
                                    const QByteArray *kept = m_textArea->keptRunBytes();
                                    return kept && kept->constData() == bytes.constData();
                                }});
    m_letterFrequencyPage = new LetterFrequencyPage(m_services, *m_textArea);
    m_seekListPage = new SeekListPage(m_services);

    // The two configure pages have tabs without text; screen readers and tooltips name them.
    const int allWords = m_pages->addTab(m_allWordsPage, QString());
    m_pages->addTab(m_wordListPage, u"             Word List             "_s);
    m_pages->addTab(m_letterFrequencyPage, u"         Letter Frequency     "_s);
    const int seekList = m_pages->addTab(m_seekListPage, QString());
    for (const auto &[index, name] : {std::pair{allWords, u"All Words Configure"_s},
                                      std::pair{seekList, u"Seek List Configure"_s}}) {
        m_pages->tabBar()->setAccessibleTabName(index, name);
        m_pages->setTabToolTip(index, name);
    }
    // Adding tabs makes the first one current; this puts the Word List page in front at start.
    m_pages->setCurrentWidget(m_wordListPage);
}

void MainWindow::connectHandlers()
{
    // Every handler runs inside the command guard.
    const auto command = [this](const auto *sender, auto signal, auto *receiver, auto handler) {
        // A generic lambda, so one helper takes buttons, the text area and pages with their
        // differing signal and handler types.
        ConnectCommand(m_services, sender, signal, receiver, handler);
    };
    const auto click = &QPushButton::clicked;
    command(m_pasteButton, click, this, &MainWindow::paste);
    command(m_openButton, click, this, &MainWindow::open);
    command(m_clearTextButton, click, this, &MainWindow::clearText);
    command(m_saveTextButton, click, this, &MainWindow::saveText);
    command(m_cancelButton, click, this, &MainWindow::cancel);
    command(m_textArea, &TextAreaWidget::fileDropped, this, &MainWindow::openFile);
    command(m_textArea, &TextAreaWidget::invalidCharactersInserted, this,
            &MainWindow::reportInvalidCharacters);
    command(m_textArea, &TextAreaWidget::listRequested, m_wordListPage, &WordListPage::listWords);

    // What the pages and the Replace dialog ask of the window.
    WordListPage *wordList = m_wordListPage;
    command(wordList, &WordListPage::statusChanged, this, &MainWindow::setStatus);
    command(wordList, &WordListPage::listFinished, this, &MainWindow::closeReplaceAndFocusText);
    command(wordList, &WordListPage::configureAllWordsRequested, this,
            &MainWindow::showAllWordsSettings);
    command(wordList, &WordListPage::configureSeekListRequested, this,
            &MainWindow::showSeekListSettings);
    command(wordList, &WordListPage::replaceRequested, this, &MainWindow::showReplaceDialog);
    command(wordList, &WordListPage::textFocusRequested, this, &MainWindow::focusText);
    command(wordList, &WordListPage::occurrenceChosen, this, &MainWindow::showTextRange);
    command(m_textArea, &QPlainTextEdit::textChanged, wordList, &WordListPage::noteTextChanged);
    command(m_seekListPage, &SeekListPage::closeRequested, this, &MainWindow::showWordList);
    command(m_allWordsPage, &AllWordsConfigurePage::closeRequested, this,
            &MainWindow::showWordList);
    command(m_replaceDialog, &ReplaceDialog::replaceRequested, this, &MainWindow::replaceWord);
}

void MainWindow::connectMenu()
{
    const auto command = [this](QAction *entry, auto *receiver, auto handler) {
        // Every entry connects through its triggered signal.
        ConnectCommand(m_services, entry, &QAction::triggered, receiver, handler);
    };
    const MainMenu &menu = *m_mainMenu;
    command(menu.openText, this, &MainWindow::open);
    command(menu.pasteFromClipboard, this, &MainWindow::paste);
    command(menu.exit, this, &MainWindow::exit);
    // Save Results and Save as text run the same handler, as do Open Corpus and Corpus below.
    command(menu.saveResults, m_wordListPage, &WordListPage::saveTxt);
    command(menu.saveListAsText, m_wordListPage, &WordListPage::saveTxt);
    command(menu.saveListAsCsv, m_wordListPage, &WordListPage::saveCsv);
    command(menu.copyList, m_wordListPage, &WordListPage::copyResults);
    command(menu.clearList, m_wordListPage, &WordListPage::clearResults);
    command(menu.listWords, m_wordListPage, &WordListPage::listWords);
    command(menu.concordance, m_wordListPage, &WordListPage::showConcordance);
    command(menu.chart, m_wordListPage, &WordListPage::showChart);
    command(menu.openCorpus, m_wordListPage, &WordListPage::showCorpus);
    command(menu.corpus, m_wordListPage, &WordListPage::showCorpus);
    command(menu.saveLettersAsText, m_letterFrequencyPage, &LetterFrequencyPage::saveList);
    command(menu.clearLetters, m_letterFrequencyPage, &LetterFrequencyPage::clearList);
    command(menu.helpDocument, this, &MainWindow::showHelp);
    command(menu.homePage, this, &MainWindow::openHomePage);
}

void MainWindow::setStatus(const QString &text)
{
    // A text wider than the panel shows as much of it as fits; the tooltip then holds it all.
    const int room = m_status->contentsRect().width() - m_status->indent();
    // Say the contents are 292 px wide with indent 4: 288 px remain, and a wider text is cut there
    // with an ellipsis.
    const QString shown = m_status->fontMetrics().elidedText(text, Qt::ElideRight, room);
    m_status->setText(shown);
    m_status->setToolTip(shown == text ? QString() : text);
    m_status->setAccessibleDescription(text);
}

bool MainWindow::holdsWork() const
{
    // A long text is never copied out of the area just to compare it.
    const QTextDocument *text = m_textArea->document();
    // characterCount also counts the final paragraph separator, so the 38-character starting text
    // gives 39, and only a text of that length is copied out to compare.
    const bool initialText = text->isEmpty()
        || (text->characterCount() == InitialText().size() + 1
            && text->toPlainText() == InitialText());
    return !initialText || m_wordListPage->holdsResults() || m_letterFrequencyPage->holdsLines()
        || !m_seekListPage->seekItems().isEmpty();
}

void MainWindow::open()
{
    // Returns before asking for a file, so no dialog opens during a run.
    if (m_progress->running())
        return;
    // An empty result opens nothing.
    if (const std::optional<QString> path = AskOpenFileName(m_services, TextFileKind))
        openFile(*path);
}

void MainWindow::openFile(const QString &path)
{
    if (m_progress->running())
        return; // no run starts inside another
    // A false result shows the cancelled notice only while the window is not terminating, so
    // closing or Exit during an open shows none.
    if (!OpenTextFile(m_services, *m_textArea, *m_filePath, *m_progress, path, textCommands())
        && !m_terminating)
        ShowOpenCancelled(m_services);
}

void MainWindow::replaceWord(const QString &word, const QString &replacement)
{
    if (m_progress->running())
        return; // no run starts inside another
    // The word comes from the results: it is found as their run finds words.
    ReplaceInTextArea(*m_textArea, *m_progress, word, replacement, m_wordListPage->lookupRun(),
                      textCommands());
}

QList<QObject *> MainWindow::textCommands() const
{
    // Built anew on each call from the window's own controls and those each page reports.
    return QList<QObject *>{m_pasteButton, m_clearTextButton, m_saveTextButton, m_replaceDialog,
                            m_mainMenu->pasteFromClipboard}
    + m_letterFrequencyPage->textCommands() + m_wordListPage->textCommands();
}

void MainWindow::reportInvalidCharacters()
{
    ShowInvalidCharacters(m_services);
}

void MainWindow::paste()
{
    PasteClipboardText(m_services, *m_textArea);
}

void MainWindow::clearText()
{
    // Clearing emits textChanged like any edit, so the Word List page is told through its
    // connection.
    m_textArea->clear();
    m_filePath->clear();
    m_filePath->hide();
    // An empty text also clears the status tooltip, since it fits.
    setStatus(QString());
    m_textArea->setFocus();
}

void MainWindow::saveText()
{
    SaveTextAs(m_services, *m_textArea);
}

void MainWindow::cancel()
{
    m_progress->requestCancel();
}

void MainWindow::exit()
{
    // Set before quitting so a run in progress stops at its next check and openFile shows no
    // cancelled notice.
    m_terminating = true;
    m_services.quitApplication();
}

void MainWindow::showHelp()
{
    // The help document is looked up from the executable's directory.
    OpenHelpDocument(m_services, QCoreApplication::applicationDirPath());
}

void MainWindow::openHomePage()
{
    OpenWebPage(m_services, ProductSiteAddress());
}

void MainWindow::showAllWordsSettings()
{
    // The Word List page's mode is set before the settings page is shown, so it matches the page
    // the user configures.
    m_wordListPage->setSeekListMode(false);
    m_pages->setCurrentWidget(m_allWordsPage);
}

void MainWindow::showSeekListSettings()
{
    m_wordListPage->setSeekListMode(true);
    m_pages->setCurrentWidget(m_seekListPage);
}

void MainWindow::showWordList()
{
    m_pages->setCurrentWidget(m_wordListPage);
}

void MainWindow::closeReplaceAndFocusText()
{
    m_replaceDialog->close();
    m_textArea->setFocus();
}

void MainWindow::focusText()
{
    m_textArea->setFocus();
}

void MainWindow::showReplaceDialog(const QString &word)
{
    m_replaceDialog->showWord(word);
}

void MainWindow::showTextRange(qsizetype from, qsizetype to)
{
    QTextCursor cursor(m_textArea->document());
    // The last cursor position is one less than characterCount; both ends are clamped into 0..end
    // before narrowing to int. For a 10-character text end is 10, so 8..50 selects 8..10.
    const int end = m_textArea->document()->characterCount() - 1;
    cursor.setPosition(int(std::clamp<qsizetype>(from, 0, end)));
    cursor.setPosition(int(std::clamp<qsizetype>(to, 0, end)), QTextCursor::KeepAnchor);
    m_textArea->setTextCursor(cursor);
    // Scrolls the selection to the middle of the view.
    m_textArea->centerCursor();
    raise();
    activateWindow();
    m_textArea->setFocus();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // A run in progress stops at its next check.
    m_terminating = true;
    QMainWindow::closeEvent(event);
}

void MainWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // showEvent runs each time the window is shown; m_placed centres it only the first time, so a
    // later show keeps where the user moved it.
    if (m_placed)
        return;
    m_placed = true;
    if (const QScreen *desktop = screen()) {
        // frameGeometry includes the title bar, so the whole frame is centred on the screen's area
        // left free of panels; with no screen nothing moves.
        QRect frame = frameGeometry();
        frame.moveCenter(desktop->availableGeometry().center());
        move(frame.topLeft());
    }
}
