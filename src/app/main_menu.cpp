#include "app/main_menu.h"

#include "core/web/lookup_addresses.h"

#include <QAction>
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

QAction *AddEntry(QMenu *menu, const char *name, const QString &caption)
{
    QAction *action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

} // namespace

MainMenu::MainMenu(QMenuBar *bar)
{
    bar->setObjectName(u"MainMenu1"_s);
    MenuItem1 = AddMenu(bar, "MenuItem1", u"File"_s);
    MenuItem2 = AddEntry(MenuItem1, "MenuItem2", u"Open text"_s);
    MenuItem3 = AddEntry(MenuItem1, "MenuItem3", u"Paste from Clipboard"_s);
    MenuItem7 = AddEntry(MenuItem1, "MenuItem7", u"Save Results"_s);
    MenuItem11 = AddEntry(MenuItem1, "MenuItem11", u"Exit"_s);

    MenuItem6 = AddMenu(bar, "MenuItem6", u"Word List"_s);
    MenuItem16 = AddEntry(MenuItem6, "MenuItem16", u"Save as text"_s);
    MenuItem17 = AddEntry(MenuItem6, "MenuItem17", u"Save as csv (Excel)"_s);
    MenuItem19 = AddEntry(MenuItem6, "MenuItem19", u"Copy to Clipboard"_s);
    MenuItem18 = AddEntry(MenuItem6, "MenuItem18", u"Clear All"_s);

    MenuItem8 = AddMenu(bar, "MenuItem8", u"Characters Counter"_s);
    MenuItem20 = AddEntry(MenuItem8, "MenuItem20", u"Save as Text"_s);
    MenuItem21 = AddEntry(MenuItem8, "MenuItem21", u"Clear All"_s);

    MenuItem14 = AddMenu(bar, "MenuItem14", u"Help"_s);
    MenuItem4 = AddEntry(MenuItem14, "MenuItem4", u"Help"_s);
    MenuItem26 = AddEntry(MenuItem14, "MenuItem26", u"Quenby Home Page"_s);
}

PopupMenu::PopupMenu(QWidget *owner)
    : PopupMenu1(new QMenu(owner))
{
    PopupMenu1->setObjectName(u"PopupMenu1"_s);
    MenuItem22 = AddEntry(PopupMenu1, "MenuItem22", u"Copy to Clipboard"_s);
    MenuItem23 = AddEntry(PopupMenu1, "MenuItem23", FreeDictionaryCaption.toString());
    MenuItem24 = AddEntry(PopupMenu1, "MenuItem24", BrowseDictionaryCaption.toString());
    MenuItem5 = AddEntry(PopupMenu1, "MenuItem5", u"Web Translate en->es"_s);
    MenuItem12 = AddEntry(PopupMenu1, "MenuItem12", u"Web Translate es->en"_s);
    MenuItem9 = AddEntry(PopupMenu1, "MenuItem9", u"Web Translate en->pt"_s);
    MenuItem10 = AddEntry(PopupMenu1, "MenuItem10", u"Web Translate pt->en"_s);
    MenuItem13 = AddEntry(PopupMenu1, "MenuItem13", u"Web Translate en->de"_s);
    MenuItem27 = AddEntry(PopupMenu1, "MenuItem27", u"Web Translate de->en"_s);
    MenuItem28 = AddEntry(PopupMenu1, "MenuItem28", u"Web Translate en->fr"_s);
    MenuItem29 = AddEntry(PopupMenu1, "MenuItem29", u"Web Translate fr->en"_s);
    MenuItem30 = AddEntry(PopupMenu1, "MenuItem30", u"Web Translate en->it"_s);
    MenuItem31 = AddEntry(PopupMenu1, "MenuItem31", u"Web Translate it->en"_s);
    MenuItem25 = AddEntry(PopupMenu1, "MenuItem25", u"Search and Replace"_s);
}
