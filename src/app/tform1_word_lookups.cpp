// The main window's handlers of the results table's right-click menu: the selection of a
// cell, copying its word, the web lookups and opening the Replace dialog.
#include "app/main_menu.h"
#include "app/tform1.h"
#include "core/web/lookup_addresses.h"
#include "core/wordlist/results_table.h"
#include "gui/kit/services.h"
#include "gui/text/tform5.h"
#include "gui/web/grid_mouse_down.h"
#include "gui/web/help_and_pages.h"
#include "gui/wordlist/word_list_page.h"

#include <QMenu>
#include <QPlainTextEdit>
#include <QTableView>

using namespace Qt::StringLiterals;

// Only a right-click acts. The clicked cell becomes current, and its column and row are stored for
// any column, but the word is read and the menu opened only in the Word column, so SelectedWord
// keeps its earlier value after a right-click elsewhere.
void TForm1::StringGrid1MouseDown(Qt::MouseButton button, QPoint point)
{
    if (button != Qt::RightButton)
        return;
    QTableView &table = *TabSheet2->StringGrid1;
    const GridCell cell = GridCellAt(table, point);
    MakeCellCurrent(table, cell);
    SelectedCol = cell.column;
    SelectedRow = cell.row;
    if (cell.column != ResultsGrid::WordColumn)
        return;
    SelectedWord = TabSheet2->results()->grid().cell(cell.column, cell.row);
    m_popupMenu->PopupMenu1->popup(table.mapToGlobal(point));
}

void TForm1::MenuItem22Click()
{
    // The table may have shrunk since the right-click (a run goes on while the menu is open).
    const ResultsGrid &grid = TabSheet2->results()->grid();
    // If row 7 was right-clicked and a run since left 5 rows, the check fails and empty text is
    // copied.
    m_services.setClipboardText(SelectedRow < grid.RowCount() ? grid.cell(SelectedCol, SelectedRow)
                                                              : QString());
    Memo1->setFocus();
}

// Does nothing unless ConfirmConnected allows it and the last right-click was in the Word column;
// only then does focus go back to the text and the address open.
void TForm1::webLookup(const QString &address)
{
    if (!ConfirmConnected(m_services))
        return;
    if (SelectedCol != ResultsGrid::WordColumn)
        return;
    Memo1->setFocus();
    m_services.openAddress(address);
}

void TForm1::MenuItem23Click()
{
    webLookup(FreeDictionaryLookup(SelectedWord));
}

void TForm1::MenuItem24Click()
{
    webLookup(BrowseDictionaryLookup(SelectedWord));
}

void TForm1::MenuItem5Click()
{
    webLookup(TranslationLookup(u"en", u"es", SelectedWord));
}

void TForm1::MenuItem12Click()
{
    webLookup(TranslationLookup(u"es", u"en", SelectedWord));
}

void TForm1::MenuItem9Click()
{
    webLookup(TranslationLookup(u"en", u"pt", SelectedWord));
}

void TForm1::MenuItem10Click()
{
    webLookup(TranslationLookup(u"pt", u"en", SelectedWord));
}

void TForm1::MenuItem13Click()
{
    webLookup(TranslationLookup(u"en", u"de", SelectedWord));
}

void TForm1::MenuItem27Click()
{
    webLookup(TranslationLookup(u"de", u"en", SelectedWord));
}

void TForm1::MenuItem28Click()
{
    webLookup(TranslationLookup(u"en", u"fr", SelectedWord));
}

void TForm1::MenuItem29Click()
{
    webLookup(TranslationLookup(u"fr", u"en", SelectedWord));
}

void TForm1::MenuItem30Click()
{
    webLookup(TranslationLookup(u"en", u"it", SelectedWord));
}

void TForm1::MenuItem31Click()
{
    webLookup(TranslationLookup(u"it", u"en", SelectedWord));
}

// The word goes into the Replace dialog, and then the popup menu is closed.
void TForm1::MenuItem25Click()
{
    Memo1->setFocus();
    Form5->showWord(SelectedWord);
    m_popupMenu->PopupMenu1->close();
}
