#pragma once

#include "app/tform1.h"
#include "core/wordlist/results_table.h"
#include "gui/wordlist/word_list_page.h"
#include "support/fake_services.h"
#include "support/grid_rows.h"

#include <QTest>

// The main window as a user sees it, shown on its screen, with services that answer as a test
// scripts them and record everything the program asked for.
struct Window
{
    FakeServices services;
    TForm1 form{services};

    Window()
    {
        form.show();
        exposed = QTest::qWaitForWindowExposed(&form);
    }

    // The data rows of the Word List page's table, as "word|frequency|share|rank".
    QStringList rows() const { return DataRows(form.TabSheet2->results()->grid()); }

    bool exposed = false; // the window system showed the window
};
