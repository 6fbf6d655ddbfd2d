#pragma once

#include "core/wordlist/word_list_builder.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class Services;

// The All Words Configure page: the settings of an "All words" run. The page keeps them in its
// controls only; a pick in a length box checks the range and ends the exact-length shortcut.
class AllWordsConfigurePage : public QWidget
{
    Q_OBJECT

public:
    explicit AllWordsConfigurePage(Services &services, QWidget *parent = nullptr);

    // The settings as the controls hold them now. The bounds are read only when the length
    // filter is on, the minimum first; a text that is not a whole number throws the invalid
    // integer error.
    WordListOptions options() const;

    // Runs on every change of "List only words with", by a click or by code.
    void CheckBox2Click();
    // Run when the user picks an item of the box, never when code sets its text.
    void ComboBox1Select();
    void ComboBox2Select();
    void ComboBox3Select();

    QLabel *Label4;
    QLabel *Label3;
    QComboBox *ComboBox1;
    QLabel *Label1;
    QCheckBox *CheckBox1;
    QLabel *Label5;
    QComboBox *ComboBox2;
    QLabel *Label2;
    QCheckBox *CheckBox2;
    QComboBox *ComboBox3;
    QLabel *Label8;
    QCheckBox *CheckBox6;
    QCheckBox *CheckBox3;
    QPushButton *Button26;

signals:
    // "OK": the user is done with the settings; nothing is checked or stored.
    void closeRequested();

private:
    void applyExactLength();
    void checkPickedRange(QComboBox *picked, QComboBox *other, const QString &fallback);

    Services &m_services;
};
