#include "app/main_menu.h"

#include "gui/kit/control_layout.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

using namespace Qt::StringLiterals;

namespace {

QMenu *AddMenu(QMenuBar *bar, const char *name, const QString &caption)
{
    QMenu *menu = bar->addMenu(caption);
    menu->setObjectName(QString::fromLatin1(name));
    return menu;
}

// Gives an entry the platform's key sequences for a standard command, or the usual sequence
// where the platform binds none (Windows binds nothing to Quit).
void SetShortcuts(QAction *entry, QKeySequence::StandardKey command, const QKeySequence &usual)
{
    const QList<QKeySequence> keys = QKeySequence::keyBindings(command);
    entry->setShortcuts(keys.isEmpty() ? QList<QKeySequence>{usual} : keys);
}

} // namespace

MainMenu::MainMenu(QMenuBar *bar)
{
    // Every menu and entry has a mnemonic (Alt+F opens File); screen readers read the captions
    // without the ampersand.
    bar->setObjectName(u"MainMenu1"_s);
    file = AddMenu(bar, "MenuItem1", u"&File"_s);
    openText = AddMenuEntry(file, "MenuItem2", u"&Open text"_s);
    openCorpus = AddMenuEntry(file, "openCorpusEntry", u"Open &Corpus…"_s);
    pasteFromClipboard = AddMenuEntry(file, "MenuItem3", u"&Paste from Clipboard"_s);
    saveResults = AddMenuEntry(file, "MenuItem7", u"&Save Results"_s);
    exit = AddMenuEntry(file, "MenuItem11", u"E&xit"_s);

    wordList = AddMenu(bar, "MenuItem6", u"&Word List"_s);
    saveListAsText = AddMenuEntry(wordList, "MenuItem16", u"Save as &text"_s);
    saveListAsCsv = AddMenuEntry(wordList, "MenuItem17", u"Save as &csv (Excel)"_s);
    copyList = AddMenuEntry(wordList, "MenuItem19", u"C&opy to Clipboard"_s);
    clearList = AddMenuEntry(wordList, "MenuItem18", u"Cl&ear All"_s);
    wordList->addSeparator();
    // "<< List! >>" of the Word List page, from anywhere in the window.
    listWords = AddMenuEntry(wordList, "listEntry", u"&List!"_s);
    listWords->setShortcut(QKeySequence(Qt::Key_F5));
    concordance = AddMenuEntry(wordList, "concordanceEntry", u"Co&ncordance…"_s);
    chart = AddMenuEntry(wordList, "chartEntry", u"C&hart…"_s);
    corpus = AddMenuEntry(wordList, "corpusEntry", u"Co&rpus…"_s);

    charactersCounter = AddMenu(bar, "MenuItem8", u"&Characters Counter"_s);
    saveLettersAsText = AddMenuEntry(charactersCounter, "MenuItem20", u"Save as &Text"_s);
    clearLetters = AddMenuEntry(charactersCounter, "MenuItem21", u"&Clear All"_s);

    help = AddMenu(bar, "MenuItem14", u"&Help"_s);
    helpDocument = AddMenuEntry(help, "MenuItem4", u"&Help"_s);
    homePage = AddMenuEntry(help, "MenuItem26", u"Quenby Home &Page"_s);

    SetShortcuts(openText, QKeySequence::Open, QKeySequence(Qt::CTRL | Qt::Key_O));
    SetShortcuts(exit, QKeySequence::Quit, QKeySequence(Qt::CTRL | Qt::Key_Q));
    SetShortcuts(helpDocument, QKeySequence::HelpContents, QKeySequence(Qt::Key_F1));
}
