#pragma once

#include "core/concordance/concordance.h"

#include <QAbstractTableModel>

#include <vector>

// The concordance's lines as a model: one row for each occurrence in the order of the sort, with
// the line number, the left context, the word and the right context; over a corpus, the file's
// name before them. A row's text is made from its occurrence when a view asks for it.
class ConcordanceLines : public QAbstractTableModel
{
    Q_OBJECT

public:
    // The columns of one text's lines, by their sections; over a corpus FileColumn comes first
    // and the others follow it one section on (sectionOf, columnAt).
    enum Column {
        FileColumn = -1,
        LineColumn = 0,
        LeftColumn = 1,
        WordColumn = 2,
        RightColumn = 3,
        ColumnCount
    };

    using QAbstractTableModel::QAbstractTableModel;

    const Concordance &concordance() const { return m_concordance; }
    const std::vector<quint32> &order() const { return m_order; }
    int width() const { return m_width; }

    // A new concordance with its rows in this order.
    void setConcordance(Concordance concordance, std::vector<quint32> order);
    void setOrder(std::vector<quint32> order);
    void setWidth(int width);

    // The occurrence a row shows (its index in text order), and the row that shows one.
    qsizetype occurrenceAt(int row) const { return qsizetype(m_order[std::size_t(row)]); }
    int rowOf(qsizetype occurrence) const;

    // The section of the view that shows a column, and the column a section shows.
    int sectionOf(Column column) const;
    Column columnAt(int section) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    QString text(int row, Column column) const;

    Concordance m_concordance;
    std::vector<quint32> m_order;
    int m_width = DefaultContextWidth;
};
