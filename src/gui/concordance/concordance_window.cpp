/*
 * Searches a word or phrase either in the main text, read through Sources, or in a corpus, and
 * shows the results as ConcordanceLines rows with an OccurrenceStrip above them. Searching,
 * sorting, copying and saving run on a worker under RunProgress, each inside a scope that shows
 * the Cancel button. search() makes every set of lines: it builds the concordance, hands it to the
 * model, then resets the file view, strip and stale note. sortLines reorders the same concordance;
 * m_shownSort records the sort box item that the shown order matches. Clicks on a line or on the
 * strip go through goToOccurrence, which emits occurrenceChosen for the text area or selects the
 * occurrence in the corpus file view.
 */
#include "gui/concordance/concordance_window.h"

#include "core/concordance/concordance.h"
#include "core/text/run_text.h"
#include "core/wordlist/results_export.h"
#include "gui/concordance/concordance_lines.h"
#include "gui/concordance/occurrence_strip.h"
#include "gui/kit/command_guard.h"
#include "gui/kit/file_dialogs.h"
#include "gui/kit/named_control.h"
#include "gui/kit/occurrence_text.h"
#include "gui/kit/results_table_style.h"
#include "gui/kit/run_progress.h"
#include "gui/kit/services.h"
#include "gui/kit/worker_run.h"

#include <QCollator>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSpinBox>
#include <QSplitter>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTextCursor>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The word in bold; the left context cut at its start, so that the words next to the
// occurrence stay in sight.
class LineDelegate final : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        // The cast holds only while this delegate sits on a view of ConcordanceLines, as
        // createControls sets it; columnAt maps the section back, so the same cells are styled
        // over a corpus.
        const auto column
            = static_cast<const ConcordanceLines *>(index.model())->columnAt(index.column());
        if (column == ConcordanceLines::LeftColumn)
            option->textElideMode = Qt::ElideLeft;
        if (column == ConcordanceLines::WordColumn)
            option->font.setBold(true);
    }
};

// Shows a window's own Cancel button for the lifetime of the scope.
class ShownScope
{
public:
    // Shown on construction and hidden in the destructor, so Cancel also disappears when the run
    // ends by an exception.
    explicit ShownScope(QWidget *widget)
        : m_widget(widget)
    {
        m_widget->show();
    }
    ~ShownScope() { m_widget->hide(); }
    Q_DISABLE_COPY_MOVE(ShownScope)

private:
    QWidget *m_widget;
};

} // namespace

ConcordanceWindow::ConcordanceWindow(Services &services, RunProgress &progress, Sources sources,
                                     QWidget *parent)
    : SecondaryWindow(u"Concordance"_s, parent)
    , m_services(services)
    , m_progress(progress)
    , m_sources(std::move(sources))
    , m_lines(new ConcordanceLines(this))
{
    setObjectName(u"concordanceWindow"_s);
    createControls();
    connectHandlers();
    // The sort stays enabled (a disabled box would lose the keyboard focus to the next control
    // at every step through its items): a sort asked for during a run is turned down.
    m_progress.addStartControls({m_showButton, m_makeAgainButton, m_copyButton, m_saveButton});
    resize(920, 560);
}

ConcordanceWindow::ConcordanceWindow(Services &services, RunProgress &progress, QWidget *parent)
    : ConcordanceWindow(services, progress, Sources{}, parent)
{
    setObjectName(u"corpusConcordanceWindow"_s);
    // Setting m_corpus and m_corpusRun, even with an empty corpus, makes search() and checkText
    // take the corpus path, so the empty Sources functions are never called.
    useCorpus({}, WordListRun::AllWords({}));
}

ConcordanceWindow::~ConcordanceWindow() = default;

void ConcordanceWindow::createControls()
{
    auto *layout = new QVBoxLayout(this);

    auto *searchRow = new QHBoxLayout;
    auto *searchLabel = new QLabel(u"Search &for:"_s, this);
    m_searchBox = Named(new QLineEdit(this), "searchBox", u"Search for"_s);
    m_searchBox->setPlaceholderText(u"a word or a phrase"_s);
    m_searchBox->setClearButtonEnabled(true);
    searchLabel->setBuddy(m_searchBox);
    m_showButton = Named(new QPushButton(u"Show"_s, this), "showButton", u"Show"_s);
    searchRow->addWidget(searchLabel);
    searchRow->addWidget(m_searchBox, 1);
    searchRow->addWidget(m_showButton);
    layout->addLayout(searchRow);

    auto *settingsRow = new QHBoxLayout;
    auto *widthLabel = new QLabel(u"Context &width:"_s, this);
    m_width = Named(new QSpinBox(this), "contextWidth", u"Context width"_s);
    m_width->setRange(MinimumContextWidth, MaximumContextWidth);
    m_width->setValue(DefaultContextWidth);
    m_width->setSuffix(u" characters"_s);
    widthLabel->setBuddy(m_width);
    auto *sortLabel = new QLabel(u"S&ort by:"_s, this);
    m_sort = Named(new QComboBox(this), "sortBy", u"Sort by"_s);
    // Each item carries its ConcordanceSort as int data, read back by sortAt, so the items' order
    // need not follow the enum.
    for (const auto &[caption, sort] : {std::pair{u"Text order"_s, ConcordanceSort::TextOrder},
                                        std::pair{u"1st word left"_s, ConcordanceSort::Left1},
                                        std::pair{u"2nd word left"_s, ConcordanceSort::Left2},
                                        std::pair{u"3rd word left"_s, ConcordanceSort::Left3},
                                        std::pair{u"1st word right"_s, ConcordanceSort::Right1},
                                        std::pair{u"2nd word right"_s, ConcordanceSort::Right2},
                                        std::pair{u"3rd word right"_s, ConcordanceSort::Right3}})
        m_sort->addItem(caption, int(sort));
    sortLabel->setBuddy(m_sort);
    m_copyButton = Named(new QPushButton(u"Copy"_s, this), "copyButton", u"Copy"_s);
    m_saveButton = Named(new QPushButton(u"Save"_s, this), "saveButton", u"Save"_s);
    settingsRow->addWidget(widthLabel);
    settingsRow->addWidget(m_width);
    settingsRow->addSpacing(12);
    settingsRow->addWidget(sortLabel);
    settingsRow->addWidget(m_sort);
    settingsRow->addStretch(1);
    settingsRow->addWidget(m_copyButton);
    settingsRow->addWidget(m_saveButton);
    layout->addLayout(settingsRow);

    auto *titleRow = new QHBoxLayout;
    m_title = Named(new QLabel(this), "title", u"Occurrences"_s);
    QFont titleFont = m_title->font();
    titleFont.setBold(true);
    m_title->setFont(titleFont);
    m_title->setTextFormat(Qt::PlainText);
    m_cancelButton = Named(new QPushButton(u"Cancel"_s, this), "cancelSearch", u"Cancel"_s);
    // Stays hidden except inside a ShownScope during a run.
    m_cancelButton->hide();
    titleRow->addWidget(m_title, 1);
    titleRow->addWidget(m_cancelButton);
    layout->addLayout(titleRow);

    m_staleNote = Named(new QWidget(this), "staleNote", u"The text has changed"_s);
    auto *staleRow = new QHBoxLayout(m_staleNote);
    staleRow->setContentsMargins(0, 0, 0, 0);
    auto *staleText = new QLabel(u"The text has changed since these lines were made: they show "
                                 "the text as it was."_s,
                                 m_staleNote);
    staleText->setWordWrap(true);
    m_makeAgainButton
        = Named(new QPushButton(u"Make Again"_s, m_staleNote), "makeAgain", u"Make again"_s);
    staleRow->addWidget(staleText, 1);
    staleRow->addWidget(m_makeAgainButton);
    m_staleNote->hide();
    layout->addWidget(m_staleNote);

    m_strip = Named(new OccurrenceStrip(this), "strip", u"Where the occurrences fall"_s);
    m_strip->setToolTip(u"Where the occurrences fall in the text, from its start to its end: "
                        "click to go to the nearest one"_s);
    layout->addWidget(m_strip);

    m_table = Named(new QTableView(this), "lines", u"Concordance lines"_s);
    m_table->setModel(m_lines);
    m_table->setItemDelegate(new LineDelegate(m_table));
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setShowGrid(false);
    StyleResultsTable(m_table, QColor(0xF2, 0xF5, 0xF8));
    QPalette palette = m_table->palette();
    palette.setColor(QPalette::Highlight, QColor(0x1A, 0x3E, 0x7A));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    m_table->setPalette(palette);
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 6);
    // Done here with no concordance yet, so the one-text layout; search() lays the columns out
    // again, since a corpus adds the File section.
    layOutColumns();

    // Over a corpus, the file of the line clicked last, below the lines.
    m_filePanel = new QWidget(this);
    auto *fileLayout = new QVBoxLayout(m_filePanel);
    fileLayout->setContentsMargins(0, 0, 0, 0);
    m_fileTitle = Named(new QLabel(m_filePanel), "fileTitle", u"File shown"_s);
    m_fileTitle->setTextFormat(Qt::PlainText);
    m_fileView = Named(new QPlainTextEdit(m_filePanel), "fileView", u"File view"_s);
    m_fileView->setReadOnly(true);
    m_fileView->setPlaceholderText(u"Click a line to see it in its file."_s);
    fileLayout->addWidget(m_fileTitle);
    fileLayout->addWidget(m_fileView, 1);
    // Only useCorpus shows the file panel.
    m_filePanel->hide();
    auto *splitter = new QSplitter(Qt::Vertical, this);
    splitter->setChildrenCollapsible(false);
    splitter->addWidget(m_table);
    splitter->addWidget(m_filePanel);
    layout->addWidget(splitter, 1);

    showTitle();
    setTabOrder(m_searchBox, m_showButton);
    setTabOrder(m_showButton, m_width);
    setTabOrder(m_width, m_sort);
    setTabOrder(m_sort, m_copyButton);
    setTabOrder(m_copyButton, m_saveButton);
    setTabOrder(m_saveButton, m_makeAgainButton);
    setTabOrder(m_makeAgainButton, m_strip);
    setTabOrder(m_strip, m_table);
    setTabOrder(m_table, m_fileView);
}

void ConcordanceWindow::layOutColumns()
{
    QHeaderView *header = m_table->horizontalHeader();
    // Every section is interactive except Left and Right, which stretch to share what the fixed
    // columns leave.
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setSectionResizeMode(m_lines->sectionOf(ConcordanceLines::LeftColumn),
                                 QHeaderView::Stretch);
    header->setSectionResizeMode(m_lines->sectionOf(ConcordanceLines::RightColumn),
                                 QHeaderView::Stretch);
    const QFontMetrics metrics = m_table->fontMetrics();
    // Line column fits seven digits plus 12 pixels of padding.
    header->resizeSection(m_lines->sectionOf(ConcordanceLines::LineColumn),
                          metrics.horizontalAdvance(u"0000000"_s) + 12);
    if (m_lines->concordance().overCorpus())
        header->resizeSection(m_lines->sectionOf(ConcordanceLines::FileColumn),
                              metrics.horizontalAdvance(u"a file's name.txt"_s) + 12);
}

void ConcordanceWindow::useCorpus(ReadCorpus corpus, const WordListRun &run)
{
    m_corpus = std::move(corpus);
    m_corpusRun = run;
    // findData keeps a second File item out when showCorpus calls useCorpus again.
    if (m_sort->findData(int(ConcordanceSort::File)) < 0)
        m_sort->addItem(u"File"_s, int(ConcordanceSort::File));
    m_strip->setToolTip(u"Where the occurrences fall in the corpus, its files in list order "
                        "from the first one's start to the last one's end: click to go to the "
                        "nearest one"_s);
    m_filePanel->show();
}

ConcordanceSort ConcordanceWindow::sortAt(int item) const
{
    return ConcordanceSort(m_sort->itemData(item).toInt());
}

void ConcordanceWindow::connectHandlers()
{
    ConnectCommand(m_services, m_showButton, &QPushButton::clicked, this,
                   &ConcordanceWindow::makeLines);
    ConnectCommand(m_services, m_searchBox, &QLineEdit::returnPressed, this,
                   &ConcordanceWindow::makeLines);
    ConnectCommand(m_services, m_makeAgainButton, &QPushButton::clicked, this,
                   &ConcordanceWindow::makeAgain);
    ConnectCommand(m_services, m_copyButton, &QPushButton::clicked, this,
                   &ConcordanceWindow::copyLines);
    ConnectCommand(m_services, m_saveButton, &QPushButton::clicked, this,
                   &ConcordanceWindow::saveLines);
    ConnectCommand(m_services, addShortcut(QKeySequence::Copy), &QShortcut::activated, this,
                   &ConcordanceWindow::copyLines);
    ConnectCommand(m_services, addShortcut(QKeySequence::Save), &QShortcut::activated, this,
                   &ConcordanceWindow::saveLines);
    ConnectCommand(m_services, m_sort, &QComboBox::currentIndexChanged, this,
                   &ConcordanceWindow::sortLines);
    connect(m_cancelButton, &QPushButton::clicked, this, [this] { m_progress.requestCancel(); });
    // A new width repaints the context cells without searching again.
    connect(m_width, &QSpinBox::valueChanged, m_lines, &ConcordanceLines::setWidth);
    // Clicked covers the mouse and activated covers Enter on the keyboard; both go to
    // showOccurrence.
    for (const auto signal : {&QTableView::clicked, &QTableView::activated}) {
        connect(m_table, signal, this, [this](const QModelIndex &index) {
            RunCommand(m_services, [&] { showOccurrence(index); });
        });
    }
    connect(m_strip, &OccurrenceStrip::occurrencePicked, this, [this](qsizetype occurrence) {
        RunCommand(m_services, [&] {
            const int row = m_lines->rowOf(occurrence);
            // The strip may pick an occurrence that no row shows; then nothing is selected.
            if (row < 0)
                return;
            const QModelIndex index
                = m_lines->index(row, m_lines->sectionOf(ConcordanceLines::WordColumn));
            m_table->setCurrentIndex(index);
            m_table->scrollTo(index, QAbstractItemView::PositionAtCenter);
            goToOccurrence(occurrence);
        });
    });
}

void ConcordanceWindow::showWord(const QString &word)
{
    // While another run goes on the window keeps what it shows: the lines and their word.
    if (!m_progress.running())
        m_searchBox->setText(word);
    show();
    raise();
    activateWindow();
    search(word);
}

void ConcordanceWindow::showCorpus(ReadCorpus corpus, const WordListRun &run, const QString &word)
{
    // The corpus is only switched when the search that follows can run.
    if (!m_progress.running())
        useCorpus(std::move(corpus), run);
    showWord(word);
}

void ConcordanceWindow::showForTyping()
{
    show();
    raise();
    activateWindow();
    m_searchBox->setFocus();
    m_searchBox->selectAll();
}

void ConcordanceWindow::makeLines()
{
    search(m_searchBox->text());
}

void ConcordanceWindow::makeAgain()
{
    search(m_searched);
}

void ConcordanceWindow::search(const QString &typed)
{
    if (m_progress.running())
        return;
    // A corpus run, once set, replaces the run from Sources.
    const WordListRun run = m_corpusRun ? *m_corpusRun : m_sources.run();
    const SearchedWords words = SearchedWordsOf(typed, run.counting());
    // A problem (no word, or too many for a phrase) is shown as a message and nothing starts.
    if (const std::optional<QString> problem = SearchedWordsProblem(words)) {
        m_services.showPlainMessage(*problem);
        return;
    }
    // Progress steps are measured in bytes: the text's size, or the sum of the corpus files'
    // sizes.
    const QByteArray text = m_corpus ? QByteArray() : m_sources.textBytes();
    qsizetype bytes = text.size();
    if (m_corpus) {
        for (const CorpusFile &file : *m_corpus)
            bytes += file.text.size();
    }
    const int sortItem = m_sort->currentIndex();
    const ConcordanceSort sort = sortAt(sortItem);
    // sortLines builds the collation the same way, so a later sort matches the order made here.
    const QCollator collation = WordCollation(QLocale());
    std::optional<OrderedConcordance> made;
    {
        const RunProgressScope scope(m_progress, ConcordanceSteps(run, bytes));
        const ShownScope cancel(m_cancelButton);
        m_title->setText(u"Looking for \"%1\"…"_s.arg(words.phrase));
        bool finished = false;
        try {
            finished = RunOnWorker(m_progress, [&](const WorkerReport &report) {
                // The step callback hands MakeConcordance the negation of report's answer.
                const auto step = [&](qint64 done) { return !report(done); };
                made = m_corpus ? MakeConcordance(run, *m_corpus, words, sort, collation, step)
                                : MakeConcordance(run, text, words, sort, collation, step);
                // The table of positions, made here rather than at a click.
                if (made && made->concordance.size() > 0)
                    made->concordance.textSpan(made->concordance.occurrences().front());
            });
        } catch (...) {
            // The title still says "Looking for…"; it is restored before the exception goes on.
            showTitle();
            throw;
        }
        // A cancelled or empty result leaves the previous lines and their title in place.
        if (!finished || !made) {
            showTitle();
            return;
        }
    }
    // Runs after the scope closes, so progress and Cancel are cleared before the model changes.
    m_searched = words.phrase;
    m_shownSort = sortItem;
    m_lines->setConcordance(std::move(made->concordance), std::move(made->order));
    layOutColumns();
    // -1 marks no file loaded, so the next showInFile loads its file whatever index it has.
    m_shownFile = std::size_t(-1);
    m_fileTitle->clear();
    m_fileView->clear();
    const Concordance &concordance = m_lines->concordance();
    // The strip reads from the concordance now held by the model, so it is set only after
    // setConcordance.
    m_strip->setOccurrences(&concordance.occurrences(), concordance.bytes());
    if (concordance.size() > 0) {
        const QString first = concordance.word(concordance.occurrences().front());
        // Width of the first word times 1.2 plus 24, at least 80: a 50-pixel word gives 50 * 6 / 5
        // + 24 = 84.
        m_table->horizontalHeader()->resizeSection(
            m_lines->sectionOf(ConcordanceLines::WordColumn),
            std::max(80, QFontMetrics(m_table->font()).horizontalAdvance(first) * 6 / 5 + 24));
    }
    m_staleNote->hide();
    showTitle();
    // The text may have changed while the worker ran; this shows or hides the stale note
    // accordingly.
    checkText();
}

void ConcordanceWindow::showTitle()
{
    // An empty m_searched means no lines have been made yet.
    if (m_searched.isEmpty()) {
        m_title->setText(u"Type a word or a phrase and press Enter."_s);
        return;
    }
    m_title->setText(OccurrenceCountText(qint64(m_lines->concordance().size())) + u" of \""_s
                     + m_searched + u'"');
}

void ConcordanceWindow::sortLines()
{
    // A choice made while the lines are being sorted is taken up once that sort is done.
    if (m_sorting)
        return;
    // The box goes back to the shown sort with signals blocked, so this handler is not entered
    // again.
    if (m_progress.running()) {
        const QSignalBlocker blocker(m_sort);
        m_sort->setCurrentIndex(m_shownSort);
        return;
    }
    // No lines yet: only the choice is recorded, and the next search reads the box itself.
    if (m_searched.isEmpty()) {
        m_shownSort = m_sort->currentIndex();
        return;
    }
    m_sorting = true;
    const QCollator collation = WordCollation(QLocale());
    try {
        // Repeats until the order matches the box: if Left1 is chosen and then Right2 while Left1
        // sorts, a second pass sorts by Right2.
        while (m_sort->currentIndex() != m_shownSort) {
            const int chosen = m_sort->currentIndex();
            std::vector<quint32> order;
            bool finished = false;
            {
                // The sort counts as a single step; its worker ignores report.
                const RunProgressScope scope(m_progress, 1);
                const ShownScope cancel(m_cancelButton);
                finished = RunOnWorker(m_progress, [&](const WorkerReport &) {
                    order = m_lines->concordance().order(sortAt(chosen), collation);
                });
            }
            // A cancelled sort puts the box back on the order the lines still show.
            if (!finished) {
                const QSignalBlocker blocker(m_sort);
                m_sort->setCurrentIndex(m_shownSort);
                break;
            }
            m_shownSort = chosen;
            m_lines->setOrder(std::move(order));
        }
    } catch (...) {
        // The flag is cleared and the box restored before the exception goes on, so later choices
        // are not ignored.
        m_sorting = false;
        const QSignalBlocker blocker(m_sort);
        m_sort->setCurrentIndex(m_shownSort);
        throw;
    }
    m_sorting = false;
}

void ConcordanceWindow::showOccurrence(const QModelIndex &index)
{
    if (index.isValid())
        goToOccurrence(m_lines->occurrenceAt(index.row()));
}

void ConcordanceWindow::goToOccurrence(qsizetype occurrence)
{
    m_strip->setCurrent(occurrence);
    const Concordance &concordance = m_lines->concordance();
    // Occurrence is an index into occurrences() in text order, not a row.
    const Occurrence &place = concordance.occurrences()[std::size_t(occurrence)];
    if (concordance.overCorpus()) {
        showInFile(place);
        return;
    }
    // Refreshes the stale note first, so the test below sees the text area as it is now.
    checkText();
    // Lines of a text that has changed since have no place in the text as it is.
    if (!m_staleNote->isHidden())
        return;
    const auto [from, to] = concordance.textSpan(place);
    emit occurrenceChosen(from, to);
}

void ConcordanceWindow::showInFile(const Occurrence &occurrence)
{
    const Concordance &concordance = m_lines->concordance();
    const std::size_t file = concordance.fileOf(occurrence);
    // The file's text is loaded only when another file is shown, so clicks within one file only
    // move the selection.
    if (file != m_shownFile) {
        const CorpusFile &shown = concordance.files()[file];
        m_fileView->setPlainText(RunTextWord(shown.text));
        m_fileTitle->setText(QDir::toNativeSeparators(shown.path));
        m_shownFile = file;
    }
    const auto [from, to] = concordance.textSpan(occurrence);
    QTextCursor cursor(m_fileView->document());
    // textSpan gives UTF-16 positions, which the cursor takes as int; the span ends selected and
    // centred.
    cursor.setPosition(int(from));
    cursor.setPosition(int(to), QTextCursor::KeepAnchor);
    m_fileView->setTextCursor(cursor);
    m_fileView->centerCursor();
}

void ConcordanceWindow::noteTextChanged()
{
    // The pending flag turns a burst of changes into one check, and nothing is checked before the
    // first search.
    if (m_searched.isEmpty() || m_textCheckPending)
        return;
    // The text area drops the bytes it keeps once it has handled the change.
    m_textCheckPending = true;
    // A zero timeout defers the check until the events of the change have been handled.
    QTimer::singleShot(0, this, [this] { checkText(); });
}

void ConcordanceWindow::checkText()
{
    m_textCheckPending = false;
    // An open that was cancelled gives the text area its text back, with the same bytes. The
    // files of a corpus stay as they were read.
    if (!m_searched.isEmpty() && !m_corpus)
        m_staleNote->setVisible(!m_sources.holdsText(m_lines->concordance().text()));
}

bool ConcordanceWindow::withLines(ConcordanceFormat format,
                                  const std::function<void(QByteArray &&bytes)> &use)
{
    // Progress counts lines, matching the count ConcordanceBytes reports.
    const RunProgressScope scope(m_progress, qint64(m_lines->rowCount()));
    const ShownScope cancel(m_cancelButton);
    return RunOnWorker(m_progress, [&](const WorkerReport &report) {
        std::optional<QByteArray> bytes
            = ConcordanceBytes(m_lines->concordance(), m_lines->order(), m_lines->width(), format,
                               [&](qint64 lines) { return !report(lines); });
        // Use runs on the worker thread and only when every line was made.
        if (bytes)
            use(std::move(*bytes));
    });
}

void ConcordanceWindow::copyLines()
{
    if (m_progress.running())
        return;
    QString text;
    if (withLines(ConcordanceFormat::Tabs,
                  [&](QByteArray &&bytes) { text = QString::fromUtf8(bytes); }))
        m_services.setClipboardText(text);
}

void ConcordanceWindow::saveLines()
{
    if (m_progress.running())
        return;
    SaveToChosenFileUnlessStopped(m_services, ConcordanceFileKind, [&](const QString &path) {
        // A "txt" suffix in any case, such as lines.TXT, selects tabs; every other name gets the
        // Semicolon format.
        const bool tabs = QFileInfo(path).suffix().compare(u"txt"_s, Qt::CaseInsensitive) == 0;
        // Written on the worker too: a file of a million lines takes a while to write. A Cancel
        // that comes once the lines are made no longer stops the save.
        bool written = false;
        withLines(tabs ? ConcordanceFormat::Tabs : ConcordanceFormat::Semicolon,
                  [&](QByteArray &&bytes) {
                      SaveResultsFile(path, bytes);
                      written = true;
                  });
        // False when the lines were stopped before use ran, so nothing was written.
        return written;
    });
}
