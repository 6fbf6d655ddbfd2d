/*
 * Builds the main window in code: a fixed-size client holding the text area, its buttons, the
 * status panel, the progress bar and four tabbed pages, then the menus, the Replace dialog and the
 * shared RunProgress, and finally connects every signal through ConnectCommand. Long runs (a word
 * list, an open, a replace) start only when m_progress is not already running, and each first
 * clears CancelRequested. RunProgress's stop test reads CancelRequested and m_terminating, which
 * Cancel, Exit and closing the window set. A word list run copies the text's bytes, picks an
 * all-words or seek-list run from the Word List page's mode, counts with progress callbacks and
 * writes into the page's results grid.
 */
#include "app/tform1.h"

#include "app/main_menu.h"
#include "core/wordlist/results_table.h"
#include "core/wordlist/word_list_run.h"
#include "gui/kit/command_guard.h"
#include "gui/kit/control_layout.h"
#include "gui/kit/file_dialogs.h"
#include "gui/kit/run_progress.h"
#include "gui/kit/services.h"
#include "gui/letters/letter_frequency_page.h"
#include "gui/seeklist/all_words_configure_page.h"
#include "gui/seeklist/seek_list_page.h"
#include "gui/text/text_commands.h"
#include "gui/text/tform5.h"
#include "gui/wordlist/word_list_page.h"

#include <QCloseEvent>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>

using namespace Qt::StringLiterals;

namespace {
constexpr int ClientWidth = 912;
constexpr int ClientHeight = 588;
} // namespace

// The window flags leave out a maximize button, matching the fixed size set below. The order of
// construction matters: the pages come after the text area because LetterFrequencyPage takes
// *Memo1, and RunProgress comes after the pages and menus because it holds TabSheet2->Button5 and
// MainMenu's MenuItem2. connectHandlers runs last because it uses all of them.
TForm1::TForm1(Services &services, QWidget *parent)
    : QMainWindow(parent,
                  Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                      | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                      | Qt::WindowCloseButtonHint)
    , m_services(services)
{
    setObjectName(u"Form1"_s);
    setWindowTitle(u"Quenby " QUENBY_VERSION ""_s);
    setWindowIcon(QIcon(u":/icons/quenby.svg"_s));
    setFont(ArialFont(12));

    auto *client = new QWidget(this);
    client->setFixedSize(ClientWidth, ClientHeight);
    setCentralWidget(client);
    createTextArea(client);
    createPages(client);

    m_mainMenu = std::make_unique<MainMenu>(menuBar());
    m_popupMenu = std::make_unique<PopupMenu>(this);
    Form5 = new TForm5(m_services, *Memo1, *this);
    // A word list run and an open share the progress display: neither starts during the other.
    m_progress = std::make_unique<RunProgress>(
        ProgressBar1, Button7,
        QList<QObject *>{TabSheet2->Button5, Button13, m_mainMenu->MenuItem2},
        [this] { return CancelRequested || m_terminating; });

    // The window's height is the client's 588 plus the menu bar's preferred height, so the client
    // keeps its full size below the menu.
    setFixedSize(ClientWidth, ClientHeight + menuBar()->sizeHint().height());
    connectHandlers();
    Memo1->setFocus();
}

TForm1::~TForm1() = default;

void TForm1::createTextArea(QWidget *client)
{
    Button11 = PlaceControl<QPushButton>(client, "Button11", {8, 8, 123, 25}, u"Paste"_s);
    Button11->setFont(ArialFont(12, true));
    Button13 = PlaceControl<QPushButton>(client, "Button13", {136, 8, 75, 25}, u"Open"_s);
    Edit2 = PlaceControl<QLineEdit>(client, "Edit2", {216, 8, 688, 23});
    Edit2->setReadOnly(true);
    Edit2->setAccessibleName(u"Opened file"_s);
    // The opened-file field starts hidden; Clear empties and hides it again.
    Edit2->hide();

    Memo1 = PlaceControl<TextAreaWidget>(client, "Memo1", {8, 40, 472, 495});
    Memo1->setPlainText(u"Paste, open a file or write text here:"_s);
    Memo1->setAccessibleName(u"Text"_s);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SetColours(Memo1, Qt::white);

    Panel1 = PlaceControl<QLabel>(client, "Panel1", {8, 538, 296, 20});
    Panel1->setFont(ArialFont(13, true));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel1->setIndent(4);
    Panel1->setAccessibleName(u"Status"_s);
    SetColours(Panel1, Qt::white);

    Button27 = PlaceControl<QPushButton>(client, "Button27", {312, 538, 75, 22}, u"Save Text as"_s);
    Button2 = PlaceControl<QPushButton>(client, "Button2", {392, 538, 78, 22}, u"Clear"_s);

    Button7 = PlaceControl<QPushButton>(client, "Button7", {8, 565, 75, 19}, u"Cancel"_s);
    Button7->setFont(ArialFont(12, true));
    // The Cancel button and the bar below start hidden; both are handed to RunProgress for its
    // display.
    Button7->hide();
    ProgressBar1 = PlaceControl<QProgressBar>(client, "ProgressBar1", {88, 568, 816, 16});
    ProgressBar1->setAccessibleName(u"Progress"_s);
    ProgressBar1->setTextVisible(false);
    // A range of 0 to 1 at value 0 shows an empty bar until listWords gives it a scale of the
    // text's byte count.
    ProgressBar1->setRange(0, 1);
    ProgressBar1->setValue(0);
    ProgressBar1->hide();
}

void TForm1::createPages(QWidget *client)
{
    PageControl1 = PlaceControl<QTabWidget>(client, "PageControl1", {488, 40, 416, 522});
    PageControl1->tabBar()->setFont(ArialFont(12, true));
    TabSheet3 = new AllWordsConfigurePage(m_services);
    TabSheet2 = new WordListPage(m_services);
    TabSheet4 = new LetterFrequencyPage(m_services, *Memo1);
    TabSheet1 = new SeekListPage(m_services);

    // The two configure pages have tabs without text; screen readers and tooltips name them.
    const int allWords = PageControl1->addTab(TabSheet3, QString());
    // The spaces around the labels widen these two tabs.
    PageControl1->addTab(TabSheet2, u"             Word List             "_s);
    PageControl1->addTab(TabSheet4, u"         Letter Frequency     "_s);
    const int seekList = PageControl1->addTab(TabSheet1, QString());
    // Indices come from the addTab return values, so reordering the tabs keeps the right names on
    // the two text-less tabs.
    for (const auto &[index, name] : {std::pair{allWords, u"All Words Configure"_s},
                                      std::pair{seekList, u"Seek List Configure"_s}}) {
        PageControl1->tabBar()->setAccessibleTabName(index, name);
        PageControl1->setTabToolTip(index, name);
    }
    // The Word List page is shown first even though it was added second.
    PageControl1->setCurrentWidget(TabSheet2);
}

void TForm1::connectHandlers()
{
    // Every handler runs inside the command guard.
    const auto command = [this](const auto *sender, auto signal, auto *receiver, auto handler) {
        ConnectCommand(m_services, sender, signal, receiver, handler);
    };
    // Member pointers to the two signals, named once to keep the connections short.
    const auto click = &QPushButton::clicked;
    const auto choose = &QAction::triggered;
    command(Button11, click, this, &TForm1::Button11Click);
    command(Button13, click, this, &TForm1::Button13Click);
    command(Button2, click, this, &TForm1::Button2Click);
    command(Button27, click, this, &TForm1::Button27Click);
    command(Button7, click, this, &TForm1::Button7Click);
    command(PageControl1, &QTabWidget::currentChanged, this, &TForm1::PageControl1Change);
    command(Memo1, &TextAreaWidget::fileDropped, this, &TForm1::Memo1DragDrop);
    command(Memo1, &TextAreaWidget::invalidCharactersInserted, this,
            &TForm1::Memo1InvalidCharacters);

    const MainMenu &menu = *m_mainMenu;
    // Menu items share handlers with buttons: Open with the Open button, Paste with the Paste
    // button, and MenuItem7 and MenuItem16 both with the Word List page's Button4Click.
    command(menu.MenuItem2, choose, this, &TForm1::Button13Click);
    command(menu.MenuItem3, choose, this, &TForm1::Button11Click);
    command(menu.MenuItem11, choose, this, &TForm1::MenuItem11Click);
    command(menu.MenuItem7, choose, TabSheet2, &WordListPage::Button4Click);
    command(menu.MenuItem16, choose, TabSheet2, &WordListPage::Button4Click);
    command(menu.MenuItem17, choose, TabSheet2, &WordListPage::BitBtn1Click);
    command(menu.MenuItem19, choose, TabSheet2, &WordListPage::Button19Click);
    command(menu.MenuItem18, choose, TabSheet2, &WordListPage::Button6Click);
    command(menu.MenuItem20, choose, TabSheet4, &LetterFrequencyPage::Button22Click);
    command(menu.MenuItem21, choose, TabSheet4, &LetterFrequencyPage::Button23Click);
    command(menu.MenuItem4, choose, this, &TForm1::MenuItem4Click);
    command(menu.MenuItem26, choose, this, &TForm1::MenuItem26Click);

    // What the pages ask of the window.
    command(TabSheet2, &WordListPage::listRequested, this, &TForm1::Button5Click);
    command(TabSheet2, &WordListPage::configureAllWordsRequested, this, &TForm1::Button16Click);
    command(TabSheet2, &WordListPage::configureSeekListRequested, this, &TForm1::Button18Click);
    command(TabSheet2, &WordListPage::gridMouseDown, this, &TForm1::StringGrid1MouseDown);
    command(TabSheet1, &SeekListPage::closeRequested, this, &TForm1::Button24Click);
    command(TabSheet3, &AllWordsConfigurePage::closeRequested, this, &TForm1::Button26Click);
    // The Replace dialog's request goes to replaceWord, which does nothing while another run is in
    // progress.
    command(Form5, &TForm5::replaceRequested, this, &TForm1::replaceWord);

    const PopupMenu &popup = *m_popupMenu;
    command(popup.MenuItem22, choose, this, &TForm1::MenuItem22Click);
    command(popup.MenuItem23, choose, this, &TForm1::MenuItem23Click);
    command(popup.MenuItem24, choose, this, &TForm1::MenuItem24Click);
    command(popup.MenuItem5, choose, this, &TForm1::MenuItem5Click);
    command(popup.MenuItem12, choose, this, &TForm1::MenuItem12Click);
    command(popup.MenuItem9, choose, this, &TForm1::MenuItem9Click);
    command(popup.MenuItem10, choose, this, &TForm1::MenuItem10Click);
    command(popup.MenuItem13, choose, this, &TForm1::MenuItem13Click);
    command(popup.MenuItem27, choose, this, &TForm1::MenuItem27Click);
    command(popup.MenuItem28, choose, this, &TForm1::MenuItem28Click);
    command(popup.MenuItem29, choose, this, &TForm1::MenuItem29Click);
    command(popup.MenuItem30, choose, this, &TForm1::MenuItem30Click);
    command(popup.MenuItem31, choose, this, &TForm1::MenuItem31Click);
    command(popup.MenuItem25, choose, this, &TForm1::MenuItem25Click);
}

void TForm1::setStatus(const QString &text)
{
    Panel1->setText(text);
    Panel1->setAccessibleDescription(text);
}

void TForm1::Button13Click()
{
    // Checked before the dialog so that no dialog opens during a run; openFile checks again
    // because a drop and the start-up file reach it directly.
    if (m_progress->running())
        return;
    if (const std::optional<QString> path = AskOpenFileName(m_services, TextFileKind))
        openFile(*path);
}

void TForm1::openFile(const QString &path)
{
    if (m_progress->running())
        return; // no run starts inside another
    // Cleared so that an earlier Cancel does not stop this open.
    CancelRequested = false;
    // A failed open shows the cancelled message only while the window is not closing and Exit was
    // not chosen, since those set m_terminating and stop the run too.
    if (!OpenTextFile(m_services, *Memo1, *Edit2, *m_progress, path, textCommands())
        && !m_terminating)
        ShowOpenCancelled(m_services);
}

void TForm1::replaceWord(const QString &word, const QString &replacement)
{
    if (m_progress->running())
        return; // no run starts inside another
    CancelRequested = false;
    // The text commands are handed over so that the run can hold those controls while it changes
    // the text.
    ReplaceInTextArea(*Memo1, *m_progress, word, replacement, textCommands());
}

QList<QObject *> TForm1::textCommands() const
{
    return {Button11,
            Button2,
            Button27,
            Form5,
            TabSheet4->Button14,
            m_mainMenu->MenuItem3,
            m_popupMenu->MenuItem25};
}

// A file dropped on the text area opens as if chosen in "Open".
void TForm1::Memo1DragDrop(const QString &path)
{
    openFile(path);
}

// Text pasted or dropped into the text area was cut at a NUL.
void TForm1::Memo1InvalidCharacters()
{
    ShowInvalidCharacters(m_services);
}

void TForm1::Button11Click()
{
    PasteClipboardText(m_services, *Memo1);
}

void TForm1::Button2Click()
{
    // Clear empties the text, empties and hides the file name, and blanks the status panel.
    Memo1->clear();
    Edit2->clear();
    Edit2->hide();
    setStatus(QString());
    Memo1->setFocus();
}

void TForm1::Button27Click()
{
    SaveTextAs(m_services, *Memo1);
}

void TForm1::Button7Click()
{
    // Only raises the flag; the running loop sees it at its next progress check through
    // RunProgress's stop test.
    CancelRequested = true;
}

void TForm1::MenuItem11Click()
{
    // Set before quitting, so a run in progress stops at its next check and an interrupted open
    // shows no cancelled message.
    m_terminating = true;
    m_services.quitApplication();
}

void TForm1::PageControl1Change(int)
{
    // Changing the page changes nothing but the page shown.
}

// "Configure" beside "All words": that option, and its settings page.
void TForm1::Button16Click()
{
    // Switches the Word List page's option away from the seek list before showing the settings
    // page; Button18Click does the opposite.
    TabSheet2->setSeekListMode(false);
    PageControl1->setCurrentWidget(TabSheet3);
}

// "configure" beside "Seek List": that option, and the seek list page.
void TForm1::Button18Click()
{
    TabSheet2->setSeekListMode(true);
    PageControl1->setCurrentWidget(TabSheet1);
}

// "OK" of the seek list page: back to the Word List page.
void TForm1::Button24Click()
{
    PageControl1->setCurrentWidget(TabSheet2);
}

// "OK" of the All Words page: back to the Word List page; it checks and stores nothing.
void TForm1::Button26Click()
{
    PageControl1->setCurrentWidget(TabSheet2);
}

void TForm1::closeEvent(QCloseEvent *event)
{
    // A run in progress stops at its next check.
    m_terminating = true;
    QMainWindow::closeEvent(event);
}

void TForm1::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // Centering happens on the first show only; later shows keep the window wherever it was.
    // frameGeometry includes the title bar, and availableGeometry leaves out the areas the desktop
    // reserves, so the whole frame is centered in the usable area.
    if (m_placed)
        return;
    m_placed = true;
    if (const QScreen *desktop = screen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(desktop->availableGeometry().center());
        move(frame.topLeft());
    }
}

void TForm1::Button5Click()
{
    if (m_progress->running())
        return; // a second run cannot start while one runs
    CancelRequested = false;
    // The run works on this copy of the text: edits made meanwhile count from the next run.
    const QByteArray text = Memo1->runBytes();
    // The emptiness of the text is passed on rather than tested here, so that an empty seek list
    // is reported even when the text is empty.
    if (const std::optional<WordListRun> run = requestedRun(text.isEmpty()))
        listWords(*run, text);
    // The Replace dialog is closed after every list request, whether a run took place or not.
    Form5->close();
    Memo1->setFocus();
}

std::optional<WordListRun> TForm1::requestedRun(bool textEmpty)
{
    // In seek-list mode the empty-list message comes first and is shown even for an empty text;
    // only afterwards does an empty text turn the result into nothing.
    if (TabSheet2->seekListMode()) {
        std::optional<WordListRun> run = WordListRun::SeekList(TabSheet1->seekItems());
        if (!run)
            m_services.showPlainMessage(WordListRun::EmptySeekListText());
        return textEmpty ? std::nullopt : run;
    }
    // An empty text ends the run before any setting is read. The bounds are checked before
    // anything of the run shows.
    if (textEmpty)
        return std::nullopt;
    return WordListRun::AllWords(TabSheet3->options());
}

void TForm1::listWords(const WordListRun &run, QByteArrayView text)
{
    // The bar's scale is the text's bytes.
    RunProgressScope progress(*m_progress, text.size());
    // The counting callback reports the bytes counted so far to the bar and passes advance's
    // answer back to the count; m_runBlockBytes sets how many bytes are counted between two such
    // calls.
    const WordListCount count = run.count(
        text, [this](qsizetype counted) { return m_progress->advance(counted); }, m_runBlockBytes);

    const qint64 spaceWords = count.spaceSeparatedWords;
    bool listed = false;
    // The grid is written inside the results' update call, and the status changes only when write
    // reports that it listed the words; for example, 42 words show "space separated words: 42".
    TabSheet2->results()->update(
        [&](ResultsGrid &grid) { listed = run.write(grid, count.tally, spaceWords, QLocale()); });
    if (listed)
        setStatus(u"space separated words: "_s + QString::number(spaceWords));
}
