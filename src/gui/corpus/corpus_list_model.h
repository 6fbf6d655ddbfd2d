#pragma once

#include "core/corpus/corpus_table.h"

#include <QAbstractTableModel>
#include <QStringList>

#include <optional>
#include <vector>

// The corpus's word list as its table shows it: Rank, Word, Frequency, Per million, Range,
// Range %, DP and a frequency column for each file, the cells made as the view asks for them.
// A click on a heading sorts by that column; a second click on it sorts the other way.
class CorpusListModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // A new list of the files of these names, in its own order.
    void setList(CorpusWordList list, QStringList fileNames);
    const std::optional<CorpusWordList> &list() const { return m_list; }
    // The word of a row of the table.
    QString word(int row) const;
    // The words and frequencies in the list's own order, most frequent first.
    std::vector<WordCount> rankedRows() const;
    // Copy's (Tsv) and Save CSV's bytes: every row in the table's order, every column.
    QByteArray tableBytes(CorpusTableFormat format) const;

    void sortByColumn(int column);
    Qt::SortOrder sortOrder() const
    {
        return m_ascending ? Qt::AscendingOrder : Qt::DescendingOrder;
    }

private:
    std::optional<CorpusWordList> m_list;
    QStringList m_fileNames;
    QStringList m_captions;
    std::vector<std::size_t> m_order;
    int m_sortColumn = -1;
    bool m_ascending = true;
};
