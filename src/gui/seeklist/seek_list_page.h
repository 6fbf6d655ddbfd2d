#pragma once

#include <QStringList>
#include <QWidget>

class QLineEdit;
class QListWidget;
class Services;

// The Seek List Configure page: the seek list the "Seek List" mode reads, with the commands
// that build it, open it from a "*.seek" file and save it to one.
class SeekListPage : public QWidget
{
    Q_OBJECT

public:
    explicit SeekListPage(Services &services, QWidget *parent = nullptr);

    // The entries in list order, exactly as they stand.
    QStringList seekItems() const;

signals:
    // "OK": the user is done with the list.
    void closeRequested();

private:
    void openSeekList();
    void addWord();
    void removeSelected();
    void removeAll();
    void saveSeekList();
    void downloadSeekLists();

    Services &m_services;
    QLineEdit *m_filePath; // the file opened last; nothing reads it
    QLineEdit *m_newWord;
    QListWidget *m_seekList;
};
