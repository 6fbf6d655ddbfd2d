#pragma once

#include "core/documents/opened_file.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <span>
#include <vector>

// A file of a corpus: where it is, what kind of file it is, and its text once read.
struct CorpusFile
{
    QString path;    // absolute and cleaned: a file is in a corpus once
    QString kind;    // CorpusKindName(): "text", ".docx", ".odt", ".fodt", ".epub", ".pdf", ".html"
    QString refusal; // why the file could not be read ("the PDF is protected by a password");
                     // empty for a file that was read
    // The text as "Open" puts it into the text area, in the bytes a run counts (RunTextBytes).
    QByteArray text;

    bool isRead() const { return refusal.isEmpty(); }
    // The file's name and its folder, as the corpus's tables show them.
    QString name() const;
    QString folder() const;
};

// A file that a folder holds and the corpus leaves out, and why ("hidden", "not a text or a
// document", "a link that loops").
struct LeftOutFile
{
    QString path;
    QString reason;
};

// The files that paths bring into a corpus, in order: a file as given; a folder's files whose
// kind is text or a document Quenby reads, in name order, depth first (into its subfolders only
// when subfolders is set). Hidden files and folders, links that loop and files of other kinds
// are left out and told in leftOut. Every path is absolute and cleaned, and a path that comes
// twice is kept once, where it first came.
struct CorpusPaths
{
    QStringList files;
    std::vector<LeftOutFile> leftOut;
};
CorpusPaths CollectCorpusPaths(const QStringList &paths, bool subfolders);

// Reads a file as "Open" reads it (ReadOpenedFile: the kinds, the decoding, the document reader
// and its limits). A file that cannot be read gives its reason in refusal and no text. Throws
// OpenCancelled when progress asks to stop.
CorpusFile ReadCorpusFile(const QString &path, const OpenProgress &progress = {});

// Reads the files as ReadCorpusFile does, several at once (a folder of many small files waits
// mostly on opening them), and gives them in the order of their paths. Throws OpenCancelled when
// progress asks to stop.
std::vector<CorpusFile> ReadCorpusFiles(std::span<const QString> paths,
                                        const OpenProgress &progress = {});

// The line under the corpus's file table and quenby-cli's summary: "312 files; 4 left out: …".
QString CorpusFilesSummary(qsizetype files, const std::vector<LeftOutFile> &leftOut);

// The files of a corpus that were read, in the order the corpus lists them: what its word list,
// its concordance and its chart count. Copies share the texts (QByteArray is shared).
using ReadCorpus = std::vector<CorpusFile>;
