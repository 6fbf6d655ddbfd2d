/*
 * Builds the corpus window: a table of files to add, remove and clear, and below it the word list
 * made from them, with copy, CSV save, a chart and a concordance. Adding and listing both run on
 * one BackgroundTask, and setBusy disables the buttons while it runs; the commands also check
 * busy() themselves, because shortcuts reach them too. Adding hands files to takeAdded in batches.
 * Listing builds a CorpusWordList off the window's thread, and takeList puts it in the list model
 * and its counts in the file table. The corpus and run behind the shown list are kept, so the
 * concordance and the chart work from that list even after the files change.
 */
#include "gui/corpus/corpus_window.h"

#include "core/wordlist/results_export.h"
#include "gui/chart/chart_window.h"
#include "gui/concordance/concordance_window.h"
#include "gui/corpus/corpus_adding.h"
#include "gui/corpus/corpus_files_model.h"
#include "gui/corpus/corpus_list_model.h"
#include "gui/kit/background_task.h"
#include "gui/kit/command_guard.h"
#include "gui/kit/file_dialogs.h"
#include "gui/kit/named_control.h"
#include "gui/kit/results_table_style.h"
#include "gui/kit/services.h"

#include <QCheckBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

QTableView *CorpusTable(QWidget *parent, const char *objectName, const QString &name)
{
    auto *table = Named(new QTableView(parent), objectName, name);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setShowGrid(false);
    StyleResultsTable(table, QColor(0xF2, 0xF5, 0xF8));
    // Rows are six pixels taller than a line of the font.
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    return table;
}

} // namespace

CorpusWindow::CorpusWindow(Services &services, RunProgress &progress, Sources sources,
                           QWidget *parent)
    : SecondaryWindow(u"Corpus"_s, parent)
    , m_services(services)
    , m_progress(progress)
    , m_sources(std::move(sources))
    , m_files(new CorpusFilesModel(this))
    , m_list(new CorpusListModel(this))
{
    setObjectName(u"corpusWindow"_s);
    // Files and folders can be dropped on the window; dragEnterEvent and dropEvent take them.
    setAcceptDrops(true);
    // The controls must exist before connectHandlers wires them and showSummary writes into
    // m_summary.
    createControls();
    connectHandlers();
    showSummary();
    resize(980, 720);
}

CorpusWindow::~CorpusWindow() = default;

void CorpusWindow::createControls()
{
    auto *layout = new QVBoxLayout(this);
    auto *splitter = new QSplitter(Qt::Vertical, this);
    layout->addWidget(splitter, 1);

    // The upper part: the file commands, the file table and its summary.
    auto *filesPart = new QWidget(splitter);
    auto *filesLayout = new QVBoxLayout(filesPart);
    filesLayout->setContentsMargins(0, 0, 0, 0);
    auto *fileCommands = new QHBoxLayout;
    m_addFilesButton = Named(new QPushButton(u"Add &Files…"_s, this), "addFiles", u"Add files"_s);
    m_addFolderButton
        = Named(new QPushButton(u"Add F&older…"_s, this), "addFolder", u"Add folder"_s);
    m_subfolders = Named(new QCheckBox(u"Include &subfolders"_s, this), "includeSubfolders",
                         u"Include subfolders"_s);
    // Subfolders are included unless the user clears the box.
    m_subfolders->setChecked(true);
    m_removeButton = Named(new QPushButton(u"&Remove"_s, this), "removeFiles", u"Remove"_s);
    m_clearButton = Named(new QPushButton(u"C&lear"_s, this), "clearFiles", u"Clear"_s);
    fileCommands->addWidget(m_addFilesButton);
    fileCommands->addWidget(m_addFolderButton);
    fileCommands->addWidget(m_subfolders);
    fileCommands->addStretch(1);
    fileCommands->addWidget(m_removeButton);
    fileCommands->addWidget(m_clearButton);
    filesLayout->addLayout(fileCommands);

    m_filesView = CorpusTable(filesPart, "corpusFiles", u"Corpus files"_s);
    m_filesView->setModel(m_files);
    QHeaderView *filesHeader = m_filesView->horizontalHeader();
    filesHeader->resizeSection(CorpusFilesModel::NameColumn, 200);
    filesHeader->resizeSection(CorpusFilesModel::FolderColumn, 300);
    filesHeader->resizeSection(CorpusFilesModel::KindColumn, 70);
    filesHeader->resizeSection(CorpusFilesModel::WordsColumn, 90);
    filesHeader->setStretchLastSection(true);
    filesLayout->addWidget(m_filesView, 1);
    m_summary = Named(new QLabel(filesPart), "filesSummary", u"Files in the corpus"_s);
    // Plain text, so that file names in the summary are never read as markup.
    m_summary->setTextFormat(Qt::PlainText);
    m_summary->setWordWrap(true);
    m_summary->setTextInteractionFlags(Qt::TextSelectableByMouse);
    filesLayout->addWidget(m_summary);

    // The lower part: the list commands and the word list.
    auto *listPart = new QWidget(splitter);
    auto *listLayout = new QVBoxLayout(listPart);
    listLayout->setContentsMargins(0, 0, 0, 0);
    auto *listCommands = new QHBoxLayout;
    m_listButton = Named(new QPushButton(u"<< &List! >>"_s, this), "listCorpus", u"List"_s);
    m_listStatus = Named(new QLabel(this), "listStatus", u"Corpus list status"_s);
    m_listStatus->setTextFormat(Qt::PlainText);
    m_copyButton = Named(new QPushButton(u"&Copy"_s, this), "copyList", u"Copy"_s);
    m_saveButton = Named(new QPushButton(u"Save CS&V"_s, this), "saveCsv", u"Save CSV"_s);
    m_chartButton = Named(new QPushButton(u"C&hart…"_s, this), "chart", u"Chart"_s);
    listCommands->addWidget(m_listButton);
    listCommands->addWidget(m_listStatus, 1);
    listCommands->addWidget(m_copyButton);
    listCommands->addWidget(m_saveButton);
    listCommands->addWidget(m_chartButton);
    listLayout->addLayout(listCommands);
    m_listView = CorpusTable(listPart, "corpusWordList", u"Corpus word list"_s);
    m_listView->setModel(m_list);
    // One row at a time: Show in Context and the chart work on the current row.
    m_listView->setSelectionMode(QAbstractItemView::SingleSelection);
    // The actions that connectHandlers adds to the view become its right-click menu.
    m_listView->setContextMenuPolicy(Qt::ActionsContextMenu);
    m_listView->horizontalHeader()->setSectionsClickable(true);
    m_listView->horizontalHeader()->setSortIndicatorShown(true);
    listLayout->addWidget(m_listView, 1);
    // The list gets three parts of the extra height to the files' two.
    splitter->setStretchFactor(0, 2);
    splitter->setStretchFactor(1, 3);

    // The bar and Cancel sit below the splitter and serve both parts.
    auto *progressRow = new QHBoxLayout;
    auto *bar = Named(new QProgressBar(this), "progress", u"Progress"_s);
    auto *cancel = Named(new QPushButton(u"Cancel"_s, this), "cancel", u"Cancel"_s);
    progressRow->addWidget(bar, 1);
    progressRow->addWidget(cancel);
    layout->addLayout(progressRow);
    // One task for the window serves both adding and listing; the busy() checks keep a second one
    // from starting.
    m_task = new BackgroundTask(bar, cancel, this);

    // Tab follows the order the controls appear in: the file commands, the file table, the list
    // commands, the list, then Cancel.
    setTabOrder(m_addFilesButton, m_addFolderButton);
    setTabOrder(m_addFolderButton, m_subfolders);
    setTabOrder(m_subfolders, m_removeButton);
    setTabOrder(m_removeButton, m_clearButton);
    setTabOrder(m_clearButton, m_filesView);
    setTabOrder(m_filesView, m_listButton);
    setTabOrder(m_listButton, m_copyButton);
    setTabOrder(m_copyButton, m_saveButton);
    setTabOrder(m_saveButton, m_chartButton);
    setTabOrder(m_chartButton, m_listView);
    setTabOrder(m_listView, cancel);
}

void CorpusWindow::connectHandlers()
{
    ConnectCommand(m_services, m_addFilesButton, &QPushButton::clicked, this,
                   &CorpusWindow::addFiles);
    ConnectCommand(m_services, m_addFolderButton, &QPushButton::clicked, this,
                   &CorpusWindow::addFolder);
    ConnectCommand(m_services, m_removeButton, &QPushButton::clicked, this,
                   &CorpusWindow::removeFiles);
    ConnectCommand(m_services, m_clearButton, &QPushButton::clicked, this,
                   &CorpusWindow::clearFiles);
    ConnectCommand(m_services, m_listButton, &QPushButton::clicked, this, &CorpusWindow::listWords);
    ConnectCommand(m_services, m_copyButton, &QPushButton::clicked, this, &CorpusWindow::copyList);
    ConnectCommand(m_services, m_saveButton, &QPushButton::clicked, this, &CorpusWindow::saveCsv);
    ConnectCommand(m_services, m_chartButton, &QPushButton::clicked, this,
                   &CorpusWindow::showChart);
    ConnectCommand(m_services, addShortcut(QKeySequence::Copy), &QShortcut::activated, this,
                   &CorpusWindow::copyList);
    ConnectCommand(m_services, addShortcut(QKeySequence::Save), &QShortcut::activated, this,
                   &CorpusWindow::saveCsv);
    // F5 lists, as the List! button does.
    ConnectCommand(m_services, new QShortcut(Qt::Key_F5, this), &QShortcut::activated, this,
                   &CorpusWindow::listWords);
    auto *removeKey = new QShortcut(QKeySequence::Delete, m_filesView);
    // Delete removes files only while the file table has focus, so Delete pressed in another
    // control removes nothing.
    removeKey->setContext(Qt::WidgetShortcut);
    ConnectCommand(m_services, removeKey, &QShortcut::activated, this, &CorpusWindow::removeFiles);
    // The commands follow the task: they are disabled while it runs.
    connect(m_task, &BackgroundTask::runningChanged, this, &CorpusWindow::setBusy);
    connect(m_listView->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
        RunCommand(m_services, [&] {
            m_list->sortByColumn(column);
            // The model keeps the direction, and the indicator is set from it so the two agree.
            m_listView->horizontalHeader()->setSortIndicator(column, m_list->sortOrder());
        });
    });
    // Both a double-click and activation open the row's word in context.
    for (const auto signal : {&QTableView::doubleClicked, &QTableView::activated}) {
        connect(m_listView, signal, this, [this](const QModelIndex &index) {
            RunCommand(m_services, [&] { showInContext(index); });
        });
    }
    auto *contextAction = new QAction(u"Show in Context"_s, m_listView);
    m_listView->addAction(contextAction);
    // The menu's action works on the view's current index.
    connect(contextAction, &QAction::triggered, this,
            [this] { RunCommand(m_services, [&] { showInContext(m_listView->currentIndex()); }); });
    auto *chartAction = new QAction(u"Chart"_s, m_listView);
    m_listView->addAction(chartAction);
    ConnectCommand(m_services, chartAction, &QAction::triggered, this, &CorpusWindow::showChart);
}

void CorpusWindow::showCorpus()
{
    show();
    raise();
    activateWindow();
}

bool CorpusWindow::busy() const
{
    return m_task->running();
}

void CorpusWindow::setBusy(bool busy)
{
    const QList<QWidget *> commands
        = {m_addFilesButton, m_addFolderButton, m_removeButton, m_clearButton,
           m_listButton,     m_copyButton,      m_saveButton,   m_chartButton};
    for (QWidget *control : commands)
        control->setEnabled(!busy);
    // Drops are refused too while the task runs.
    setAcceptDrops(!busy);
}

void CorpusWindow::addFiles()
{
    // Several text files at once, starting in the home folder.
    const FileDialogRequest request{
        FileDialogRequest::Mode::OpenSeveral, u"Add files to the corpus"_s,
        FileDialogFilter(TextFileKind, FileDialogRequest::Mode::OpenSeveral), QDir::homePath()};
    if (const std::optional<QStringList> chosen = m_services.askFileNames(request))
        addPaths(*chosen);
}

void CorpusWindow::addFolder()
{
    const FileDialogRequest request{
        FileDialogRequest::Mode::Folder, u"Add a folder to the corpus"_s, {}, QDir::homePath()};
    if (const std::optional<QStringList> chosen = m_services.askFileNames(request))
        addPaths(*chosen);
}

void CorpusWindow::addPaths(const QStringList &paths)
{
    // An add asked for while the task runs is ignored, not queued.
    if (busy() || paths.isEmpty())
        return;
    m_summary->setText(u"Adding…"_s);
    // The listed paths go with the work so it skips files already in the table; batches come back
    // through takeAdded, and the summary is written again when the task ends, however it ended.
    m_task->start(AddingWork(paths, m_subfolders->isChecked(), m_files->paths(),
                             [this](AddedFiles added) { takeAdded(std::move(added)); }),
                  [this](bool) { showSummary(); });
}

void CorpusWindow::takeAdded(AddedFiles added)
{
    // append also drops any path that is already listed.
    m_files->append(std::move(added.files));
    for (LeftOutFile &file : added.leftOut)
        m_leftOut.push_back(std::move(file));
    showSummary();
}

void CorpusWindow::showSummary()
{
    // With no files and nothing left out, a hint is shown instead of a count.
    if (m_files->rowCount() == 0 && m_leftOut.empty()) {
        m_summary->setText(u"No files yet: add files or a folder, or drop them here."_s);
        return;
    }
    QString summary = CorpusFilesSummary(m_files->rowCount(), m_leftOut);
    // The rows that were not read are the refused files.
    const qsizetype refused = m_files->rowCount() - m_files->readCount();
    if (refused > 0)
        summary += u"; %1 could not be read"_s.arg(refused);
    m_summary->setText(summary);
}

void CorpusWindow::removeFiles()
{
    QList<int> rows;
    // The view selects whole rows, so each selected row comes once.
    for (const QModelIndex &index : m_filesView->selectionModel()->selectedRows())
        rows.append(index.row());
    if (rows.isEmpty())
        return;
    m_files->removeRows(rows);
    showSummary();
}

void CorpusWindow::clearFiles()
{
    m_files->clear();
    m_leftOut.clear();
    showSummary();
}

void CorpusWindow::dragEnterEvent(QDragEnterEvent *event)
{
    if (!busy() && event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void CorpusWindow::dropEvent(QDropEvent *event)
{
    QStringList paths;
    for (const QUrl &url : event->mimeData()->urls()) {
        // Only local files are taken; other URLs are passed over without a word.
        if (url.isLocalFile())
            paths.append(url.toLocalFile());
    }
    event->acceptProposedAction();
    // addPaths ignores an empty list, so a drop with no local files does nothing.
    RunCommand(m_services, [&] { addPaths(paths); });
}

void CorpusWindow::listWords()
{
    if (busy())
        return;
    // When Chosen gives no run, the user is told why and nothing is listed.
    const std::optional<WordListRun> run = WordListRun::Chosen(m_sources.runSettings());
    if (!run) {
        m_services.showPlainMessage(WordListRun::EmptySeekListText());
        return;
    }
    // Only the read files make up the corpus that is listed.
    ReadCorpus corpus = m_files->readFiles();
    if (corpus.empty()) {
        m_services.showPlainMessage(m_files->rowCount() == 0
                                        ? u"The corpus holds no file yet: add files or a folder."_s
                                        : u"None of the corpus's files could be read."_s);
        return;
    }
    // The bar's total is the summed size of the texts, the measure the listing's callback reports
    // in.
    qint64 total = 0;
    for (const CorpusFile &file : corpus)
        total += file.text.size();
    // What the work leaves for the window: the list, or what it threw.
    struct Outcome
    {
        std::optional<CorpusWordList> list;
        std::exception_ptr error;
    };
    // Shared by the work and the finish handler; the work writes only into it and never into the
    // window's widgets.
    auto outcome = std::make_shared<Outcome>();
    m_listStatus->setText(u"Listing…"_s);
    m_task->start(
        [run = *run, corpus, total, outcome](BackgroundTask::Control &control) {
            control.report(0, total);
            try {
                outcome->list = ListCorpus(
                    run, corpus,
                    [&](qsizetype counted) {
                        control.report(counted);
                        // Returning true asks ListCorpus to stop; the finish handler reads an
                        // empty list with no error as a cancelled listing.
                        return control.stopRequested();
                    },
                    QLocale());
            } catch (...) {
                // Errors are caught here and rethrown on the window's thread, inside RunCommand.
                outcome->error = std::current_exception();
            }
        },
        [this, outcome, corpus, run = *run](bool) {
            RunCommand(m_services, [&] {
                if (outcome->error) {
                    // The status is cleared first, so "Listing…" does not stay after an error.
                    m_listStatus->clear();
                    std::rethrow_exception(outcome->error);
                }
                if (!outcome->list) {
                    m_listStatus->setText(u"Listing was cancelled."_s);
                    return;
                }
                // The corpus and run go with the list, so takeList records exactly what it was
                // made from.
                takeList(std::move(*outcome->list), corpus, run);
            });
        });
}

void CorpusWindow::takeList(CorpusWordList list, const ReadCorpus &corpus, const WordListRun &run)
{
    std::vector<qint64> words;
    QStringList names;
    // One count for each file the list counted, in its order, for the file table's Words column.
    for (qsizetype file = 0; file < list.fileCount(); ++file)
        words.push_back(list.fileWords(file));
    for (const CorpusFile &file : corpus)
        names.append(file.name());
    // Counts are matched to rows by path, not by position.
    m_files->setWordCounts(corpus, words);
    const QLocale locale;
    QString status = u"%1 words in %2 files"_s.arg(locale.toString(list.words()),
                                                   locale.toString(list.fileCount()));
    // An empty list carries its reason, which is shown in place of the row count.
    if (list.nothingListed())
        status += u": "_s + *list.nothingListed();
    else
        status += u"; %1 rows"_s.arg(locale.toString(qsizetype(list.rows().size())));
    m_listStatus->setText(status);
    // Kept for Show in Context and Chart, so they use what this list was made from even after the
    // table changes.
    m_listedCorpus = corpus;
    m_listedRun = run;
    // setList clears the model's sort, so the header's indicator is cleared next to match.
    m_list->setList(std::move(list), names);
    QHeaderView *header = m_listView->horizontalHeader();
    header->setSortIndicator(-1, Qt::AscendingOrder);
    // The fixed columns as wide as their numbers need; each file's as its name, within reason.
    const QFontMetrics metrics = m_listView->fontMetrics();
    const int digit = metrics.horizontalAdvance(u'0');
    // Digits for each fixed column, Rank to DP: with a digit of 8 pixels, Word is 18 × 8 + 16 =
    // 160 pixels wide.
    const int widths[] = {7, 18, 10, 12, 7, 9, 8};
    for (int column = 0; column < CorpusFirstFileColumn; ++column)
        header->resizeSection(column, widths[column] * digit + 16);
    // A header of tens of thousands of columns resizes each one slowly: past the first few
    // hundred, the files' columns keep one width.
    const int sized = std::min(m_list->columnCount(), int(CorpusFirstFileColumn) + 500);
    for (int column = CorpusFirstFileColumn; column < sized; ++column) {
        const int name = metrics.horizontalAdvance(names[column - CorpusFirstFileColumn]) + 24;
        // Between 8 and 30 digits wide: a short name still leaves room for the numbers, and a long
        // one is cut short.
        header->resizeSection(column, std::clamp(name, 8 * digit, 30 * digit));
    }
}

void CorpusWindow::copyList()
{
    // Nothing can be copied before the first list.
    if (busy() || !m_list->list())
        return;
    // The tab-separated bytes are read as UTF-8 for the clipboard.
    m_services.setClipboardText(QString::fromUtf8(m_list->tableBytes(CorpusTableFormat::Tsv)));
}

void CorpusWindow::saveCsv()
{
    if (busy() || !m_list->list())
        return;
    SaveToChosenFile(m_services, CsvFileKind, [&](const QString &path) {
        SaveResultsFile(path, m_list->tableBytes(CorpusTableFormat::Csv));
    });
}

void CorpusWindow::showInContext(const QModelIndex &index)
{
    if (busy() || !index.isValid() || !m_list->list())
        return;
    // Made on first use as a child of this window, then reused.
    if (!m_concordance)
        m_concordance = new ConcordanceWindow(m_services, m_progress, this);
    // The row's word is found through the sort order, so it is the word shown in that row.
    m_concordance->showCorpus(m_listedCorpus, *m_listedRun, m_list->word(index.row()));
}

void CorpusWindow::showChart()
{
    if (busy() || !m_list->list())
        return;
    if (!m_chart) {
        // The chart gets a callback that gives the word in the list's current row, or an empty
        // string when no row is current.
        m_chart = new ChartWindow(
            m_services, m_progress,
            [this] {
                const QModelIndex current = m_listView->currentIndex();
                return current.isValid() ? m_list->word(current.row()) : QString();
            },
            this);
    }
    // The chart gets the rows in the list's own ranked order, not the table's sorted one.
    m_chart->showCorpus(m_listedCorpus, *m_listedRun, m_list->rankedRows());
}
