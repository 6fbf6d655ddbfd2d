#include "cli/input_text.h"

#include "cli/progress_line.h"
#include "text/text_area_text.h"
#include "text/text_file.h"

#include <QFile>
#include <QFileInfo>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

constexpr qint64 ReadBlockBytes = 4 << 20;

[[noreturn]] void fail(const QString &name, const QString &cause)
{
    throw InputError{InputDisplayName(name), cause};
}

} // namespace

QString InputDisplayName(const QString &name)
{
    return name == u"-"_s ? u"standard input"_s : name;
}

QByteArray ReadInput(const QString &name, ProgressLine &progress)
{
    QFile file;
    if (name == u"-"_s) {
        if (!file.open(stdin, QIODevice::ReadOnly))
            fail(name, file.errorString());
    } else {
        const QFileInfo info(name);
        if (info.isDir())
            fail(name, u"is a folder, not a file"_s);
        file.setFileName(name);
        if (!file.open(QIODevice::ReadOnly))
            fail(name, file.errorString());
    }
    // A file of known size is read into one buffer in blocks, so that a large one can show
    // how far it is; a pipe is read to its end.
    QByteArray bytes;
    const qint64 size = file.isSequential() ? 0 : file.size();
    if (size > 0) {
        bytes.resize(size);
        qint64 done = 0;
        while (done < size) {
            const qint64 got
                = file.read(bytes.data() + done, std::min(ReadBlockBytes, size - done));
            if (got <= 0)
                break;
            done += got;
            progress.showShare(u"reading "_s + InputDisplayName(name), done, size);
        }
        bytes.truncate(done);
    }
    bytes += file.readAll(); // what a growing file gained, or the whole of a pipe
    if (file.error() != QFileDevice::NoError)
        fail(name, file.errorString());
    return bytes;
}

QString ReadJoinedText(const QStringList &names, ProgressLine &progress)
{
    QString joined;
    for (const QString &name : names)
        AppendFileText(joined, TextAreaText(DecodeTextFile(ReadInput(name, progress)).text));
    return joined;
}
