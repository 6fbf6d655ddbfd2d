#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class Services;

// The Replace dialog: shows the word chosen in the results table and asks for its
// replacement; "OK" closes it and asks the window to replace the word's whole-word occurrences
// throughout the text area (replaceRequested).
// Modeless: the main window stays usable while it is shown. It lives as long as the main
// window and is hidden, not destroyed, when closed.
class TForm5 : public QDialog
{
    Q_OBJECT

public:
    TForm5(Services &services, QPlainTextEdit &memo, QWidget &mainWindow);

    QLabel *Label1;
    QLabel *Label2;
    QLabel *Label3;
    QLineEdit *Edit1;
    QPushButton *Button1;
    QPushButton *Button2;

    // Shows the dialog (or brings it to the front) for a word; Edit1 keeps its text and gets
    // the keyboard focus.
    void showWord(const QString &word);

    void Button1Click();
    void Button2Click();

signals:
    // "OK" with a word to replace by another: the window replaces it throughout the text area.
    void replaceRequested(const QString &word, const QString &replacement);

private:
    void placeOnScreen();

    QPlainTextEdit &m_memo;
    bool m_placed = false;
};
