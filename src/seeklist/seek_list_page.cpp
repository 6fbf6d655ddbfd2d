/*
 * Builds the Seek List Configure page with a single-selection list box. seekItems() hands that
 * list's current contents to whoever runs the "Seek List" mode.
 */
#include "seeklist/seek_list_page.h"

#include "app/control_layout.h"

#include <QLabel>
#include <QListWidget>

using namespace Qt::StringLiterals;

SeekListPage::SeekListPage(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"TabSheet1"_s);
    setFont(ArialFont(12, true));

    Label10 = PlaceControl<QLabel>(this, "Label10", {46, 24, 183, 23}, u"Seek List Configure"_s);
    Label10->setFont(ArialFont(19, true));

    ListBox1 = PlaceControl<QListWidget>(this, "ListBox1", {46, 145, 177, 231});
    ListBox1->setFont(ArialFont(11));
    ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
    ListBox1->setAccessibleName(u"Seek list"_s);
}

QStringList SeekListPage::seekItems() const
{
    QStringList items;
    // The list is reserved to the current item count, so appending never reallocates.
    items.reserve(ListBox1->count());
    for (int i = 0; i < ListBox1->count(); ++i)
        items.append(ListBox1->item(i)->text());
    return items;
}
