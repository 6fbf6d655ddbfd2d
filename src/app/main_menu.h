#pragma once

class QAction;
class QMenu;
class QMenuBar;

// The main menu's entries, left to right and top to bottom. Each entry runs the command of the
// button it duplicates; the window connects them to the commands of the window and its pages.
struct MainMenu
{
    explicit MainMenu(QMenuBar *bar);

    QMenu *file;
    QAction *openText;
    QAction *openCorpus;
    QAction *pasteFromClipboard;
    QAction *saveResults;
    QAction *exit;
    QMenu *wordList;
    QAction *saveListAsText;
    QAction *saveListAsCsv;
    QAction *copyList;
    QAction *clearList;
    QAction *listWords;
    QAction *concordance;
    QAction *chart;
    QAction *corpus;
    QMenu *charactersCounter;
    QAction *saveLettersAsText;
    QAction *clearLetters;
    QMenu *help;
    QAction *helpDocument;
    QAction *homePage;
};
