#pragma once

#include "core/wordlist/word_list_builder.h"
#include "core/wordlist/word_list_run.h"
#include "gui/wordlist/results_right_click.h"

#include <QByteArray>
#include <QList>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class ChartWindow;
class ConcordanceWindow;
class CorpusWindow;
class QPushButton;
class QRadioButton;
class QTableView;
class ResultsMenu;
class ResultsTable;
class RunProgress;
class Services;
struct FileKind;

// The Word List page: the "Options" group, "<< List! >>", the results table with its sort
// buttons above and its save, copy and clear buttons below, and the table's right-click menu.
// The page runs the word list itself, on what its sources give, and tells the window what the
// window shows (the status, the Replace dialog, the settings pages, an occurrence in the text)
// by signals. It owns the windows that look further into its results: the concordance and the
// chart.
class WordListPage : public QWidget
{
    Q_OBJECT

public:
    // What a run reads besides the page's own option.
    struct Sources
    {
        // The text as RunTextBytes writes it (the text area's kept bytes).
        std::function<QByteArray()> textBytes;
        // The settings of the All Words Configure page and the items of the seek list.
        std::function<WordListOptions()> allWordsOptions;
        std::function<QStringList()> seekItems;
        // What a word is, in both modes: by Unicode's word boundaries, or the classic word.
        std::function<bool()> unicodeWords;
        // Whether the text area still holds the text of these bytes (the concordance's lines
        // say when it does not).
        std::function<bool(const QByteArray &bytes)> holdsText;
    };

    // A run shows its progress on progress, which holds "<< List! >>" during every run.
    WordListPage(Services &services, RunProgress &progress, Sources sources,
                 QWidget *parent = nullptr);

    ResultsTable *results() const { return m_results; }
    // Whether the table holds the rows of a run.
    bool holdsResults() const { return !m_listedRows.empty(); }

    // Which list a run makes: "Seek List" (true) or "All words" (false).
    bool seekListMode() const;
    void setSeekListMode(bool seekList);

    // The controls of this page's commands that change the text: held while the text changes.
    QList<QObject *> textCommands() const;

    // The cell last right-clicked in the results table and the word it picked.
    GridCell pickedCell() const;
    QString pickedWord() const;

    // The bytes of text a run counts between two looks at its progress; 0 picks them by the
    // number of processor cores (for tests, which cancel between small blocks).
    void setRunBlockBytes(qsizetype bytes) { m_runBlockBytes = bytes; }

    // "<< List! >>": lists the words of the text as the option and its settings ask, as a long
    // run of progress; nothing while another run is in progress.
    void listWords();
    // The sorts do nothing while the first data row's key cell is empty.
    void sortByWord();
    void sortByFrequency();
    void sortByShare();
    void sortByRank();
    // "Copy to Clip", "Clear", "Save TXT" and "Save CSV".
    void copyResults();
    void clearResults();
    void saveTxt();
    void saveCsv();

    // The concordance window: with its box to type in (Word List, "Concordance…"), or with the
    // lines of a word ("Show in Context" of the right-click menu, a double click on a data row).
    // Its lines follow the last run's counting, or before any run the settings' run.
    void showConcordance();
    void showInContext(const QString &word);
    // The chart window (Word List, "Chart…", and "Chart" of the right-click menu).
    void showChart();
    // The corpus window (File, "Open Corpus…", and Word List, "Corpus…"): its list follows the
    // settings as they stand when it lists.
    void showCorpus();
    // The text area's text may have changed.
    void noteTextChanged();

    // The run whose words the concordance, the dispersion and Replace follow: the last run, or
    // before any run the run the settings describe.
    WordListRun lookupRun() const;

signals:
    // The status panel's text after a run: its count, or why it listed nothing.
    void statusChanged(const QString &text);
    // "<< List! >>" is done, whether or not a run listed anything.
    void listFinished();
    // "Configure" beside "All words" and "configure" beside "Seek List".
    void configureAllWordsRequested();
    void configureSeekListRequested();
    // "Search and Replace" of the right-click menu, with the picked word.
    void replaceRequested(const QString &word);
    // A right-click menu entry is done: the keyboard focus goes back to the text area.
    void textFocusRequested();
    // The concordance asks to show an occurrence in the text area: from `from` up to `to`, in
    // UTF-16 positions of the text.
    void occurrenceChosen(qsizetype from, qsizetype to);

private:
    void createResultsView();
    void connectHandlers();

    // The run the option asks for; nothing when the text or the seek list is empty (the user is
    // told of an empty seek list).
    std::optional<WordListRun> requestedRun(bool textEmpty) const;
    // The option and the settings of the mode it picks.
    RunSettings runSettings() const;
    // Lists the words of the text, given as RunTextBytes of it, and gives the rows listed in the
    // table's order. The status then shows the number of space separated words, or why nothing
    // was listed.
    std::vector<WordCount> list(const WordListRun &run, QByteArrayView text);
    // Names the entries of the run's list that can never match (UnmatchableEntriesWarning) in a
    // warning, once for the same entries.
    void warnOfUnmatchableEntries(const WordListRun &run);

    bool firstKeyEmpty(int column) const;
    void sortNumeric(int column);
    void saveResults(const FileKind &kind,
                     void (*write)(const ResultsGrid &grid, const QString &path));
    void createWindows();
    // The words of the rows picked in the table when two or more are, else of the top rows: at
    // most ten.
    QStringList dispersionWords() const;
    // The rows a run listed, as it wrote them in the table, or none after Clear: kept for the
    // dispersion's top words and drawn by the chart.
    void resultsChanged(std::vector<WordCount> rows);

    Services &m_services;
    RunProgress &m_progress;
    Sources m_sources;
    qsizetype m_runBlockBytes = 0;
    ResultsTable *m_results;
    QRadioButton *m_allWordsOption;
    QRadioButton *m_seekListOption;
    QPushButton *m_configureAllWords;
    QPushButton *m_configureSeekList;
    QPushButton *m_listButton;
    QPushButton *m_sortByWordButton;
    QPushButton *m_sortByFrequencyButton;
    QPushButton *m_sortByShareButton;
    QPushButton *m_sortByRankButton;
    QTableView *m_resultsView;
    QPushButton *m_saveTxtButton;
    QPushButton *m_saveCsvButton;
    QPushButton *m_copyButton;
    QPushButton *m_clearButton;
    ResultsMenu *m_menu = nullptr;
    std::optional<WordListRun> m_lastRun;
    QByteArray m_runText;                // the text the last run counted, as RunTextBytes writes it
    std::vector<WordCount> m_listedRows; // as the last run or Clear left them
    QStringList m_unmatchableEntries;    // of the list last warned of
    ConcordanceWindow *m_concordance = nullptr;
    ChartWindow *m_chart = nullptr;
    CorpusWindow *m_corpus = nullptr;
};
