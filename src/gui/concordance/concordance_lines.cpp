/*
 * Presents a Concordance as a table: m_order maps each row to an occurrence's index, and text()
 * builds each cell from that occurrence only when a view asks, using the current context width.
 * Over a corpus every column moves one section right, so FileColumn (-1) lands at section 0;
 * sectionOf and columnAt convert between the two, and the view-facing methods go through them.
 * Setting a concordance or an order resets the model, while a width change only signals changed
 * data.
 */
#include "gui/concordance/concordance_lines.h"

#include <QColor>

#include <algorithm>

using namespace Qt::StringLiterals;

void ConcordanceLines::setConcordance(Concordance concordance, std::vector<quint32> order)
{
    beginResetModel();
    m_concordance = std::move(concordance);
    m_order = std::move(order);
    endResetModel();
}

void ConcordanceLines::setOrder(std::vector<quint32> order)
{
    beginResetModel();
    m_order = std::move(order);
    endResetModel();
}

void ConcordanceLines::setWidth(int width)
{
    m_width = width;
    // The range from LeftColumn to RightColumn covers the context cells, whose text depends on the
    // width; an empty order is skipped because rowCount() - 1 would be -1.
    if (!m_order.empty())
        emit dataChanged(index(0, LeftColumn), index(rowCount() - 1, RightColumn));
}

int ConcordanceLines::rowOf(qsizetype occurrence) const
{
    // Linear search over the rows; an occurrence that no row shows gives -1.
    const auto found = std::find(m_order.begin(), m_order.end(), quint32(occurrence));
    return found == m_order.end() ? -1 : int(found - m_order.begin());
}

int ConcordanceLines::sectionOf(Column column) const
{
    // Example: over a corpus FileColumn -1 gives section 0 and WordColumn 2 gives section 3; for
    // one text each section equals its enum value.
    return int(column) + (m_concordance.overCorpus() ? 1 : 0);
}

ConcordanceLines::Column ConcordanceLines::columnAt(int section) const
{
    return Column(section - (m_concordance.overCorpus() ? 1 : 0));
}

int ConcordanceLines::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_order.size());
}

int ConcordanceLines::columnCount(const QModelIndex &parent) const
{
    // ColumnCount is 4, so this gives 4 sections for one text and 5 over a corpus.
    return parent.isValid() ? 0 : sectionOf(ColumnCount);
}

QString ConcordanceLines::text(int row, Column column) const
{
    // Row must lie in [0, rowCount()); nothing is checked here, and data() relies on checkIndex to
    // keep it so.
    const Occurrence &occurrence = m_concordance.occurrences()[m_order[std::size_t(row)]];
    switch (column) {
    case FileColumn:
        return m_concordance.fileName(occurrence);
    case LineColumn:
        return QString::number(occurrence.line);
    case LeftColumn:
        return m_concordance.left(occurrence, m_width);
    case WordColumn:
        return m_concordance.word(occurrence);
    default:
        return m_concordance.right(occurrence, m_width);
    }
}

QVariant ConcordanceLines::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const Column column = columnAt(index.column());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return text(index.row(), column);
    case Qt::TextAlignmentRole:
        // The word stands in the middle, its contexts lean on it.
        if (column == WordColumn)
            return int(Qt::AlignCenter);
        if (column == RightColumn || column == FileColumn)
            return int(Qt::AlignLeft | Qt::AlignVCenter);
        return int(Qt::AlignRight | Qt::AlignVCenter);
    case Qt::BackgroundRole:
        if (column == WordColumn)
            return QColor(0xFF, 0xF1, 0xB8);
        return {};
    case Qt::ForegroundRole:
        return column == WordColumn ? QColor(0x10, 0x2A, 0x5C) : QColor(Qt::black);
    default:
        return {};
    }
}

QVariant ConcordanceLines::headerData(int section, Qt::Orientation orientation, int role) const
{
    static const QString captions[ColumnCount + 1]
        = {u"File"_s, u"Line"_s, u"Left"_s, u"Word"_s, u"Right"_s};
    if (orientation == Qt::Horizontal && section >= 0 && section < columnCount()
        && (role == Qt::DisplayRole || role == Qt::AccessibleTextRole))
        return captions[columnAt(section) + 1];
    return QAbstractTableModel::headerData(section, orientation, role);
}
