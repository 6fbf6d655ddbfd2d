/*
 * Builds the word-list tab and runs a listing: it reads the text and settings through the Sources
 * callbacks, counts with a progress bar, writes the rows into the ResultsTable and keeps the run,
 * a copy of its text and the listed rows. The concordance and chart windows made here read those
 * back through callbacks (lookupRun, dispersionWords, the kept text), so after a run they work on
 * that run, not on the current settings or text. Buttons, menu entries and the double click run
 * their handlers through the services' command wrappers. The corpus window is made at its first
 * use.
 */
#include "gui/wordlist/word_list_page.h"

#include "core/wordlist/grid_text_sort.h"
#include "core/wordlist/results_export.h"
#include "core/wordlist/results_table.h"
#include "core/wordlist/run_notes.h"
#include "core/wordlist/word_list_run.h"
#include "gui/chart/chart_window.h"
#include "gui/concordance/concordance_window.h"
#include "gui/corpus/corpus_window.h"
#include "gui/kit/command_guard.h"
#include "gui/kit/control_layout.h"
#include "gui/kit/file_dialogs.h"
#include "gui/kit/results_table_style.h"
#include "gui/kit/run_progress.h"
#include "gui/kit/services.h"
#include "gui/wordlist/results_menu.h"

#include <QCollator>
#include <QGroupBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The "Save CSV" picture: a white sheet crossed by a green chequered band.
QIcon SpreadsheetIcon()
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(QColor(0x40, 0x40, 0x40));
    painter.setBrush(Qt::white);
    // The sheet; inside it a band of 5 × 2 squares of 2 pixels, dark and light green by the parity
    // of row plus column.
    painter.drawRect(2, 0, 11, 15);
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 5; ++column) {
            const QColor green
                = (row + column) % 2 == 0 ? QColor(0x1e, 0x8c, 0x3c) : QColor(0x9c, 0xd8, 0xa8);
            painter.fillRect(3 + column * 2, 6 + row * 2, 2, 2, green);
        }
    }
    return QIcon(pixmap);
}

// The status panel's line after a run: why it listed nothing (which names the option for a text
// written without spaces), or the words it found, after the hint to find words by Unicode's
// rules where the text seems to be written without spaces.
QString RunStatus(const WordListRun &run, const WordListCount &count, QByteArrayView text,
                  const std::optional<QString> &nothingListed)
{
    // A reason for listing nothing takes the place of any count.
    if (nothingListed)
        return *nothingListed;
    // The Unicode count is written with the locale's digit grouping; the space-separated count is
    // written as a plain number.
    if (run.counting().unicodeWords)
        return u"Unicode words: "_s + QLocale().toString(count.unicodeWords);
    const QString words = u"space separated words: "_s + QString::number(count.spaceSeparatedWords);
    // The hint is added only when the run finds the text looks written without spaces.
    if (!run.suggestsUnicodeWords(text))
        return words;
    return u"No spaces? Try \"Unicode word boundaries\" on the All Words Configure page: the text"
           " seems to be written without spaces between its words. "_s
        + words;
}

} // namespace

WordListPage::WordListPage(Services &services, RunProgress &progress, Sources sources,
                           QWidget *parent)
    : QWidget(parent)
    , m_services(services)
    , m_progress(progress)
    , m_sources(std::move(sources))
    , m_results(new ResultsTable(this))
{
    setObjectName(u"TabSheet2"_s);

    auto *options = PlaceControl<QGroupBox>(this, "RadioGroup1", {4, 2, 384, 46}, u"Options"_s);
    m_allWordsOption
        = PlaceControl<QRadioButton>(options, "RadioButton1", {10, 19, 80, 20}, u"All words"_s);
    m_configureAllWords
        = PlaceControl<QPushButton>(options, "Button16", {96, 18, 80, 22}, u"Configure"_s);
    SetColours(m_configureAllWords, QColor(0xFF, 0xFF, 0xB3));
    m_seekListOption
        = PlaceControl<QRadioButton>(options, "RadioButton2", {202, 19, 80, 20}, u"Seek List"_s);
    m_configureSeekList
        = PlaceControl<QPushButton>(options, "Button18", {288, 18, 80, 22}, u"configure"_s);
    // "All words" is the mode the page starts in.
    m_allWordsOption->setChecked(true);

    m_listButton = PlaceControl<QPushButton>(this, "Button5", {148, 56, 120, 24}, u"<< List! >>"_s);
    m_listButton->setFont(ArialFont(15, true));
    m_listButton->setStyleSheet(u"color: #000080;"_s);
    m_progress.addStartControls({m_listButton});

    auto *hint
        = PlaceControl<QLabel>(this, "Label7", {4, 72, 120, 15}, u"Right Click for Opions"_s);
    hint->setFont(ArialFont(11, true));
    hint->setStyleSheet(u"color: #FF0000;"_s);

    m_sortByWordButton
        = SmallControl<QPushButton>(this, "Button12", {4, 88, 120, 20}, u"Sort (a - z)"_s);
    m_sortByFrequencyButton
        = SmallControl<QPushButton>(this, "Button15", {124, 88, 99, 20}, u"Sort ^"_s);
    m_sortByShareButton
        = SmallControl<QPushButton>(this, "Button25", {223, 88, 70, 20}, u"Sort ^"_s);
    m_sortByRankButton
        = SmallControl<QPushButton>(this, "Button17", {292, 88, 74, 20}, u"Sort ^"_s);
    // Three buttons share the caption "Sort ^": the description tells them apart.
    m_sortByWordButton->setAccessibleDescription(u"Sort by word"_s);
    m_sortByFrequencyButton->setAccessibleDescription(u"Sort by frequency"_s);
    m_sortByShareButton->setAccessibleDescription(u"Sort by share"_s);
    m_sortByRankButton->setAccessibleDescription(u"Sort by rank"_s);

    // The table has to exist before connectHandlers, which hands it to the right-click menu and
    // connects its double click.
    createResultsView();

    m_saveTxtButton = SmallControl<QPushButton>(this, "Button4", {4, 472, 80, 22}, u"Save TXT"_s);
    m_saveCsvButton = SmallControl<QPushButton>(this, "BitBtn1", {92, 472, 80, 22}, u"Save CSV"_s);
    m_saveCsvButton->setIcon(SpreadsheetIcon());
    m_copyButton
        = SmallControl<QPushButton>(this, "Button19", {180, 472, 80, 22}, u"Copy to Clip"_s);
    m_clearButton = SmallControl<QPushButton>(this, "Button6", {286, 472, 80, 22}, u"Clear"_s);

    SetReadingTabOrder(this);
    connectHandlers();
    createWindows();
}

void WordListPage::createWindows()
{
    // The concordance takes its run from lookupRun, so it follows the last listing's settings once
    // there is one.
    m_concordance = new ConcordanceWindow(m_services, m_progress,
                                          {.textBytes = m_sources.textBytes,
                                           .run = [this] { return lookupRun(); },
                                           .holdsText = m_sources.holdsText},
                                          this);
    connect(m_concordance, &ConcordanceWindow::occurrenceChosen, this,
            &WordListPage::occurrenceChosen);
    // After a run the chart shows that run's text in every view, its dispersion too.
    m_chart = new ChartWindow(
        m_services, m_progress,
        {.dispersionWords = [this] { return dispersionWords(); },
         .textBytes = [this] { return m_lastRun ? m_runText : m_sources.textBytes(); },
         .run = [this] { return lookupRun(); },
         .holdsText = m_sources.holdsText},
        this);
}

void WordListPage::createResultsView()
{
    m_resultsView = PlaceControl<QTableView>(this, "StringGrid1", {4, 104, 384, 364});
    m_resultsView->setAccessibleName(u"Word list results"_s);
    m_resultsView->setModel(m_results);
    m_resultsView->setFont(ArialFont(13));
    m_resultsView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the table for the next control; the arrow keys move between its cells.
    m_resultsView->setTabKeyNavigation(false);
    m_resultsView->setSelectionBehavior(QAbstractItemView::SelectItems);
    // Rows picked together (Ctrl or Shift with a click) are the words of the chart's dispersion.
    m_resultsView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    StyleResultsTable(m_resultsView, QColor(0xE8, 0xF0, 0xE9));
    m_resultsView->verticalHeader()->setDefaultSectionSize(20);
    QHeaderView *header = m_resultsView->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Fixed widths, one per grid column in the grid's order; the Fixed resize mode keeps them from
    // being dragged.
    const int widths[ResultsGrid::ColumnCount] = {121, 98, 70, 72};
    for (int column = 0; column < ResultsGrid::ColumnCount; ++column)
        header->resizeSection(column, widths[column]);
}

void WordListPage::connectHandlers()
{
    // Each button's click runs its handler through ConnectCommand.
    for (const auto &[button, handler] :
         {std::pair{m_listButton, &WordListPage::listWords},
          std::pair{m_sortByWordButton, &WordListPage::sortByWord},
          std::pair{m_sortByFrequencyButton, &WordListPage::sortByFrequency},
          std::pair{m_sortByShareButton, &WordListPage::sortByShare},
          std::pair{m_sortByRankButton, &WordListPage::sortByRank},
          std::pair{m_copyButton, &WordListPage::copyResults},
          std::pair{m_clearButton, &WordListPage::clearResults},
          std::pair{m_saveTxtButton, &WordListPage::saveTxt},
          std::pair{m_saveCsvButton, &WordListPage::saveCsv}})
        ConnectCommand(m_services, button, &QPushButton::clicked, this, handler);

    // What the window shows for the page: the settings pages.
    connect(m_configureAllWords, &QPushButton::clicked, this,
            &WordListPage::configureAllWordsRequested);
    connect(m_configureSeekList, &QPushButton::clicked, this,
            &WordListPage::configureSeekListRequested);

    // The menu installs its press filter on the results view and keeps the picked cell and word,
    // which pickedCell and pickedWord pass on.
    m_menu = new ResultsMenu(m_services, *m_resultsView, *m_results, this);
    connect(m_menu, &ResultsMenu::replaceRequested, this, &WordListPage::replaceRequested);
    connect(m_menu, &ResultsMenu::textFocusRequested, this, &WordListPage::textFocusRequested);
    ConnectCommand(m_services, m_menu, &ResultsMenu::showInContextRequested, this,
                   &WordListPage::showInContext);
    ConnectCommand(m_services, m_menu, &ResultsMenu::chartRequested, this,
                   &WordListPage::showChart);
    // A double click on a data row shows its word in context.
    connect(m_resultsView, &QTableView::doubleClicked, this, [this](const QModelIndex &index) {
        RunCommand(m_services, [&] {
            // The view's row counts data rows only; +1 turns it into the grid's row, where row 0
            // is the title. A row with no word shows nothing.
            const QString word = m_results->grid().cell(ResultsGrid::WordColumn, index.row() + 1);
            if (!word.isEmpty())
                showInContext(word);
        });
    });
}

bool WordListPage::seekListMode() const
{
    return m_seekListOption->isChecked();
}

void WordListPage::setSeekListMode(bool seekList)
{
    (seekList ? m_seekListOption : m_allWordsOption)->setChecked(true);
}

QList<QObject *> WordListPage::textCommands() const
{
    // The replace entry is the only text command the page offers.
    return {m_menu->replaceEntry()};
}

GridCell WordListPage::pickedCell() const
{
    return m_menu->pickedCell();
}

QString WordListPage::pickedWord() const
{
    return m_menu->pickedWord();
}

void WordListPage::listWords()
{
    // An early return here skips listFinished.
    if (m_progress.running())
        return; // a second run cannot start while one runs
    // The run works on this copy of the text: edits made meanwhile count from the next run.
    const QByteArray text = m_sources.textBytes();
    // Example: an empty text in seek-list mode still reports an empty seek list, but nothing is
    // counted and the last run's rows stay.
    if (const std::optional<WordListRun> run = requestedRun(text.isEmpty())) {
        // The warning comes before the count, and the kept text is replaced only for a run that
        // goes ahead.
        warnOfUnmatchableEntries(*run);
        m_runText = text;
        resultsChanged(list(*run, text));
    }
    // Emitted after every request that reaches this point, whether it listed, was refused or found
    // an empty text.
    emit listFinished();
}

RunSettings WordListPage::runSettings() const
{
    RunSettings settings;
    settings.seekList = seekListMode();
    // A seek-list run reads nothing of the All Words Configure page but what a word is.
    if (settings.seekList) {
        settings.seekItems = m_sources.seekItems();
        settings.options.unicodeWords = m_sources.unicodeWords();
    } else {
        settings.options = m_sources.allWordsOptions();
    }
    return settings;
}

std::optional<WordListRun> WordListPage::requestedRun(bool textEmpty) const
{
    // An empty text ends an "All words" run before any setting is read (the bounds are checked
    // before anything of the run shows); an empty seek list is told of even then.
    if (textEmpty && !seekListMode())
        return std::nullopt;
    // Chosen gives no run when the seek list is empty; the message then tells the user so.
    const std::optional<WordListRun> run = WordListRun::Chosen(runSettings());
    if (!run)
        m_services.showPlainMessage(WordListRun::EmptySeekListText());
    // In seek-list mode the run is still chosen for an empty text, so the empty-list message can
    // show, but the run is dropped.
    return textEmpty ? std::nullopt : run;
}

std::vector<WordCount> WordListPage::list(const WordListRun &run, QByteArrayView text)
{
    // The bar's scale is the text's bytes.
    RunProgressScope progress(m_progress, text.size());
    const WordListCount count = run.count(
        text, [this](qsizetype counted) { return m_progress.advance(counted); }, m_runBlockBytes);

    std::optional<std::vector<WordCount>> rows;
    // The run is kept before the write, so the chart and concordance use it even when it lists
    // nothing.
    m_lastRun = run;
    m_results->update([&](ResultsGrid &grid) {
        // rows stays without a value unless write returns one.
        rows = run.write(grid, count.tally, count.spaceSeparatedWords, QLocale());
    });
    // A run that lists nothing says why, unless it was stopped before the end of its text.
    const std::optional<QString> reason
        = (!rows || rows->empty()) && count.countedBytes == text.size()
        ? NothingListedReason(run, count.tally)
        : std::nullopt;
    // No status is sent when write gave no rows and there is no reason either.
    if (reason || rows)
        emit statusChanged(RunStatus(run, count, text, reason));
    // Without rows the page keeps an empty list, so the chart gets nothing.
    return rows ? std::move(*rows) : std::vector<WordCount>();
}

void WordListPage::warnOfUnmatchableEntries(const WordListRun &run)
{
    const QStringList entries = UnmatchableEntries(run);
    // The same list of unmatchable entries as last time is not told again; a new list, even an
    // empty one, replaces the remembered one.
    if (entries == m_unmatchableEntries)
        return; // told once for the list
    m_unmatchableEntries = entries;
    if (std::optional<QString> warning = UnmatchableEntriesWarning(run)) {
        (*warning)[0] = warning->at(0).toUpper();
        m_services.showMessage(u"Warning"_s, *warning, Services::Icon::Warning);
    }
}

bool WordListPage::firstKeyEmpty(int column) const
{
    const ResultsGrid &grid = m_results->grid();
    // Fewer than 2 rows is the title row alone; an empty first key, as after Clear, means there is
    // nothing to sort.
    return grid.RowCount() < 2 || grid.cell(column, 1).isEmpty();
}

void WordListPage::sortByWord()
{
    if (firstKeyEmpty(ResultsGrid::WordColumn))
        return;
    // Words are ordered by the collation of the current locale.
    const QCollator collation = WordCollation(QLocale());
    m_results->update(
        [&](ResultsGrid &grid) { SortGridText(grid, ResultsGrid::WordColumn, collation); });
}

void WordListPage::sortNumeric(int column)
{
    if (firstKeyEmpty(column))
        return;
    m_results->update([&](ResultsGrid &grid) { SortGridNumeric(grid, column); });
}

void WordListPage::sortByFrequency()
{
    sortNumeric(ResultsGrid::FrequencyColumn);
}

void WordListPage::sortByShare()
{
    // Every share is its frequency over the same base: the frequency gives the order of shares.
    sortNumeric(ResultsGrid::FrequencyColumn);
}

void WordListPage::sortByRank()
{
    sortNumeric(ResultsGrid::RankColumn);
}

void WordListPage::copyResults()
{
    m_services.setClipboardText(ResultsClipboardText(m_results->grid()));
}

void WordListPage::clearResults()
{
    // The cells and the listed rows are cleared, but the last run and its text stay for the chart
    // and concordance.
    m_results->update([](ResultsGrid &grid) { grid.clearCells(); });
    resultsChanged({});
}

void WordListPage::saveResults(const FileKind &kind,
                               void (*write)(const ResultsGrid &grid, const QString &path))
{
    // The chosen path and the current grid go to the writer for the file kind.
    SaveToChosenFile(m_services, kind,
                     [&](const QString &path) { write(m_results->grid(), path); });
}

void WordListPage::saveTxt()
{
    saveResults(TextFileKind, WriteGridTxt);
}

void WordListPage::saveCsv()
{
    saveResults(CsvFileKind, WriteGridCsv);
}

void WordListPage::resultsChanged(std::vector<WordCount> rows)
{
    m_listedRows = std::move(rows);
    // The chart is given the rows of each listing and of each Clear.
    m_chart->setResults(m_listedRows);
}

WordListRun WordListPage::lookupRun() const
{
    // The last run comes first, then a run from the current settings, then "All words" with the
    // page's options.
    if (m_lastRun)
        return *m_lastRun;
    if (std::optional<WordListRun> run = WordListRun::Chosen(runSettings()))
        return *run;
    return WordListRun::AllWords(m_sources.allWordsOptions()); // the seek list is empty
}

QStringList WordListPage::dispersionWords() const
{
    constexpr qsizetype MostWords = 10;
    QList<int> rows;
    // selectedIndexes gives one index per cell, so rows are deduplicated first, then sorted top to
    // bottom.
    for (const QModelIndex &index : m_resultsView->selectionModel()->selectedIndexes()) {
        if (!rows.contains(index.row()))
            rows.append(index.row());
    }
    std::sort(rows.begin(), rows.end());
    QStringList words;
    const ResultsGrid &grid = m_results->grid();
    // A dispersion from the selection needs at least two picked rows. Example: picking rows 3 and
    // 7 of the view reads grid rows 4 and 8, skipping empty and repeated words, up to 10.
    if (rows.size() >= 2) {
        for (const int row : rows) {
            const QString &word = grid.cell(ResultsGrid::WordColumn, row + 1);
            if (!word.isEmpty() && !words.contains(word) && words.size() < MostWords)
                words.append(word);
        }
    }
    if (words.size() >= 2)
        return words;
    words.clear();
    // Otherwise the first 10 words of the listing are taken in the order the run wrote them; the
    // sort buttons change the grid, not this list.
    for (std::size_t i = 0; i < m_listedRows.size() && words.size() < MostWords; ++i)
        words.append(m_listedRows[i].word);
    return words;
}

void WordListPage::showConcordance()
{
    m_concordance->showForTyping();
}

void WordListPage::showInContext(const QString &word)
{
    // No word opens the concordance for a typed search.
    if (word.isEmpty())
        m_concordance->showForTyping();
    else
        m_concordance->showWord(word);
}

void WordListPage::showChart()
{
    m_chart->showChart();
}

void WordListPage::showCorpus()
{
    // Made at its first use: most sessions never open it.
    if (!m_corpus)
        m_corpus = new CorpusWindow(m_services, m_progress,
                                    {.runSettings = [this] { return runSettings(); }}, this);
    m_corpus->showCorpus();
}

void WordListPage::noteTextChanged()
{
    // Both windows are told that the text changed.
    m_concordance->noteTextChanged();
    m_chart->noteTextChanged();
}
