#pragma once

#include "gui/text/text_area_widget.h"

#include <QMainWindow>
#include <QStringList>

#include <memory>
#include <optional>

class AllWordsConfigurePage;
class LetterFrequencyPage;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;
class RunProgress;
class SeekListPage;
class Services;
class TForm5;
class WordListPage;
struct MainMenu;
struct PopupMenu;
class WordListRun;

// The main window: the text area with its buttons, the page control with the four work
// pages, the menus, the status panel and the progress display of a word list run.
class TForm1 : public QMainWindow
{
    Q_OBJECT

public:
    explicit TForm1(Services &services, QWidget *parent = nullptr);
    ~TForm1() override;

    QPushButton *Button11;
    QPushButton *Button13;
    QLineEdit *Edit2;
    TextAreaWidget *Memo1;
    QLabel *Panel1;
    QPushButton *Button27;
    QPushButton *Button2;
    QPushButton *Button7;
    QProgressBar *ProgressBar1;
    QTabWidget *PageControl1;
    AllWordsConfigurePage *TabSheet3;
    WordListPage *TabSheet2;
    LetterFrequencyPage *TabSheet4;
    SeekListPage *TabSheet1;

    TForm5 *Form5; // the Replace dialog: hidden until "Search and Replace"

    // Set by Cancel; cleared and tested by a word list run.
    bool CancelRequested = false;

    // The cell of the results table last right-clicked (row 0 is the title row) and the text of
    // the Word-column cell last right-clicked.
    int SelectedCol = 0;
    int SelectedRow = 0;
    QString SelectedWord;

    const MainMenu &mainMenu() const { return *m_mainMenu; }
    RunProgress &runProgress() { return *m_progress; }
    // The bytes of text a word list run counts between two looks at its progress; 0 picks them
    // by the number of processor cores (for tests, which cancel between small blocks).
    void setRunBlockBytes(qsizetype bytes) { m_runBlockBytes = bytes; }

    // Opens a file into the text area as "Open" does once the file is chosen (a long run, see
    // OpenTextFile); the way in of a dropped file and of a file named at start. Nothing starts
    // while another run is in progress. A run stopped by Cancel shows "Open file was cancelled".
    void openFile(const QString &path);

    // Replaces the word throughout the text area as the Replace dialog asks (a long run, see
    // ReplaceInTextArea); nothing while another run is in progress. Cancel leaves the text as
    // it was.
    void replaceWord(const QString &word, const QString &replacement);

    void Button2Click();
    void Button5Click();
    void Button7Click();
    void Button11Click();
    void Button13Click();
    void Button27Click();
    void Memo1DragDrop(const QString &path);
    void Memo1InvalidCharacters();
    void MenuItem11Click();
    void PageControl1Change(int index);
    void Button16Click();
    void Button18Click();
    void Button24Click();
    void Button26Click();

    // The right-click menu of the results table; point is in the table's coordinates.
    void StringGrid1MouseDown(Qt::MouseButton button, QPoint point);
    void MenuItem22Click();
    void MenuItem23Click();
    void MenuItem24Click();
    void MenuItem5Click();
    void MenuItem12Click();
    void MenuItem9Click();
    void MenuItem10Click();
    void MenuItem13Click();
    void MenuItem27Click();
    void MenuItem28Click();
    void MenuItem29Click();
    void MenuItem30Click();
    void MenuItem31Click();
    void MenuItem25Click();

    // The "Help" menu: the help document and the product's home page.
    void MenuItem4Click();
    void MenuItem26Click();

    // Shows a text in the status panel; screen readers read it as the panel's description.
    void setStatus(const QString &text);

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void createTextArea(QWidget *client);
    void createPages(QWidget *client);
    void connectHandlers();

    // The run the Word List page's option asks for; nothing when the text or the seek list is
    // empty (the user is told of an empty seek list).
    std::optional<WordListRun> requestedRun(bool textEmpty);
    // Lists the words of the text, given as RunTextBytes of it.
    void listWords(const WordListRun &run, QByteArrayView text);
    void webLookup(const QString &address);
    // The controls of the commands that read or change the text: an open holds them while it
    // fills the area.
    QList<QObject *> textCommands() const;

    Services &m_services;
    std::unique_ptr<MainMenu> m_mainMenu;
    std::unique_ptr<PopupMenu> m_popupMenu;
    std::unique_ptr<RunProgress> m_progress;
    qsizetype m_runBlockBytes = 0;
    bool m_terminating = false;
    bool m_placed = false;
};
