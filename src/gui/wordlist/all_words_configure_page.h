#pragma once

#include "core/wordlist/word_list_builder.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class Services;

// The All Words Configure page: the settings of an "All words" run, the word list's filters.
// The page keeps them in its controls only; a pick in a length box checks the range and ends
// the exact-length shortcut.
class AllWordsConfigurePage : public QWidget
{
    Q_OBJECT

public:
    explicit AllWordsConfigurePage(Services &services, QWidget *parent = nullptr);

    // The settings as the controls hold them now. The bounds are read only when the length
    // filter is on, the minimum first; a text that is not a whole number throws the invalid
    // integer error. The stop words are those of the list chosen last, while "Leave out the
    // words of a list" is ticked.
    WordListOptions options() const;

signals:
    // "OK": the user is done with the settings; nothing is checked or stored.
    void closeRequested();

private:
    // Runs on every change of "List only words with", by a click or by code.
    void exactLengthToggled();
    // Run when the user picks an item of the box, never when code sets its text.
    void minimumLengthPicked();
    void maximumLengthPicked();
    void exactLengthPicked();

    void applyExactLength();
    void checkPickedRange(QComboBox *picked, QComboBox *other, const QString &fallback);

    void createWordChoices();
    // "Choose stop list": reads a "*.seek" file as the seek list page does and ticks "Leave out
    // the words of a list"; a file that cannot be read leaves the list as it was.
    void chooseStopList();
    // Ticking "Leave out the words of a list" before any list is chosen asks for one; without
    // one the box is unticked again.
    void leaveOutToggled();

    Services &m_services;
    QCheckBox *m_lengthFilter; // "Ignore words with:" (less than / more than)
    QComboBox *m_minimumLength;
    QComboBox *m_maximumLength;
    QCheckBox *m_exactLengthOnly; // "List only words with"
    QComboBox *m_exactLength;
    QCheckBox *m_ignoreNumbers;
    QCheckBox *m_vowelFilter;
    QComboBox *m_letterCase;
    QSpinBox *m_phraseWords;
    QSpinBox *m_minimumFrequency;
    QCheckBox *m_leaveOut;
    QPushButton *m_chooseStopList;
    QLineEdit *m_stopListFile;
    QStringList m_stopWords; // of the list chosen last
};
