#pragma once

#include <QPoint>
#include <QWidget>

class QGroupBox;
class ResultsGrid;
struct FileKind;
class QLabel;
class QPushButton;
class QRadioButton;
class QTableView;
class ResultsTable;
class Services;

// The Word List page: the "Options" group, "<< List! >>", the results table with its sort
// buttons above and its save, copy and clear buttons below.
class WordListPage : public QWidget
{
    Q_OBJECT

public:
    explicit WordListPage(Services &services, QWidget *parent = nullptr);

    ResultsTable *results() const { return m_results; }

    // Which list a run makes: "Seek List" (true) or "All words" (false).
    bool seekListMode() const;
    void setSeekListMode(bool seekList);

    // The sorts do nothing while the first data row's key cell is empty.
    void Button12Click();
    void Button15Click();
    void Button25Click();
    void Button17Click();
    void Button19Click();
    void Button6Click();
    void Button4Click();
    void BitBtn1Click();

    QGroupBox *RadioGroup1;
    QRadioButton *RadioButton1;
    QRadioButton *RadioButton2;
    QPushButton *Button16;
    QPushButton *Button18;
    QPushButton *Button5;
    QLabel *Label7;
    QPushButton *Button12;
    QPushButton *Button15;
    QPushButton *Button25;
    QPushButton *Button17;
    QTableView *StringGrid1;
    QPushButton *Button4;
    QPushButton *BitBtn1;
    QPushButton *Button19;
    QPushButton *Button6;

signals:
    // "<< List! >>".
    void listRequested();
    // "Configure" beside "All words" and "configure" beside "Seek List".
    void configureAllWordsRequested();
    void configureSeekListRequested();
    // A mouse button pressed over the results table, at a point in the table's coordinates (see
    // OnGridMouseDown).
    void gridMouseDown(Qt::MouseButton button, QPoint point);

private:
    void createResultsView();
    void connectHandlers();

    bool firstKeyEmpty(int column) const;
    void sortNumeric(int column);
    void saveResults(const FileKind &kind,
                     void (*write)(const ResultsGrid &grid, const QString &path));

    Services &m_services;
    ResultsTable *m_results;
};
