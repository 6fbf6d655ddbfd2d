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

    Label10 = PlaceControl<QLabel>(this, "Label10", {46, 24, 183, 23}, u"Seek List Configure"_s);
    Label10->setFont(ArialFont(19, true));

    Button1 = SmallControl<QPushButton>(this, "Button1", {44, 64, 96, 25}, u"Open Seek List"_s);
    // Shows the file opened last; nothing reads it.
    Edit3 = SmallControl<QLineEdit>(this, "Edit3", {148, 64, 232, 23});
    Edit3->setReadOnly(true);
    Edit3->setAccessibleName(u"Seek list file"_s);

    Edit1 = SmallControl<QLineEdit>(this, "Edit1", {46, 107, 177, 23});
    Edit1->setAccessibleName(u"Word to add"_s);
    // An entry may be as long as memory allows, not the line edit's usual 32767 characters.
    Edit1->setMaxLength(std::numeric_limits<int>::max());
    Button3 = SmallControl<QPushButton>(this, "Button3", {228, 105, 116, 25}, u"Add Word"_s);

    ListBox1 = SmallControl<QListWidget>(this, "ListBox1", {46, 145, 177, 231});
    ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
    ListBox1->setAccessibleName(u"Seek list"_s);
    Button8 = SmallControl<QPushButton>(this, "Button8", {228, 145, 116, 25}, u"Remove selected"_s);
    Button10 = SmallControl<QPushButton>(this, "Button10", {228, 193, 116, 25}, u"Remove all"_s);
    Button9 = SmallControl<QPushButton>(this, "Button9", {228, 351, 116, 25}, u"Save Seek List"_s);

    Button24 = PlaceControl<QPushButton>(this, "Button24", {154, 400, 75, 25}, u"OK"_s);
    Button28 = PlaceControl<QPushButton>(this, "Button28", {44, 445, 336, 35},
                                         u"Download Seek List:   "_s + ProductSiteHost());

    SetTabOrder(
        {Button1, Edit3, Edit1, Button3, ListBox1, Button8, Button10, Button9, Button24, Button28});

    for (const auto &[button, handler] : {std::pair{Button1, &SeekListPage::Button1Click},
                                          std::pair{Button3, &SeekListPage::Button3Click},
                                          std::pair{Button8, &SeekListPage::Button8Click},
                                          std::pair{Button9, &SeekListPage::Button9Click},
                                          std::pair{Button10, &SeekListPage::Button10Click},
                                          std::pair{Button28, &SeekListPage::Button28Click}})
        ConnectCommand(m_services, button, &QPushButton::clicked, this, handler);
    connect(Button24, &QPushButton::clicked, this, &SeekListPage::closeRequested);
}

QStringList SeekListPage::seekItems() const
{
    QStringList items;
    items.reserve(ListBox1->count());
    for (int i = 0; i < ListBox1->count(); ++i)
        items.append(ListBox1->item(i)->text());
    return items;
}

// "Open Seek List": the file is read whole before the list changes, so a file that cannot be
// read leaves the list and the file name as they were.
void SeekListPage::Button1Click()
{
    const std::optional<QString> path = AskOpenFileName(m_services, SeekFileKind);
    if (!path)
        return;
    const QStringList entries = ReadSeekFile(*path);
    ListBox1->clear();
    ListBox1->addItems(entries);
    Edit3->setText(*path);
}

// "Add Word": the text exactly as typed, even empty or already listed.
void SeekListPage::Button3Click()
{
    ListBox1->addItem(Edit1->text());
    Edit1->clear();
    Edit1->setFocus();
}

// "Remove selected".
void SeekListPage::Button8Click()
{
    const QList<QListWidgetItem *> selected = ListBox1->selectedItems();
    if (selected.isEmpty())
        m_services.showMessage(u"Warning"_s, u"Please select"_s, Services::Icon::Warning);
    else
        delete selected.constFirst();
    ListBox1->clearSelection();
    ListBox1->setFocus();
}

// "Remove all".
void SeekListPage::Button10Click()
{
    ListBox1->clear();
    Edit3->clear();
    Edit1->setFocus();
}

// "Save Seek List".
void SeekListPage::Button9Click()
{
    SaveToChosenFile(m_services, SeekFileKind,
                     [this](const QString &path) { WriteSeekFile(path, seekItems()); });
}

// "Download Seek List": the site's page of ready-made seek lists, in the browser.
void SeekListPage::Button28Click()
{
    OpenWebPage(m_services, SeekListPageAddress());
}
