#pragma once

#include "core/concordance/concordance.h"
#include "gui/kit/secondary_window.h"

#include <QByteArray>

#include <functional>
#include <optional>

class ConcordanceLines;
class OccurrenceStrip;
class QComboBox;
class QLabel;
class QLineEdit;
class QModelIndex;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTableView;
class RunProgress;
class Services;

// The concordance window ("Concordance"): every occurrence of a word or phrase in the text, as
// the last word list run counted it, one line each with its line number and its context on both
// sides, the word in the middle. Above the lines, the box to type a word or phrase, the context
// width, the sort and Copy and Save, then a title line with the number of occurrences and the
// strip of where they fall in the text. A click on a line (or Enter) asks the main window to show
// that occurrence in the text area. Not modal: the main window stays usable.
//
// Over a corpus (showCorpus) the lines are those of the corpus's files, each file searched on its
// own: a File column comes before the line number, the sort can be by file (then position), the
// strip runs through the files in list order, and a click on a line shows that file's text in a
// read-only view below the lines ("File view") with the occurrence selected and centred. Copy
// and Save carry the file's name first.
class ConcordanceWindow : public SecondaryWindow
{
    Q_OBJECT

public:
    // What the window reads from elsewhere.
    struct Sources
    {
        // The text as RunTextBytes writes it (the text area's kept bytes).
        std::function<QByteArray()> textBytes;
        // The run whose counting the lines follow: the last run, or the run the settings would
        // make before any.
        std::function<WordListRun()> run;
        // Whether the text area still holds the text of these bytes.
        std::function<bool(const QByteArray &bytes)> holdsText;
    };

    // Long work (finding, sorting, copying and saving many lines) shows on progress and holds
    // its start controls, as every run does.
    ConcordanceWindow(Services &services, RunProgress &progress, Sources sources,
                      QWidget *parent = nullptr);
    // A window for the concordance of a corpus, which shows nothing before showCorpus().
    ConcordanceWindow(Services &services, RunProgress &progress, QWidget *parent = nullptr);
    ~ConcordanceWindow() override;

    // Shows the window over the corpus's files (in list order) with the word or phrase in its
    // box and its lines made as the run (the run the corpus's list counted with) finds and
    // matches words; from then on the box searches that corpus under that run. While another
    // run is in progress, the window as it is.
    void showCorpus(ReadCorpus corpus, const WordListRun &run, const QString &word);

    // Shows the window with the word or phrase in its box and its lines made (while another run
    // is in progress, the window as it is).
    void showWord(const QString &word);
    // Shows the window with the keyboard in its box, to type what to look for.
    void showForTyping();

    // Makes the lines of what the box holds (the button "Show", Enter in the box): the user is
    // told when it holds no word or too many for a phrase. Nothing while a run is in progress;
    // a search stopped by Cancel leaves the lines as they were.
    void makeLines();
    // "Make Again": the lines of the same word or phrase in the text as it is now.
    void makeAgain();
    // The text area's text may have changed: once the events of the change are handled, the
    // window says so while its lines do not show the text the area holds.
    void noteTextChanged();
    // "Copy": every line, as tab-separated text. "Save": every line, as CSV or (in a file named
    // *.txt) as tab-separated text.
    void copyLines();
    void saveLines();

signals:
    // Show this occurrence in the text area, from `from` up to `to` (UTF-16 positions).
    void occurrenceChosen(qsizetype from, qsizetype to);

private:
    void createControls();
    void connectHandlers();
    void search(const QString &typed);
    void sortLines();
    void showOccurrence(const QModelIndex &index);
    void goToOccurrence(qsizetype occurrence);
    void checkText();
    void showTitle();
    // Over a corpus: the file's text in the file view, with the occurrence selected and centred.
    void showInFile(const Occurrence &occurrence);
    // The columns' widths and which of them stretch, as the lines' columns are.
    void layOutColumns();
    // From now on the window looks into the corpus's files under the run.
    void useCorpus(ReadCorpus corpus, const WordListRun &run);
    // The sort an item of the sort box stands for.
    ConcordanceSort sortAt(int item) const;
    // Makes every line in the format on a worker thread and hands them to `use` there, as a long
    // run of progress; false when it was stopped (then `use` was not called, or not finished).
    bool withLines(ConcordanceFormat format, const std::function<void(QByteArray &&bytes)> &use);

    Services &m_services;
    RunProgress &m_progress;
    Sources m_sources;
    // Over a corpus: its files and the run that finds their words (otherwise the sources give
    // the text and the run).
    std::optional<ReadCorpus> m_corpus;
    std::optional<WordListRun> m_corpusRun;
    ConcordanceLines *m_lines;
    QString m_searched;     // what the lines show, its words joined by one space
    int m_shownSort = 0;    // the sort the lines are in
    bool m_sorting = false; // a sort runs
    bool m_textCheckPending = false;
    QLineEdit *m_searchBox;
    QPushButton *m_showButton;
    QSpinBox *m_width;
    QComboBox *m_sort;
    QPushButton *m_copyButton;
    QPushButton *m_saveButton;
    QLabel *m_title;
    QWidget *m_staleNote;
    QPushButton *m_makeAgainButton;
    QPushButton *m_cancelButton;
    OccurrenceStrip *m_strip;
    QTableView *m_table;
    QWidget *m_filePanel;
    QLabel *m_fileTitle;
    QPlainTextEdit *m_fileView;
    std::size_t m_shownFile = std::size_t(-1); // the file the file view holds
};
