#pragma once

#include "core/letters/character_classes.h"

#include <QList>
#include <QWidget>

#include <array>

class QCheckBox;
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

    // The controls of this page's commands that read the text: held while the text changes.
    QList<QObject *> textCommands() const;

    // "<< Count! >>": the lines of the ticked groups for the text area's text.
    void count();
    void selectAll();
    void unselectAll();
    // "Save List as": the list's lines to a chosen file.
    void saveList();
    void clearList();
    // Whether the list holds any line.
    bool holdsLines() const;

private:
    void createClassBoxes();
    void setAllClassBoxes(bool ticked);

    Services &m_services;
    TextAreaWidget &m_textArea;
    QPushButton *m_countButton;
    QListWidget *m_frequencyList;
    // Indexed by CharacterGroup.
    std::array<QCheckBox *, CharacterGroupCount> m_classBoxes{};
};
