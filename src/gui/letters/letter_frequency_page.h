#pragma once

#include "core/letters/character_classes.h"

#include <QWidget>

#include <array>

class QCheckBox;
class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class Services;
class TextAreaWidget;

// The Letter Frequency page: the 26 class check boxes in their frame, "<< Count! >>", the
// letter frequency list and its select, save and clear commands.
class LetterFrequencyPage : public QWidget
{
    Q_OBJECT

public:
    // The counter reads the text of the main window's text area.
    LetterFrequencyPage(Services &services, TextAreaWidget &textArea, QWidget *parent = nullptr);

    QFrame *Shape1;
    QLabel *Label6;
    QPushButton *Button14;
    QListWidget *ListBox2;
    QPushButton *Button20;
    QPushButton *Button21;
    QPushButton *Button22;
    QPushButton *Button23;

    void Button14Click();
    void Button20Click();
    void Button21Click();
    void Button22Click();
    void Button23Click();

private:
    void createClassBoxes();
    void setAllClassBoxes(bool ticked);

    Services &m_services;
    TextAreaWidget &m_textArea;
    // Indexed like ClassBoxNames.
    std::array<QCheckBox *, ClassBoxCount> m_classBoxes{};
};
