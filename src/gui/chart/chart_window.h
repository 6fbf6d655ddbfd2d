#pragma once

#include "core/corpus/corpus_file.h"
#include "core/wordlist/word_list_run.h"
#include "gui/chart/chart_drawing.h"
#include "gui/kit/secondary_window.h"

#include <QByteArray>
#include <QImage>
#include <QStringList>

#include <functional>
#include <optional>

class ChartCanvas;
class QComboBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QTabBar;
class RunProgress;
class Services;

// The chart window ("Chart"): the results of the last run as a picture, in three views, "Top
// words" (a bar for each of the most frequent rows; "Number of words": 10, 20 or 50), "Zipf
// plot" (every row's frequency against its rank on logarithmic axes, with the slope of the
// least-squares line) and "Dispersion" (where up to ten words fall in the text). "Save Picture"
// writes the view as PNG, or as SVG in a file named *.svg; "Copy Picture" puts it on the
// clipboard. The chart follows the results: a new run or Clear redraws it, a sort of the table
// does not.
//
// Over a corpus (showCorpus) the views show the corpus list's rows, and "Dispersion" shows the
// picked word with a strip for each file, the files in list order, each strip standing for its
// file from its start to its end, the file's name beside it.
class ChartWindow : public SecondaryWindow
{
    Q_OBJECT

public:
    // What the window reads from elsewhere for the dispersion.
    struct Sources
    {
        // The words whose dispersion to show: the rows picked in the results, or the top ten.
        std::function<QStringList()> dispersionWords;
        // The text of the run as RunTextBytes writes it, and the run whose counting finds the
        // words: every view shows the same run.
        std::function<QByteArray()> textBytes;
        std::function<WordListRun()> run;
        // Whether the text area still holds these bytes: the text has not changed since.
        std::function<bool(const QByteArray &bytes)> holdsText;
    };

    // Finding the dispersion's words is a long run of progress.
    ChartWindow(Services &services, RunProgress &progress, Sources sources,
                QWidget *parent = nullptr);
    // A window for the chart of a corpus, which shows nothing before showCorpus(). pickedWord
    // gives the word of the corpus list's picked row, whose dispersion the window shows (empty
    // when none is picked: the most frequent row's).
    ChartWindow(Services &services, RunProgress &progress, std::function<QString()> pickedWord,
                QWidget *parent = nullptr);
    ~ChartWindow() override;

    // Shows the window in front over a corpus: its views show the corpus list's rows (most
    // frequent first, as RankedRows gives them), and the dispersion is found in the corpus's
    // files (in list order) as the run (the run the list counted with) finds words.
    void showCorpus(ReadCorpus corpus, const WordListRun &run, std::vector<WordCount> rows);

    // The results of a new run or of Clear, most frequent first: the chart is drawn again.
    void setResults(std::vector<WordCount> rows);

    // Shows the window in front.
    void showChart();

    // The text area's text may have changed: a note says so while the chart shows a text that
    // is no longer the text area's.
    void noteTextChanged();

    ChartView view() const;
    // What the views show: the rows and the dispersion's strips.
    const ChartContent &content() const { return m_content; }

    // "Save Picture" and "Copy Picture".
    void savePicture();
    void copyPicture();

    // The view as the window shows it, at the pixel ratio of its screen (Copy Picture), and as
    // SVG.
    QImage picture() const;
    QByteArray svgPicture() const;

protected:
    void changeEvent(QEvent *event) override;

private:
    void createControls();
    void viewChanged();
    // Finds where the dispersion's words fall, when the view shows them and they are not the
    // ones it shows already (or the results or text have changed since).
    void refreshDispersion(bool always);
    // The strips of the dispersion of the words: over a corpus, the picked word's in each file.
    // Nothing when the search was stopped.
    std::optional<std::vector<DispersionRow>> findDispersion(const QStringList &words);
    QStringList wordsToShow() const;
    QSizeF pictureSize() const;
    void checkText();

    Services &m_services;
    RunProgress &m_progress;
    Sources m_sources;
    // Over a corpus: its files, the run that finds their words, and the picked word.
    std::optional<ReadCorpus> m_corpus;
    std::optional<WordListRun> m_corpusRun;
    std::function<QString()> m_pickedWord;
    ChartContent m_content;
    QStringList m_dispersionWords;    // the words m_content.dispersion shows
    bool m_dispersionCurrent = false; // found since the last results
    QTabBar *m_views;
    QComboBox *m_numberOfWords;
    QPushButton *m_saveButton;
    QPushButton *m_copyButton;
    QScrollArea *m_scroll;
    ChartCanvas *m_canvas;
    QLabel *m_staleNote;
    bool m_textCheckPending = false;
};
