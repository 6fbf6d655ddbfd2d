#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class Services;

// The Replace dialog: shows the word chosen in the results table and asks for its
// replacement; "OK" closes it and asks the window to replace the word's whole-word occurrences
// throughout the text area (replaceRequested).
// Modeless: the main window stays usable while it is shown. It lives as long as the main
// window and is hidden, not destroyed, when closed.
class ReplaceDialog : public QDialog
{
    Q_OBJECT

public:
    // The keyboard focus goes back to the text area when the dialog closes.
    ReplaceDialog(Services &services, QPlainTextEdit &textArea, QWidget &mainWindow);

    // Shows the dialog (or brings it to the front) for a word; the replacement box keeps its
    // text and gets the keyboard focus.
    void showWord(const QString &word);

signals:
    // "OK" with a word to replace by another: the window replaces it throughout the text area.
    void replaceRequested(const QString &word, const QString &replacement);

private:
    // "OK": closes the dialog and asks for the replacement, unless it would change nothing.
    void confirm();
    // "Cancel".
    void dismiss();
    void placeOnScreen();

    QPlainTextEdit &m_textArea;
    QLabel *m_word;
    QLineEdit *m_replacement;
    bool m_placed = false;
};
