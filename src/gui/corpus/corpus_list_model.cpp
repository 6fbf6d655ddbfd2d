/*
 * Shows a corpus word list as a table whose rows are reached through m_order, an ordering of the
 * list's own row indexes, so sorting rearranges only that vector and never the list. setList
 * starts from the list's own order with no sort column, and sortByColumn replaces the order with
 * one from CorpusOrder. Cells are made as they are asked for, by CorpusCellText. Until a list is
 * set the table is empty, and word, rankedRows and tableBytes dereference the list unchecked.
 */
#include "gui/corpus/corpus_list_model.h"

#include <QCollator>
#include <QLocale>

#include <numeric>

using namespace Qt::StringLiterals;

int CorpusListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() || !m_list ? 0 : int(m_order.size());
}

int CorpusListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() || !m_list ? 0 : int(m_captions.size());
}

QVariant CorpusListModel::data(const QModelIndex &index, int role) const
{
    if (!m_list || !index.isValid() || std::size_t(index.row()) >= m_order.size())
        return {};
    // Every column but the word holds numbers and is right-aligned.
    if (role == Qt::TextAlignmentRole && index.column() != CorpusWordColumn)
        return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return {};
    // The view's row goes through m_order to the list's row.
    return CorpusCellText(*m_list, m_order[std::size_t(index.row())], index.column(), QLocale());
}

QVariant CorpusListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= m_captions.size())
        return {};
    if (role == Qt::DisplayRole)
        return m_captions[section];
    if (role == Qt::ToolTipRole) {
        // Each file's column names its file in its tooltip; the fixed columns use their shared
        // tips.
        if (section >= CorpusFirstFileColumn)
            return u"How often the word occurs in %1"_s.arg(
                m_fileNames[section - CorpusFirstFileColumn]);
        return CorpusHeadingTip(section);
    }
    return {};
}

void CorpusListModel::setList(CorpusWordList list, QStringList fileNames)
{
    beginResetModel();
    m_order.resize(list.rows().size());
    // 0, 1, 2 and on: the list's own order.
    std::iota(m_order.begin(), m_order.end(), std::size_t(0));
    m_list = std::move(list);
    m_fileNames = std::move(fileNames);
    m_captions = CorpusColumnCaptions(m_fileNames, true);
    // No column counts as sorted, so the first click on any heading sorts ascending.
    m_sortColumn = -1;
    endResetModel();
}

QString CorpusListModel::word(int row) const
{
    return m_list->rows()[m_order[std::size_t(row)]].word;
}

std::vector<WordCount> CorpusListModel::rankedRows() const
{
    std::vector<WordCount> rows;
    rows.reserve(m_list->rows().size());
    for (const CorpusWordList::Row &row : m_list->rows())
        rows.push_back({row.word, row.frequency});
    return rows;
}

QByteArray CorpusListModel::tableBytes(CorpusTableFormat format) const
{
    // Nothing stops the writing: it runs at once.
    return *CorpusTableBytes(*m_list, m_fileNames, m_order, format, true, QLocale());
}

void CorpusListModel::sortByColumn(int column)
{
    if (!m_list || column < 0 || column >= m_captions.size())
        return;
    // A second click on the same heading flips the direction; a new heading starts ascending.
    m_ascending = column == m_sortColumn ? !m_ascending : true;
    m_sortColumn = column;
    // The layout signals tell the views that rows moved, without a full reset.
    emit layoutAboutToBeChanged();
    m_order = CorpusOrder(*m_list, column, m_ascending, WordCollation(QLocale()));
    emit layoutChanged();
}
