#include "cli/input_text.h"

#include "cli/progress_line.h"
#include "core/text/text_area_text.h"
#include "core/text/text_file.h"

#include <QFileInfo>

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

InputBytes::InputBytes(const QString &name, ProgressLine &progress)
{
    if (name == u"-"_s) {
        if (!m_file.open(stdin, QIODevice::ReadOnly))
            fail(name, m_file.errorString());
    } else {
        if (QFileInfo(name).isDir())
            fail(name, u"is a folder, not a file"_s);
        m_file.setFileName(name);
        if (!m_file.open(QIODevice::ReadOnly))
            fail(name, m_file.errorString());
        const qint64 size = m_file.size();
        if (size > 0 && !m_file.isSequential()) {
            if (const uchar *mapped = m_file.map(0, size)) {
                m_bytes = QByteArrayView(mapped, size);
                return;
            }
        }
    }
    // A pipe, a terminal or a file that cannot be mapped is read to its end.
    qint64 total = 0;
    for (;;) {
        const QByteArray block = m_file.read(ReadBlockBytes);
        if (block.isEmpty())
            break;
        m_read += block;
        total += block.size();
        progress.show(u"reading "_s + InputDisplayName(name), total);
    }
    if (m_file.error() != QFileDevice::NoError)
        fail(name, m_file.errorString());
    m_bytes = m_read;
}

QString ReadJoinedText(const QStringList &names, ProgressLine &progress)
{
    QString joined;
    for (const QString &name : names)
        AppendFileText(joined,
                       TextAreaText(DecodeTextFile(InputBytes(name, progress).bytes()).text));
    return joined;
}
