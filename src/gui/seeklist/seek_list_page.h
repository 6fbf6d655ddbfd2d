#pragma once

#include <QStringList>
#include <QWidget>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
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

    void Button1Click();
    void Button3Click();
    void Button8Click();
    void Button9Click();
    void Button10Click();
    void Button28Click();

    QLabel *Label10;
    QPushButton *Button1;
    QLineEdit *Edit3;
    QLineEdit *Edit1;
    QPushButton *Button3;
    QListWidget *ListBox1;
    QPushButton *Button8;
    QPushButton *Button10;
    QPushButton *Button9;
    QPushButton *Button24;
    QPushButton *Button28;

signals:
    // "OK": the user is done with the list.
    void closeRequested();

private:
    Services &m_services;
};
