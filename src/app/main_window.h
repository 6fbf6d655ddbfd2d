#pragma once

#include <QMainWindow>

#include <memory>

class AllWordsConfigurePage;
class LetterFrequencyPage;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;
class ReplaceDialog;
class RunProgress;
class SeekListPage;
class Services;
class TextAreaWidget;
class WordListPage;
struct MainMenu;

// The main window: the text area with its buttons, the tabs of the four work pages, the menus,
// the status panel and the progress display of the long runs. It holds what crosses pages: the
// text's commands (open, paste, save, clear, replace), the way between the pages, exit and help;
// each page runs its own commands.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(Services &services, QWidget *parent = nullptr);
    ~MainWindow() override;

    // The progress display that every long run shows (for tests).
    RunProgress &runProgress() { return *m_progress; }

    // Opens a file into the text area as "Open" does once the file is chosen (a long run, see
    // OpenTextFile); the way in of a dropped file and of a file named at start. Nothing starts
    // while another run is in progress. A run stopped by Cancel shows "Open file was cancelled".
    void openFile(const QString &path);

    // Replaces the word throughout the text area as the Replace dialog asks, finding it as the
    // run of the results finds words (a long run, see ReplaceInTextArea); nothing while another
    // run is in progress. Cancel leaves the text as it was.
    void replaceWord(const QString &word, const QString &replacement);

    // "Open": asks for a file and opens it.
    void open();
    // "Paste": the clipboard's text into the text area.
    void paste();
    // "Save Text as".
    void saveText();
    // "Clear": empties the text area, the opened file's path and the status.
    void clearText();
    // "Cancel": the run in progress stops at its next check.
    void cancel();
    // File, "Exit": ends the program at once, without a question.
    void exit();
    // Help, "Help" and "Quenby Home Page".
    void showHelp();
    void openHomePage();

    // Shows a text in the status panel, cut with an ellipsis where it is wider than the panel
    // (the panel's tooltip then shows it whole); screen readers read it whole as the panel's
    // description.
    void setStatus(const QString &text);

    // Whether the window holds anything that ending the program would lose: a text other than
    // the one it starts with, the rows of a run, letter frequency lines or seek list entries.
    bool holdsWork() const;

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void createTextArea(QWidget *client);
    void createPages(QWidget *client);
    void connectHandlers();
    void connectMenu();

    // Text pasted or dropped into the text area was cut at a NUL.
    void reportInvalidCharacters();
    // The configure buttons of the Word List page: that option, and its settings page.
    void showAllWordsSettings();
    void showSeekListSettings();
    // "OK" of a settings page: back to the Word List page; nothing is checked or stored.
    void showWordList();
    // A word list run is done: the Replace dialog closes and the text area gets the focus.
    void closeReplaceAndFocusText();
    void focusText();
    void showReplaceDialog(const QString &word);
    // The concordance chose an occurrence: it is selected in the text area, scrolled into view,
    // and the window comes to the front.
    void showTextRange(qsizetype from, qsizetype to);

    // The controls of the commands that read or change the text: an open or a replace holds
    // them while it fills the area.
    QList<QObject *> textCommands() const;

    Services &m_services;
    QPushButton *m_pasteButton;
    QPushButton *m_openButton;
    QLineEdit *m_filePath;
    TextAreaWidget *m_textArea;
    QLabel *m_status;
    QPushButton *m_saveTextButton;
    QPushButton *m_clearTextButton;
    QPushButton *m_cancelButton;
    QProgressBar *m_progressBar;
    QTabWidget *m_pages;
    AllWordsConfigurePage *m_allWordsPage;
    WordListPage *m_wordListPage;
    LetterFrequencyPage *m_letterFrequencyPage;
    SeekListPage *m_seekListPage;
    ReplaceDialog *m_replaceDialog; // hidden until "Search and Replace"
    std::unique_ptr<MainMenu> m_mainMenu;
    std::unique_ptr<RunProgress> m_progress;
    bool m_terminating = false;
    bool m_placed = false;
};
