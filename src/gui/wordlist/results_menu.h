#pragma once

#include "gui/wordlist/results_right_click.h"

#include <QObject>
#include <QString>

class QAction;
class QMenu;
class QTableView;
class QWidget;
class ResultsTable;
class Services;
struct WordLookup;

// The right-click menu of the results table: a right-click on a cell picks it, and on a cell of
// the Word column opens the menu; its entries copy the picked cell, look the picked word up in
// the web dictionaries and translations, hand it to the Replace dialog, open the chart and show
// the picked word in context.
class ResultsMenu : public QObject
{
    Q_OBJECT

public:
    ResultsMenu(Services &services, QTableView &view, const ResultsTable &results, QWidget *owner);

    // The cell last right-clicked (row 0 is the title row), and the text of the Word-column
    // cell last right-clicked.
    GridCell pickedCell() const { return m_picked; }
    const QString &pickedWord() const { return m_pickedWord; }

    // "Search and Replace".
    QAction *replaceEntry() const { return m_replaceEntry; }

signals:
    // "Search and Replace" with the picked word.
    void replaceRequested(const QString &word);
    // "Chart" and "Show in Context" (the picked word).
    void chartRequested();
    void showInContextRequested(const QString &word);
    // The entry is done: the keyboard focus goes back to the text area.
    void textFocusRequested();

private:
    void mouseDown(Qt::MouseButton button, QPoint point);
    void copyPickedCell();
    void lookUp(const WordLookup &lookup);
    void replacePickedWord();

    Services &m_services;
    QTableView &m_view;
    const ResultsTable &m_results;
    QMenu *m_menu;
    QAction *m_replaceEntry;
    GridCell m_picked;
    QString m_pickedWord;
};
