#pragma once

#include "core/corpus/corpus_file.h"

#include <QAbstractTableModel>
#include <QSet>

#include <vector>

// The corpus's files as its file table shows them: name, folder, kind, the words the last list
// found in each (N_i), and whether it was read or why not. A path is listed once.
class CorpusFilesModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { NameColumn, FolderColumn, KindColumn, WordsColumn, StateColumn, ColumnCount };

    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The paths of the listed files.
    const QSet<QString> &paths() const { return m_paths; }
    // The files that were read, in list order: what a list counts.
    ReadCorpus readFiles() const;
    qsizetype readCount() const;

    // Adds the files not listed yet, at the end; gives how many it added.
    qsizetype append(std::vector<CorpusFile> files);
    // Removes the rows (any order).
    void removeRows(const QList<int> &rows);
    void clear();
    // The words a list found in each of the files it counted (listed, in its order); the
    // files it did not count show none.
    void setWordCounts(const ReadCorpus &listed, const std::vector<qint64> &words);

private:
    std::vector<CorpusFile> m_files;
    std::vector<qint64> m_words; // per row; -1: not listed, or not read
    QSet<QString> m_paths;
};
