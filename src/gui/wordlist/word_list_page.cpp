#include "gui/wordlist/word_list_page.h"

#include "core/wordlist/grid_text_sort.h"
#include "core/wordlist/results_export.h"
#include "core/wordlist/results_table.h"
#include "core/wordlist/word_list_builder.h"
#include "gui/kit/command_guard.h"
#include "gui/kit/control_layout.h"
#include "gui/kit/file_dialogs.h"
#include "gui/kit/services.h"
#include "gui/web/grid_mouse_down.h"

#include <QCollator>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

using namespace Qt::StringLiterals;

namespace {

// The "Save CSV" picture: a white sheet crossed by a green chequered band.
QIcon SpreadsheetIcon()
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(QColor(0x40, 0x40, 0x40));
    painter.setBrush(Qt::white);
    painter.drawRect(2, 0, 11, 15);
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 5; ++column) {
            const QColor green
                = (row + column) % 2 == 0 ? QColor(0x1e, 0x8c, 0x3c) : QColor(0x9c, 0xd8, 0xa8);
            painter.fillRect(3 + column * 2, 6 + row * 2, 2, 2, green);
        }
    }
    return QIcon(pixmap);
}

} // namespace

WordListPage::WordListPage(Services &services, QWidget *parent)
    : QWidget(parent)
    , m_services(services)
    , m_results(new ResultsTable(this))
{
    setObjectName(u"TabSheet2"_s);

    RadioGroup1 = PlaceControl<QGroupBox>(this, "RadioGroup1", {4, 2, 384, 46}, u"Options"_s);
    RadioButton1
        = PlaceControl<QRadioButton>(RadioGroup1, "RadioButton1", {10, 19, 80, 20}, u"All words"_s);
    Button16 = PlaceControl<QPushButton>(RadioGroup1, "Button16", {96, 18, 80, 22}, u"Configure"_s);
    SetColours(Button16, QColor(0xFF, 0xFF, 0xB3));
    RadioButton2 = PlaceControl<QRadioButton>(RadioGroup1, "RadioButton2", {202, 19, 80, 20},
                                              u"Seek List"_s);
    Button18
        = PlaceControl<QPushButton>(RadioGroup1, "Button18", {288, 18, 80, 22}, u"configure"_s);
    RadioButton1->setChecked(true);

    Button5 = PlaceControl<QPushButton>(this, "Button5", {148, 56, 120, 24}, u"<< List! >>"_s);
    Button5->setFont(ArialFont(15, true));
    Button5->setStyleSheet(u"color: #000080;"_s);

    Label7 = PlaceControl<QLabel>(this, "Label7", {4, 72, 120, 15}, u"Right Click for Opions"_s);
    Label7->setFont(ArialFont(11, true));
    Label7->setStyleSheet(u"color: #FF0000;"_s);

    Button12 = SmallControl<QPushButton>(this, "Button12", {4, 88, 120, 20}, u"Sort (a - z)"_s);
    Button15 = SmallControl<QPushButton>(this, "Button15", {124, 88, 99, 20}, u"Sort ^"_s);
    Button25 = SmallControl<QPushButton>(this, "Button25", {223, 88, 70, 20}, u"Sort ^"_s);
    Button17 = SmallControl<QPushButton>(this, "Button17", {292, 88, 74, 20}, u"Sort ^"_s);
    // Three buttons share the caption "Sort ^": the description tells them apart.
    Button12->setAccessibleDescription(u"Sort by word"_s);
    Button15->setAccessibleDescription(u"Sort by frequency"_s);
    Button25->setAccessibleDescription(u"Sort by share"_s);
    Button17->setAccessibleDescription(u"Sort by rank"_s);

    createResultsView();

    Button4 = SmallControl<QPushButton>(this, "Button4", {4, 472, 80, 22}, u"Save TXT"_s);
    BitBtn1 = SmallControl<QPushButton>(this, "BitBtn1", {92, 472, 80, 22}, u"Save CSV"_s);
    BitBtn1->setIcon(SpreadsheetIcon());
    Button19 = SmallControl<QPushButton>(this, "Button19", {180, 472, 80, 22}, u"Copy to Clip"_s);
    Button6 = SmallControl<QPushButton>(this, "Button6", {286, 472, 80, 22}, u"Clear"_s);

    SetTabOrder({Button4, StringGrid1, Button6, RadioButton1, Button16, RadioButton2, Button18,
                 Button5, BitBtn1, Button12, Button15, Button17, Button19, Button25});
    connectHandlers();
}

void WordListPage::createResultsView()
{
    StringGrid1 = PlaceControl<QTableView>(this, "StringGrid1", {4, 104, 384, 364});
    StringGrid1->setAccessibleName(u"Word list results"_s);
    StringGrid1->setModel(m_results);
    StringGrid1->setFont(ArialFont(13));
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid1->setSelectionBehavior(QAbstractItemView::SelectItems);
    StringGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    StringGrid1->setAlternatingRowColors(true);
    StringGrid1->setWordWrap(false);
    StringGrid1->setCornerButtonEnabled(false);

    QPalette palette = StringGrid1->palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::AlternateBase, QColor(0xE8, 0xF0, 0xE9));
    palette.setColor(QPalette::Text, Qt::black); // on the fixed backgrounds, whatever the theme
    StringGrid1->setPalette(palette);

    StringGrid1->verticalHeader()->hide();
    StringGrid1->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    StringGrid1->verticalHeader()->setDefaultSectionSize(20);

    QHeaderView *header = StringGrid1->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setSectionsClickable(false);
    header->setHighlightSections(false);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->setStyleSheet(u"QHeaderView::section { background-color: #CBDCCD; color: black;"
                          " padding: 2px 4px;"
                          " border: none; border-right: 1px solid #A9BCAB;"
                          " border-bottom: 1px solid #A9BCAB; }"_s);
    const int widths[ResultsGrid::ColumnCount] = {121, 98, 70, 72};
    for (int column = 0; column < ResultsGrid::ColumnCount; ++column)
        header->resizeSection(column, widths[column]);
}

void WordListPage::connectHandlers()
{
    for (const auto &[button, handler] : {std::pair{Button12, &WordListPage::Button12Click},
                                          std::pair{Button15, &WordListPage::Button15Click},
                                          std::pair{Button25, &WordListPage::Button25Click},
                                          std::pair{Button17, &WordListPage::Button17Click},
                                          std::pair{Button19, &WordListPage::Button19Click},
                                          std::pair{Button6, &WordListPage::Button6Click},
                                          std::pair{Button4, &WordListPage::Button4Click},
                                          std::pair{BitBtn1, &WordListPage::BitBtn1Click}})
        ConnectCommand(m_services, button, &QPushButton::clicked, this, handler);

    // What the window does for the page: the run, the settings pages and the right-click menu.
    connect(Button5, &QPushButton::clicked, this, &WordListPage::listRequested);
    connect(Button16, &QPushButton::clicked, this, &WordListPage::configureAllWordsRequested);
    connect(Button18, &QPushButton::clicked, this, &WordListPage::configureSeekListRequested);
    OnGridMouseDown(*StringGrid1, [this](Qt::MouseButton button, QPoint point) {
        emit gridMouseDown(button, point);
    });
}

bool WordListPage::seekListMode() const
{
    return RadioButton2->isChecked();
}

void WordListPage::setSeekListMode(bool seekList)
{
    (seekList ? RadioButton2 : RadioButton1)->setChecked(true);
}

bool WordListPage::firstKeyEmpty(int column) const
{
    const ResultsGrid &grid = m_results->grid();
    return grid.RowCount() < 2 || grid.cell(column, 1).isEmpty();
}

void WordListPage::Button12Click()
{
    if (firstKeyEmpty(ResultsGrid::WordColumn))
        return;
    const QCollator collation = WordCollation(QLocale());
    m_results->update(
        [&](ResultsGrid &grid) { SortGridText(grid, ResultsGrid::WordColumn, collation); });
}

void WordListPage::sortNumeric(int column)
{
    if (firstKeyEmpty(column))
        return;
    m_results->update([&](ResultsGrid &grid) { SortGridNumeric(grid, column); });
}

void WordListPage::Button15Click()
{
    sortNumeric(ResultsGrid::FrequencyColumn);
}

void WordListPage::Button25Click()
{
    // Every share is its frequency over the same base: the frequency gives the order of shares.
    sortNumeric(ResultsGrid::FrequencyColumn);
}

void WordListPage::Button17Click()
{
    sortNumeric(ResultsGrid::RankColumn);
}

void WordListPage::Button19Click()
{
    m_services.setClipboardText(ResultsClipboardText(m_results->grid()));
}

void WordListPage::Button6Click()
{
    m_results->update([](ResultsGrid &grid) { grid.clearCells(); });
}

void WordListPage::saveResults(const FileKind &kind,
                               void (*write)(const ResultsGrid &grid, const QString &path))
{
    SaveToChosenFile(m_services, kind,
                     [&](const QString &path) { write(m_results->grid(), path); });
}

void WordListPage::Button4Click()
{
    saveResults(TextFileKind, WriteGridTxt);
}

void WordListPage::BitBtn1Click()
{
    saveResults(CsvFileKind, WriteGridCsv);
}
