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
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

// A control below parent, found by its object name (the name the window was designed with);
// null when there is none.
template<class Control = QWidget> Control *Child(const QObject *parent, const char *name)
{
    return parent->findChild<Control *>(QLatin1StringView(name));
}

// What a user knows a class check box of the Letter Frequency page by: its caption, or what
// screen readers call it where the caption is a sign ("Characters (A...Z)", "Spaces",
// "Question mark").
inline QString ClassBoxName(const QCheckBox *box)
{
    return box->accessibleName().isEmpty() ? box->text() : box->accessibleName();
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

    // The main menu's entries.
    QAction *openTextEntry() const { return action("MenuItem2"); }
    QAction *pasteEntry() const { return action("MenuItem3"); }
    QAction *saveResultsEntry() const { return action("MenuItem7"); }
    QAction *exitEntry() const { return action("MenuItem11"); }
    QAction *saveListAsTextEntry() const { return action("MenuItem16"); }
    QAction *saveListAsCsvEntry() const { return action("MenuItem17"); }
    QAction *copyListEntry() const { return action("MenuItem19"); }
    QAction *clearListEntry() const { return action("MenuItem18"); }
    QAction *saveLettersEntry() const { return action("MenuItem20"); }
    QAction *clearLettersEntry() const { return action("MenuItem21"); }
    QAction *helpEntry() const { return action("MenuItem4"); }
    QAction *homePageEntry() const { return action("MenuItem26"); }

    // The Word List page.
    QRadioButton *allWordsOption() const { return wordListControl<QRadioButton>("RadioButton1"); }
    QRadioButton *seekListOption() const { return wordListControl<QRadioButton>("RadioButton2"); }
    // "Configure" beside "All words" and "configure" beside "Seek List".
    QPushButton *configureAllWordsButton() const { return wordListControl("Button16"); }
    QPushButton *configureSeekListButton() const { return wordListControl("Button18"); }
    // "<< List! >>".
    QPushButton *listButton() const { return wordListControl("Button5"); }
    QPushButton *sortByWordButton() const { return wordListControl("Button12"); }
    QPushButton *sortByFrequencyButton() const { return wordListControl("Button15"); }
    QPushButton *sortByShareButton() const { return wordListControl("Button25"); }
    QPushButton *sortByRankButton() const { return wordListControl("Button17"); }
    QTableView *resultsView() const { return wordListControl<QTableView>("StringGrid1"); }
    QPushButton *saveTxtButton() const { return wordListControl("Button4"); }
    QPushButton *saveCsvButton() const { return wordListControl("BitBtn1"); }
    QPushButton *copyResultsButton() const { return wordListControl("Button19"); }
    QPushButton *clearResultsButton() const { return wordListControl("Button6"); }
    // The results table's right-click menu, its "Copy to Clipboard" and "Search and Replace".
    QMenu *resultsMenu() const { return control<QMenu>("PopupMenu1"); }
    QAction *copyCellEntry() const { return control<QAction>("MenuItem22"); }
    QAction *replaceEntry() const { return control<QAction>("MenuItem25"); }

    // The All Words Configure page.
    QCheckBox *lengthFilter() const { return allWordsControl<QCheckBox>("CheckBox1"); }
    QComboBox *minimumLength() const { return allWordsControl<QComboBox>("ComboBox1"); }
    QComboBox *maximumLength() const { return allWordsControl<QComboBox>("ComboBox2"); }
    QCheckBox *exactLengthOnly() const { return allWordsControl<QCheckBox>("CheckBox2"); }
    QComboBox *exactLength() const { return allWordsControl<QComboBox>("ComboBox3"); }
    QCheckBox *ignoreNumbers() const { return allWordsControl<QCheckBox>("CheckBox6"); }
    QCheckBox *vowelFilter() const { return allWordsControl<QCheckBox>("CheckBox3"); }
    QPushButton *allWordsOkButton() const { return allWordsControl<QPushButton>("Button26"); }

    // The Letter Frequency page.
    // "<< Count! >>".
    QPushButton *countButton() const { return letterControl<QPushButton>("Button14"); }
    QListWidget *frequencyList() const { return letterControl<QListWidget>("ListBox2"); }
    QPushButton *selectAllButton() const { return letterControl<QPushButton>("Button20"); }
    QPushButton *unselectAllButton() const { return letterControl<QPushButton>("Button21"); }
    // "Save List as" and "Clear".
    QPushButton *saveLettersButton() const { return letterControl<QPushButton>("Button22"); }
    QPushButton *clearLettersButton() const { return letterControl<QPushButton>("Button23"); }
    // The class check box of that name (ClassBoxName).
    QCheckBox *classBox(const QString &name) const
    {
        for (QCheckBox *box : letterPage()->findChildren<QCheckBox *>()) {
            if (ClassBoxName(box) == name)
                return box;
        }
        return nullptr;
    }

    // The Seek List Configure page.
    QPushButton *openSeekListButton() const { return seekListControl<QPushButton>("Button1"); }
    // The seek list file opened last, the word to add and "Add Word".
    QLineEdit *seekFilePath() const { return seekListControl<QLineEdit>("Edit3"); }
    QLineEdit *newSeekWord() const { return seekListControl<QLineEdit>("Edit1"); }
    QPushButton *addWordButton() const { return seekListControl<QPushButton>("Button3"); }
    QListWidget *seekList() const { return seekListControl<QListWidget>("ListBox1"); }
    QPushButton *removeSelectedButton() const { return seekListControl<QPushButton>("Button8"); }
    QPushButton *removeAllButton() const { return seekListControl<QPushButton>("Button10"); }
    QPushButton *saveSeekListButton() const { return seekListControl<QPushButton>("Button9"); }
    QPushButton *seekListOkButton() const { return seekListControl<QPushButton>("Button24"); }
    QPushButton *downloadSeekListButton() const { return seekListControl<QPushButton>("Button28"); }

    // The Replace dialog: the word it replaces, the replacement, "OK" and "Cancel".
    QLabel *replacedWord() const { return Child<QLabel>(replaceDialog(), "Label2"); }
    QLineEdit *replacement() const { return Child<QLineEdit>(replaceDialog(), "Edit1"); }
    QPushButton *replaceOkButton() const { return Child<QPushButton>(replaceDialog(), "Button1"); }
    QPushButton *replaceCancelButton() const
    {
        return Child<QPushButton>(replaceDialog(), "Button2");
    }

    bool exposed = false; // the window system showed the window

private:
    template<class Control = QPushButton> Control *wordListControl(const char *name) const
    {
        return Child<Control>(wordListPage(), name);
    }
    template<class Control> Control *allWordsControl(const char *name) const
    {
        return Child<Control>(allWordsPage(), name);
    }
    template<class Control> Control *letterControl(const char *name) const
    {
        return Child<Control>(letterPage(), name);
    }
    template<class Control> Control *seekListControl(const char *name) const
    {
        return Child<Control>(seekListPage(), name);
    }
};
