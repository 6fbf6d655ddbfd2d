#pragma once

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

// The main menu's entries, left to right and top to bottom. Each entry runs the handler of
// the button it duplicates; the window connects them.
struct MainMenu
{
    explicit MainMenu(QMenuBar *bar);

    QMenu *MenuItem1;    // "File"
    QAction *MenuItem2;  // "Open text"
    QAction *MenuItem3;  // "Paste from Clipboard"
    QAction *MenuItem7;  // "Save Results"
    QAction *MenuItem11; // "Exit"
    QMenu *MenuItem6;    // "Word List"
    QAction *MenuItem16; // "Save as text"
    QAction *MenuItem17; // "Save as csv (Excel)"
    QAction *MenuItem19; // "Copy to Clipboard"
    QAction *MenuItem18; // "Clear All"
    QMenu *MenuItem8;    // "Characters Counter"
    QAction *MenuItem20; // "Save as Text"
    QAction *MenuItem21; // "Clear All"
    QMenu *MenuItem14;   // "Help"
    QAction *MenuItem4;  // "Help"
    QAction *MenuItem26; // "Quenby Home Page"
};

// The right-click menu of the results table.
struct PopupMenu
{
    explicit PopupMenu(QWidget *owner);

    QMenu *PopupMenu1;
    QAction *MenuItem22; // "Copy to Clipboard"
    QAction *MenuItem23; // the first web dictionary
    QAction *MenuItem24; // the second web dictionary
    QAction *MenuItem5;  // "Web Translate en->es"
    QAction *MenuItem12; // "Web Translate es->en"
    QAction *MenuItem9;  // "Web Translate en->pt"
    QAction *MenuItem10; // "Web Translate pt->en"
    QAction *MenuItem13; // "Web Translate en->de"
    QAction *MenuItem27; // "Web Translate de->en"
    QAction *MenuItem28; // "Web Translate en->fr"
    QAction *MenuItem29; // "Web Translate fr->en"
    QAction *MenuItem30; // "Web Translate en->it"
    QAction *MenuItem31; // "Web Translate it->en"
    QAction *MenuItem25; // "Search and Replace"
};
