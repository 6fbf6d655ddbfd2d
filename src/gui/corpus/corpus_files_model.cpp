/*
 * Holds the corpus's files as the rows of a table model, with the word count the last list found
 * in each, and a set of their paths so that no path is listed twice. append drops files whose
 * paths are already in the set, and removeRows and clear take paths back out, so the set matches
 * the rows. m_words runs beside m_files with one entry per row, and each change to one is made to
 * the other in step. setWordCounts matches a list's counts to rows by path, so it does not depend
 * on the rows' positions.
 */
#include "gui/corpus/corpus_files_model.h"

#include <QHash>
#include <QLocale>

#include <algorithm>

using namespace Qt::StringLiterals;

int CorpusFilesModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_files.size());
}

int CorpusFilesModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant CorpusFilesModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || std::size_t(index.row()) >= m_files.size())
        return {};
    const CorpusFile &file = m_files[std::size_t(index.row())];
    if (role == Qt::TextAlignmentRole && index.column() == WordsColumn)
        return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    // The Words column has no tooltip; State's tooltip repeats its text, so a long refusal can be
    // read whole, and the other columns show the full path.
    if (role == Qt::ToolTipRole && index.column() != WordsColumn)
        return index.column() == StateColumn ? data(index, Qt::DisplayRole) : QVariant(file.path);
    if (role != Qt::DisplayRole)
        return {};
    switch (index.column()) {
    case NameColumn:
        return file.name();
    case FolderColumn:
        return file.folder();
    case KindColumn:
        return file.kind;
    case WordsColumn: {
        const qint64 words = m_words[std::size_t(index.row())];
        // -1 shows as an empty cell; other counts are shown with the locale's digit grouping.
        return words < 0 ? QString() : QLocale().toString(words);
    }
    case StateColumn:
        // A file that was not read shows the reason it was refused.
        return file.isRead() ? u"read"_s : file.refusal;
    default:
        return {};
    }
}

QVariant CorpusFilesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return {};
    static const QStringList captions = {u"Name"_s, u"Folder"_s, u"Kind"_s, u"Words"_s, u"State"_s};
    static const QStringList tips = {
        u"The file's name"_s,
        u"The folder that holds the file"_s,
        u"What the file was read as: a text, or the kind of document"_s,
        u"The words the last List! found in the file (N_i): by the run's word rule, before the "
        "filters, the stop list and the minimum frequency"_s,
        u"\"read\", or why the file could not be read: such a file takes no part in the counts"_s,
    };
    // Only sections within the five captions get a caption or tip.
    if (role == Qt::DisplayRole && section < captions.size())
        return captions[section];
    if (role == Qt::ToolTipRole && section < tips.size())
        return tips[section];
    return {};
}

ReadCorpus CorpusFilesModel::readFiles() const
{
    ReadCorpus read;
    for (const CorpusFile &file : m_files) {
        // Only read files are kept: a file that could not be read takes no part in a list.
        if (file.isRead())
            read.push_back(file);
    }
    return read;
}

qsizetype CorpusFilesModel::readCount() const
{
    return std::count_if(m_files.begin(), m_files.end(),
                         [](const CorpusFile &file) { return file.isRead(); });
}

qsizetype CorpusFilesModel::append(std::vector<CorpusFile> files)
{
    // Each new path is added to the set as it is checked, so a second copy of a path within the
    // same batch is dropped too.
    std::erase_if(files, [this](const CorpusFile &file) {
        if (m_paths.contains(file.path))
            return true;
        m_paths.insert(file.path);
        return false;
    });
    if (files.empty())
        return 0;
    // New rows go at the end, so the existing rows keep their indexes and one insertion is
    // announced.
    const int first = int(m_files.size());
    beginInsertRows({}, first, first + int(files.size()) - 1);
    for (CorpusFile &file : files) {
        m_files.push_back(std::move(file));
        // -1 until a list counts the file.
        m_words.push_back(-1);
    }
    endInsertRows();
    return qsizetype(files.size());
}

void CorpusFilesModel::removeRows(const QList<int> &rows)
{
    // Rows are marked first, so they may come in any order or twice; each row must be below
    // rowCount, since it is used as an index unchecked.
    std::vector<bool> removed(m_files.size(), false);
    for (const int row : rows)
        removed[std::size_t(row)] = true;
    // A reset is used instead of per-row removals, because the removed rows need not be next to
    // each other; the rows kept are packed down in one pass, in their order.
    beginResetModel();
    std::size_t kept = 0;
    for (std::size_t row = 0; row < m_files.size(); ++row) {
        if (removed[row]) {
            m_paths.remove(m_files[row].path);
            continue;
        }
        m_files[kept] = std::move(m_files[row]);
        m_words[kept] = m_words[row];
        ++kept;
    }
    m_files.resize(kept);
    m_words.resize(kept);
    endResetModel();
}

void CorpusFilesModel::clear()
{
    beginResetModel();
    m_files.clear();
    m_words.clear();
    m_paths.clear();
    endResetModel();
}

void CorpusFilesModel::setWordCounts(const ReadCorpus &listed, const std::vector<qint64> &words)
{
    QHash<QString, qint64> byPath;
    // Pairs files with counts only as far as the shorter of the two goes.
    for (std::size_t k = 0; k < listed.size() && k < words.size(); ++k)
        byPath.insert(listed[k].path, words[k]);
    for (std::size_t row = 0; row < m_files.size(); ++row)
        m_words[row] = byPath.value(m_files[row].path, -1);
    // Only the Words column changes, so only it is announced.
    if (!m_files.empty())
        emit dataChanged(index(0, WordsColumn), index(rowCount() - 1, WordsColumn));
}
