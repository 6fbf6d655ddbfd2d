/*
 * Builds the results table's right-click menu and acts on the cell picked by the last right-click.
 * A right-click (or the context-menu key) records the cell under the pointer, makes it current
 * and, only on the Word column, stores that cell's text and pops the menu at the pointer. Every
 * entry then works from that stored pick, not from the current selection, so mouseDown has to run
 * before any entry is used. Copy, lookups and replace give the keyboard focus back to the text
 * area through textFocusRequested.
 */
#include "gui/wordlist/results_menu.h"

#include "core/wordlist/results_table.h"
#include "gui/kit/command_guard.h"
#include "gui/kit/control_layout.h"
#include "gui/kit/services.h"
#include "gui/web/help_and_pages.h"
#include "gui/web/word_lookups.h"

#include <QAction>
#include <QMenu>
#include <QTableView>

using namespace Qt::StringLiterals;

ResultsMenu::ResultsMenu(Services &services, QTableView &view, const ResultsTable &results,
                         QWidget *owner)
    : QObject(owner)
    , m_services(services)
    , m_view(view)
    , m_results(results)
    , m_menu(new QMenu(owner))
{
    m_menu->setObjectName(u"PopupMenu1"_s);
    QAction *copyEntry = AddMenuEntry(m_menu, "MenuItem22", u"Copy to Clipboard"_s);
    ConnectCommand(m_services, copyEntry, &QAction::triggered, this, &ResultsMenu::copyPickedCell);
    // One entry per item of WordLookups, in that list's order, between "Copy to Clipboard" and
    // "Search and Replace".
    for (const WordLookup &lookup : WordLookups()) {
        QAction *entry = AddMenuEntry(m_menu, lookup.objectName, lookup.caption);
        connect(entry, &QAction::triggered, this,
                [this, &lookup] { RunCommand(m_services, [&] { lookUp(lookup); }); });
    }
    m_replaceEntry = AddMenuEntry(m_menu, "MenuItem25", u"Search and Replace"_s);
    ConnectCommand(m_services, m_replaceEntry, &QAction::triggered, this,
                   &ResultsMenu::replacePickedWord);
    m_menu->addSeparator();
    QAction *chartEntry = AddMenuEntry(m_menu, "chartEntry", u"Chart"_s);
    connect(chartEntry, &QAction::triggered, this, &ResultsMenu::chartRequested);
    QAction *contextEntry = AddMenuEntry(m_menu, "showInContextEntry", u"Show in Context"_s);
    connect(contextEntry, &QAction::triggered, this,
            [this] { emit showInContextRequested(m_pickedWord); });

    // Presses of every button arrive here; mouseDown drops all but the right one.
    OnGridMouseDown(m_view, [this](Qt::MouseButton button, QPoint point) {
        RunCommand(m_services, [&] { mouseDown(button, point); });
    });
}

void ResultsMenu::mouseDown(Qt::MouseButton button, QPoint point)
{
    if (button != Qt::RightButton)
        return;
    m_picked = GridCellAt(m_view, point);
    // The cell is made current even off the Word column, so a right-click there moves the cursor
    // without a menu and leaves the stored word from the last Word-column pick.
    MakeCellCurrent(m_view, m_picked);
    if (m_picked.column != ResultsGrid::WordColumn)
        return;
    // A right-click on the heading picks row 0, so the word is then the grid's title-row cell.
    m_pickedWord = m_results.grid().cell(m_picked.column, m_picked.row);
    m_menu->popup(m_view.mapToGlobal(point));
}

void ResultsMenu::copyPickedCell()
{
    // The table may have shrunk since the right-click (a run goes on while the menu is open).
    const ResultsGrid &grid = m_results.grid();
    // Example: a cell picked at row 40 when the grid now has 12 rows puts an empty text on the
    // clipboard.
    m_services.setClipboardText(
        m_picked.row < grid.RowCount() ? grid.cell(m_picked.column, m_picked.row) : QString());
    emit textFocusRequested();
}

void ResultsMenu::lookUp(const WordLookup &lookup)
{
    if (!ConfirmConnected(m_services))
        return;
    // Lookups use the stored word only when the last right-click was on the Word column.
    if (m_picked.column != ResultsGrid::WordColumn)
        return;
    emit textFocusRequested();
    m_services.openAddress(lookup.address(m_pickedWord));
}

void ResultsMenu::replacePickedWord()
{
    emit textFocusRequested();
    emit replaceRequested(m_pickedWord);
    m_menu->close();
}
