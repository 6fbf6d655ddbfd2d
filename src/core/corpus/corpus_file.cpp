#include "core/corpus/corpus_file.h"

#include "core/common/parallel_parts.h"
#include "core/text/run_text.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QMimeDatabase>
#include <QSet>

#include <algorithm>
#include <atomic>
#include <new>

using namespace Qt::StringLiterals;

namespace {

QString CleanAbsolute(const QString &path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

// The kind name of a desktop type: a document Quenby reads, a text, or empty for another kind.
QString KindOfType(const QMimeType &type)
{
    static const QList<std::pair<QString, QString>> documents = {
        {u"application/pdf"_s, u".pdf"_s},
        {u"application/vnd.openxmlformats-officedocument.wordprocessingml.document"_s, u".docx"_s},
        {u"application/vnd.oasis.opendocument.text"_s, u".odt"_s},
        {u"application/vnd.oasis.opendocument.text-flat-xml"_s, u".fodt"_s},
        {u"application/epub+zip"_s, u".epub"_s},
        {u"text/html"_s, u".html"_s},
        {u"application/xhtml+xml"_s, u".html"_s},
    };
    for (const auto &[name, kind] : documents) {
        if (type.inherits(name))
            return kind;
    }
    if (type.inherits(u"text/plain"_s) || type.name() == u"application/x-zerosize"_s)
        return u"text"_s;
    return {};
}

// The kind name of a file by its desktop type, as a file manager decides it: by its name where
// the name tells, otherwise by its content; empty for a file of another kind.
QString KindByType(const QString &path)
{
    static const QMimeDatabase types;
    QMimeType type = types.mimeTypeForFile(path, QMimeDatabase::MatchExtension);
    if (type.isDefault())
        type = types.mimeTypeForFile(path);
    // A folder holds files of a few types: each type's kind is worked out once per thread.
    thread_local QHash<QString, QString> kinds;
    const auto known = kinds.constFind(type.name());
    if (known != kinds.constEnd())
        return *known;
    return *kinds.insert(type.name(), KindOfType(type));
}

// The kind name of a file that was read, by the start its first bytes and name gave it.
QString KindOfStart(DocumentStart start, const QString &path)
{
    switch (start) {
    case DocumentStart::Text:
        return u"text"_s;
    case DocumentStart::Pdf:
        return u".pdf"_s;
    case DocumentStart::Html:
        return u".html"_s;
    case DocumentStart::FlatOdt:
        return u".fodt"_s;
    case DocumentStart::Zip:
        break;
    }
    // A ZIP container names the document it holds inside; the reader process opened it. Its
    // desktop type says the same without opening it here.
    const QString kind = KindByType(path);
    return kind.isEmpty() || kind == u"text"_s ? u"document"_s : kind;
}

// Orders a folder's entries by name: letter case aside first, then exactly, so that the order
// is the same on every machine and in every locale.
bool NameBefore(const QFileInfo &a, const QFileInfo &b)
{
    const int folded = a.fileName().compare(b.fileName(), Qt::CaseInsensitive);
    return folded != 0 ? folded < 0 : a.fileName() < b.fileName();
}

class FolderWalk
{
public:
    FolderWalk(CorpusPaths &paths, QSet<QString> &seen, bool subfolders)
        : m_paths(paths)
        , m_seen(seen)
        , m_subfolders(subfolders)
    {
    }

    void walk(const QString &folder, QSet<QString> &ancestors)
    {
        const QString canonical = QFileInfo(folder).canonicalFilePath();
        ancestors.insert(canonical);
        QFileInfoList entries = QDir(folder).entryInfoList(
            QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::NoSort);
        std::sort(entries.begin(), entries.end(), NameBefore);
        for (const QFileInfo &entry : std::as_const(entries))
            visit(entry, ancestors);
        ancestors.remove(canonical);
    }

private:
    void leaveOut(const QFileInfo &entry, const QString &reason)
    {
        m_paths.leftOut.push_back({CleanAbsolute(entry.filePath()), reason});
    }

    void visit(const QFileInfo &entry, QSet<QString> &ancestors)
    {
        if (entry.fileName().startsWith(u'.')) {
            leaveOut(entry, entry.isDir() ? u"a hidden folder"_s : u"a hidden file"_s);
            return;
        }
        if (entry.isSymLink() && !entry.exists()) {
            leaveOut(entry, u"a link to nothing"_s);
            return;
        }
        if (entry.isDir()) {
            if (!m_subfolders)
                return;
            if (ancestors.contains(entry.canonicalFilePath())) {
                leaveOut(entry, u"a link that loops"_s);
                return;
            }
            walk(CleanAbsolute(entry.filePath()), ancestors);
            return;
        }
        if (!entry.isFile()) {
            leaveOut(entry, u"not a regular file"_s);
            return;
        }
        const QString path = CleanAbsolute(entry.filePath());
        if (KindByType(path).isEmpty()) {
            leaveOut(entry, u"not a text or a document"_s);
            return;
        }
        if (!m_seen.contains(path)) {
            m_seen.insert(path);
            m_paths.files.append(path);
        }
    }

    CorpusPaths &m_paths;
    QSet<QString> &m_seen;
    bool m_subfolders;
};

} // namespace

QString CorpusFile::name() const
{
    return QFileInfo(path).fileName();
}

QString CorpusFile::folder() const
{
    return QDir::toNativeSeparators(QFileInfo(path).path());
}

CorpusPaths CollectCorpusPaths(const QStringList &paths, bool subfolders)
{
    CorpusPaths collected;
    QSet<QString> seen;
    FolderWalk folders(collected, seen, subfolders);
    for (const QString &given : paths) {
        const QString path = CleanAbsolute(given);
        if (QFileInfo(path).isDir()) {
            QSet<QString> ancestors;
            folders.walk(path, ancestors);
        } else if (!seen.contains(path)) {
            // A file named by the user comes in whatever its kind: reading it tells.
            seen.insert(path);
            collected.files.append(path);
        }
    }
    return collected;
}

CorpusFile ReadCorpusFile(const QString &path, const OpenProgress &progress)
{
    CorpusFile file;
    file.path = CleanAbsolute(path);
    try {
        FileText read = ReadFileText(file.path, progress);
        file.kind = KindOfStart(read.start, file.path);
        file.text = RunTextBytes(read.content.text);
        // The encoder leaves room for the longest encoding; a corpus keeps its texts a while.
        file.text.squeeze();
    } catch (const DocumentError &error) {
        file.kind = KindByType(file.path);
        file.refusal = error.reason();
    } catch (const std::bad_alloc &) {
        file.kind = KindByType(file.path);
        file.refusal = u"too large for the memory left"_s;
    }
    return file;
}

std::vector<CorpusFile> ReadCorpusFiles(std::span<const QString> paths,
                                        const OpenProgress &progress)
{
    std::vector<CorpusFile> read(paths.size());
    std::atomic<std::size_t> next = 0;
    std::atomic<bool> cancelled = false;
    RunInParts(ParallelParts(read.size(), 16), [&](std::size_t) {
        for (std::size_t k = next++; k < read.size() && !cancelled; k = next++) {
            try {
                read[k] = ReadCorpusFile(paths[k], progress);
            } catch (const OpenCancelled &) {
                cancelled = true;
            }
        }
    });
    if (cancelled)
        throw OpenCancelled{};
    return read;
}

QString CorpusFilesSummary(qsizetype files, const std::vector<LeftOutFile> &leftOut)
{
    const QLocale locale;
    QString summary = files == 1 ? u"1 file"_s : u"%1 files"_s.arg(locale.toString(files));
    if (leftOut.empty())
        return summary;
    // The reasons, each with how many files it left out, in the order they first came.
    QStringList reasons;
    QList<qsizetype> counts;
    for (const LeftOutFile &file : leftOut) {
        const qsizetype at = reasons.indexOf(file.reason);
        if (at >= 0) {
            ++counts[at];
        } else {
            reasons.append(file.reason);
            counts.append(1);
        }
    }
    QStringList parts;
    for (qsizetype k = 0; k < reasons.size(); ++k)
        parts.append(u"%1 (%2)"_s.arg(reasons[k], locale.toString(counts[k])));
    return u"%1; %2 left out: %3"_s.arg(summary, locale.toString(qsizetype(leftOut.size())),
                                        parts.join(u", "_s));
}
