#pragma once

#include "core/corpus/corpus_file.h"
#include "core/corpus/corpus_word_list.h"
#include "core/wordlist/word_list_run.h"
#include "gui/kit/secondary_window.h"

#include <QStringList>

#include <functional>
#include <optional>

class BackgroundTask;
class ChartWindow;
class ConcordanceWindow;
class CorpusFilesModel;
class CorpusListModel;
class QCheckBox;
class QLabel;
class QModelIndex;
class QPushButton;
class QTableView;
class RunProgress;
class Services;
struct AddedFiles;

// The corpus window ("Corpus"): many files counted as one corpus. Above, the files with their
// kind, their words and whether each was read, and the commands that add and remove them (files
// and folders dropped on the window are added too); below, "<< List! >>" and the corpus's word
// list: each word's frequency, per million, range and dispersion over the files, and its
// frequency in each file. Adding and listing run in the background with the window's own bar
// and Cancel: the window answers throughout. Not modal: the main window stays usable.
class CorpusWindow : public SecondaryWindow
{
    Q_OBJECT

public:
    struct Sources
    {
        // The settings of a word list run as the main window's pages hold them now.
        std::function<RunSettings()> runSettings;
    };

    // The windows that look further into the corpus (its concordance and chart) show their long
    // work on progress, as the main window's runs do.
    CorpusWindow(Services &services, RunProgress &progress, Sources sources,
                 QWidget *parent = nullptr);
    ~CorpusWindow() override;

    // Shows the window in front.
    void showCorpus();

    // "Add Files…", "Add Folder…": asks for the files or the folder and adds them.
    void addFiles();
    void addFolder();
    // Adds files and folders (a folder's files with its subfolders' when "Include subfolders" is
    // ticked), in the background; nothing while the window is busy.
    void addPaths(const QStringList &paths);
    // "Remove": the selected files leave the corpus. "Clear": every file does.
    void removeFiles();
    void clearFiles();

    // "<< List! >>": lists the words of the files that were read, in the background.
    void listWords();
    // "Copy": the word list as tab-separated text. "Save CSV": as a CSV file.
    void copyList();
    void saveCsv();

    // Whether adding or listing is under way.
    bool busy() const;

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void createControls();
    void connectHandlers();
    void takeAdded(AddedFiles added);
    // Shows a new list of the corpus's files that were read, made by the run.
    void takeList(CorpusWordList list, const ReadCorpus &corpus, const WordListRun &run);
    void showSummary();
    // "Show in Context" of a word of the list, and "Chart…": the corpus's own concordance and
    // chart windows show the files the list counted, with the run that counted them.
    void showInContext(const QModelIndex &index);
    void showChart();
    void setBusy(bool busy);

    Services &m_services;
    RunProgress &m_progress;
    Sources m_sources;
    CorpusFilesModel *m_files;
    CorpusListModel *m_list;
    std::vector<LeftOutFile> m_leftOut;
    // The files and the run of the list shown: what its context and chart look into.
    ReadCorpus m_listedCorpus;
    std::optional<WordListRun> m_listedRun;
    QPushButton *m_addFilesButton;
    QPushButton *m_addFolderButton;
    QCheckBox *m_subfolders;
    QPushButton *m_removeButton;
    QPushButton *m_clearButton;
    QTableView *m_filesView;
    QLabel *m_summary;
    QPushButton *m_listButton;
    QLabel *m_listStatus;
    QPushButton *m_copyButton;
    QPushButton *m_saveButton;
    QPushButton *m_chartButton;
    QTableView *m_listView;
    BackgroundTask *m_task;
    ConcordanceWindow *m_concordance = nullptr; // made at its first use
    ChartWindow *m_chart = nullptr;
};
