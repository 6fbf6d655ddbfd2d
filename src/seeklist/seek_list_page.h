#pragma once

#include <QStringList>
#include <QWidget>

class QLabel;
class QListWidget;

// The Seek List Configure page: the seek list the "Seek List" mode reads.
class SeekListPage : public QWidget
{
    Q_OBJECT

public:
    explicit SeekListPage(QWidget *parent = nullptr);

    // The entries in list order, exactly as they stand.
    QStringList seekItems() const;

    QLabel *Label10;
    QListWidget *ListBox1;
};
