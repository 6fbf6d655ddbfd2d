/*
 * Applies the shared results-table look to one table through its palette, its view flags and its
 * header settings; it leaves row heights, column widths and resize modes of columns to the caller,
 * so it can be called before or after those are set.
 */
#include "gui/kit/results_table_style.h"

#include <QHeaderView>
#include <QPalette>
#include <QTableView>

using namespace Qt::StringLiterals;

void StyleResultsTable(QTableView *table, const QColor &alternateBase)
{
    QPalette palette = table->palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::AlternateBase, alternateBase);
    palette.setColor(QPalette::Text, Qt::black); // on the fixed backgrounds, whatever the theme
    table->setPalette(palette);
    table->setAlternatingRowColors(true);
    table->setWordWrap(false);
    table->setCornerButtonEnabled(false);

    table->verticalHeader()->hide();
    // Rows keep the height each table gives them; the hidden header does not resize them.
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);

    QHeaderView *header = table->horizontalHeader();
    header->setSectionsClickable(false);
    header->setHighlightSections(false);
    // The style sheet gives the captions their green background and thin borders, with black text
    // so that they read the same under any theme.
    header->setStyleSheet(u"QHeaderView::section { background-color: #CBDCCD; color: black;"
                          " padding: 2px 4px; border: none; border-right: 1px solid #A9BCAB;"
                          " border-bottom: 1px solid #A9BCAB; }"_s);
}
