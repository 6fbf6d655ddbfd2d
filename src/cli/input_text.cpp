#include "cli/input_text.h"

#include "cli/progress_line.h"
#include "core/common/file_io.h"
#include "core/documents/document_kind.h"
#include "core/documents/opened_file.h"
#include "core/documents/reader_process.h"
#include "core/text/text_area_text.h"
#include "core/text/text_file.h"

#include <QFile>

#include <cerrno>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

[[noreturn]] void fail(const QString &name, const QString &cause)
{
    throw InputError{InputDisplayName(name), cause};
}

} // namespace

QString InputDisplayName(const QString &name)
{
    return name == u"-"_s ? u"standard input"_s : name;
}

QString InputFileName(const QString &name)
{
    return name == u"-"_s ? QString() : name;
}

InputBytes::InputBytes(const QString &name, ProgressLine &progress)
{
    QFile file;
    if (name == u"-"_s) {
        if (!file.open(stdin, QIODevice::ReadOnly))
            fail(name, file.errorString());
    } else {
        // A named pipe or a device may never end: only a regular file is read.
        const OpenOutcome opened = OpenRegularFile(file, name);
        if (opened != OpenOutcome::Opened)
            fail(name, OpenFailureReason(opened, errno));
    }
    // The file is read, not mapped: a mapped file that another program shortens meanwhile
    // would end the process with SIGBUS. A file read short is reported, never counted as whole;
    // one that grows meanwhile is read up to its size when opened.
    const qint64 expectedSize = file.isSequential() ? -1 : file.size();
    const QString reading = u"reading "_s + InputDisplayName(name);
    switch (ReadToEnd(file, expectedSize, m_bytes,
                      [&](qint64 read) { progress.show(reading, read); })) {
    case ReadOutcome::Whole:
        break;
    case ReadOutcome::Failed:
        fail(name, file.errorString());
    case ReadOutcome::Shortened:
        fail(name, u"changed while being read"_s);
    }
}

namespace {

// An input decoded as "Open" decodes a file: a document's text, or the text file's text.
QString OpenedText(const QString &name, ProgressLine &progress)
{
    std::optional<QByteArray> document;
    {
        const InputBytes input(name, progress);
        document = DocumentTextBytes(name, input);
        if (!document) {
            RefuseBinary(name, input.bytes());
            return TextAreaText(DecodeTextFile(input.bytes()).text);
        }
    }
    return TextAreaText(QString::fromUtf8(std::exchange(*document, {})));
}

} // namespace

std::optional<QByteArray> DocumentTextBytes(const QString &name, const InputBytes &input)
{
    try {
        if (std::optional<ReaderText> text = ReadDocumentOf(input.bytes(), InputFileName(name)))
            return std::exchange(text->utf8, {});
        return std::nullopt;
    } catch (const DocumentError &error) {
        fail(name, error.reason());
    }
}

void RefuseBinary(const QString &name, QByteArrayView bytes)
{
    if (LooksBinary(bytes))
        fail(name, BinaryFileReason());
}

QString ReadJoinedText(const QStringList &names, ProgressLine &progress)
{
    // One file is exactly the text "Open" puts into the text area: a text cut at a NUL keeps
    // its missing line end.
    if (names.size() == 1)
        return OpenedText(names.front(), progress);
    QString joined;
    for (const QString &name : names)
        AppendFileText(joined, OpenedText(name, progress));
    return joined;
}
