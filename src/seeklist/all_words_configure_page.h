#pragma once

#include "wordlist/word_list_builder.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

// The All Words Configure page: the settings of an "All words" run.
class AllWordsConfigurePage : public QWidget
{
    Q_OBJECT

public:
    explicit AllWordsConfigurePage(QWidget *parent = nullptr);

    // The settings as the controls hold them now. The minimum length is read first, then the
    // maximum; a text that is not a whole number throws the invalid integer error.
    WordListOptions options() const;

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
};
