#pragma once

#include "app/main_window.h"
#include "core/wordlist/results_table.h"
#include "gui/kit/run_progress.h"
#include "gui/letters/letter_frequency_page.h"
#include "gui/seeklist/seek_list_page.h"
#include "gui/text/replace_dialog.h"
#include "gui/text/text_area_widget.h"
#include "gui/wordlist/all_words_configure_page.h"
#include "gui/wordlist/word_list_page.h"
#include "support/fake_services.h"
#include "support/grid_rows.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

// A control below parent, found by its object name (the name the window was designed with);
// null when there is none.
template<class Control = QWidget> Control *Child(const QObject *parent, const char *name)
{
    return parent->findChild<Control *>(QLatin1StringView(name));
}

// The main window as a user sees it, shown on its screen, with services that answer as a test
// scripts them and record everything the program asked for. Its controls and pages are found by
// their object names, as a test of the real window finds them.
struct Window
{
    FakeServices services;
    MainWindow form{services};

    Window()
    {
        form.show();
        exposed = QTest::qWaitForWindowExposed(&form);
    }

    // The data rows of the Word List page's table, as "word|frequency|share|rank".
    QStringList rows() const { return DataRows(wordListPage()->results()->grid()); }

    // A control of the window, its pages or its menus.
    template<class Control = QWidget> Control *control(const char *name) const
    {
        return Child<Control>(&form, name);
    }
    QAction *action(const char *name) const { return control<QAction>(name); }

    // The controls of the window's own area (the Replace dialog has names of its own).
    template<class Control = QWidget> Control *windowControl(const char *name) const
    {
        return Child<Control>(form.centralWidget(), name);
    }
    TextAreaWidget *textArea() const { return windowControl<TextAreaWidget>("Memo1"); }
    QLabel *status() const { return windowControl<QLabel>("Panel1"); }
    QLineEdit *filePath() const { return windowControl<QLineEdit>("Edit2"); }
    QPushButton *pasteButton() const { return windowControl<QPushButton>("Button11"); }
    QPushButton *openButton() const { return windowControl<QPushButton>("Button13"); }
    QPushButton *saveTextButton() const { return windowControl<QPushButton>("Button27"); }
    QPushButton *clearTextButton() const { return windowControl<QPushButton>("Button2"); }
    QPushButton *cancelButton() const { return windowControl<QPushButton>("Button7"); }
    QProgressBar *progressBar() const { return windowControl<QProgressBar>("ProgressBar1"); }
    QTabWidget *pages() const { return windowControl<QTabWidget>("PageControl1"); }
    AllWordsConfigurePage *allWordsPage() const
    {
        return control<AllWordsConfigurePage>("TabSheet3");
    }
    WordListPage *wordListPage() const { return control<WordListPage>("TabSheet2"); }
    LetterFrequencyPage *letterPage() const { return control<LetterFrequencyPage>("TabSheet4"); }
    SeekListPage *seekListPage() const { return control<SeekListPage>("TabSheet1"); }
    ReplaceDialog *replaceDialog() const { return control<ReplaceDialog>("Form5"); }
    // "<< List! >>" of the Word List page.
    QPushButton *listButton() const { return Child<QPushButton>(wordListPage(), "Button5"); }

    bool exposed = false; // the window system showed the window
};
