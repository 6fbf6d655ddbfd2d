/*
 * Builds the seek list page: fixed-position controls for opening, editing and saving a list of
 * entries held in a single-selection list widget. Each command button is bound to a private
 * handler through ConnectCommand with the shared services, while OK emits closeRequested directly.
 * seekItems reads the list back in order, and it is what a save writes. The path box only shows
 * the file opened last, and Remove all clears it.
 */
#include "gui/seeklist/seek_list_page.h"

#include "core/seeklist/seek_file.h"
#include "core/web/product_site.h"
#include "gui/kit/command_guard.h"
#include "gui/kit/control_layout.h"
#include "gui/kit/file_dialogs.h"
#include "gui/kit/services.h"
#include "gui/web/help_and_pages.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <limits>

using namespace Qt::StringLiterals;

SeekListPage::SeekListPage(Services &services, QWidget *parent)
    : QWidget(parent)
    , m_services(services)
{
    setObjectName(u"TabSheet1"_s);
    setFont(ArialFont(12, true));

    auto *title
        = PlaceControl<QLabel>(this, "Label10", {46, 24, 183, 23}, u"Seek List Configure"_s);
    title->setFont(ArialFont(19, true));

    auto *openButton
        = SmallControl<QPushButton>(this, "Button1", {44, 64, 96, 25}, u"Open Seek List"_s);
    m_filePath = SmallControl<QLineEdit>(this, "Edit3", {148, 64, 232, 23});
    m_filePath->setReadOnly(true);
    m_filePath->setAccessibleName(u"Seek list file"_s);

    m_newWord = SmallControl<QLineEdit>(this, "Edit1", {46, 107, 177, 23});
    m_newWord->setAccessibleName(u"Word to add"_s);
    // An entry may be as long as memory allows, not the line edit's usual 32767 characters.
    m_newWord->setMaxLength(std::numeric_limits<int>::max());
    auto *addButton
        = SmallControl<QPushButton>(this, "Button3", {228, 105, 116, 25}, u"Add Word"_s);

    m_seekList = SmallControl<QListWidget>(this, "ListBox1", {46, 145, 177, 231});
    m_seekList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_seekList->setAccessibleName(u"Seek list"_s);
    auto *removeSelectedButton
        = SmallControl<QPushButton>(this, "Button8", {228, 145, 116, 25}, u"Remove selected"_s);
    auto *removeAllButton
        = SmallControl<QPushButton>(this, "Button10", {228, 193, 116, 25}, u"Remove all"_s);
    auto *saveButton
        = SmallControl<QPushButton>(this, "Button9", {228, 351, 116, 25}, u"Save Seek List"_s);

    auto *okButton = PlaceControl<QPushButton>(this, "Button24", {154, 400, 75, 25}, u"OK"_s);
    auto *downloadButton = PlaceControl<QPushButton>(
        this, "Button28", {44, 445, 336, 35}, u"Download Seek List:   "_s + ProductSiteHost());

    SetReadingTabOrder(this);

    // Each button is paired with its handler and bound the same way. OK is left out of the table
    // because it only forwards to the signal.
    for (const auto &[button, handler] :
         {std::pair{openButton, &SeekListPage::openSeekList},
          std::pair{addButton, &SeekListPage::addWord},
          std::pair{removeSelectedButton, &SeekListPage::removeSelected},
          std::pair{saveButton, &SeekListPage::saveSeekList},
          std::pair{removeAllButton, &SeekListPage::removeAll},
          std::pair{downloadButton, &SeekListPage::downloadSeekLists}})
        ConnectCommand(m_services, button, &QPushButton::clicked, this, handler);
    connect(okButton, &QPushButton::clicked, this, &SeekListPage::closeRequested);
}

QStringList SeekListPage::seekItems() const
{
    QStringList items;
    // The result is sized once for all entries. An empty list gives an empty result.
    items.reserve(m_seekList->count());
    for (int i = 0; i < m_seekList->count(); ++i)
        items.append(m_seekList->item(i)->text());
    return items;
}

// "Open Seek List": the file is read whole before the list changes, so a file that cannot be
// read leaves the list and the file name as they were.
void SeekListPage::openSeekList()
{
    const std::optional<QString> path = AskOpenFileName(m_services, SeekFileKind);
    if (!path)
        return;
    const QStringList entries = ReadSeekFile(*path);
    m_seekList->clear();
    m_seekList->addItems(entries);
    // The path is set only after the entries are in, so it names the file the list came from.
    m_filePath->setText(*path);
}

// "Add Word": the text exactly as typed, even empty or already listed.
void SeekListPage::addWord()
{
    m_seekList->addItem(m_newWord->text());
    // The box is emptied and focused again, so several words can be typed one after another, each
    // ended by Add Word.
    m_newWord->clear();
    m_newWord->setFocus();
}

void SeekListPage::removeSelected()
{
    const QList<QListWidgetItem *> selected = m_seekList->selectedItems();
    // Single selection allows at most one selected item, so the first is the only one. Deleting a
    // QListWidgetItem takes it out of its list.
    if (selected.isEmpty())
        m_services.showMessage(u"Warning"_s, u"Please select"_s, Services::Icon::Warning);
    else
        delete selected.constFirst();
    // Both outcomes end with nothing selected and the focus on the list.
    m_seekList->clearSelection();
    m_seekList->setFocus();
}

void SeekListPage::removeAll()
{
    m_seekList->clear();
    // The file name is cleared with the entries, so the box names no file for an emptied list.
    m_filePath->clear();
    m_newWord->setFocus();
}

void SeekListPage::saveSeekList()
{
    // The entries are taken when the chosen path is written, not when the command starts.
    SaveToChosenFile(m_services, SeekFileKind,
                     [this](const QString &path) { WriteSeekFile(path, seekItems()); });
}

// "Download Seek List": the site's page of ready-made seek lists, in the browser.
void SeekListPage::downloadSeekLists()
{
    OpenWebPage(m_services, SeekListPageAddress());
}
