/*
 * Draws one progress line on standard error and erases it with carriage returns, remembering how
 * many characters are on screen so that a shorter line or clear() can blank the rest. Nothing is
 * written unless standard error was a terminal at construction, and the destructor clears any line
 * that is left.
 */
#include "cli/progress_line.h"

#include <cstdio>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {
// 4 MiB; smaller inputs never show a line.
constexpr qint64 ShownFromBytes = 4 << 20;
} // namespace

ProgressLine::ProgressLine()
    : m_terminal(isatty(STDERR_FILENO) == 1)
{
}

ProgressLine::~ProgressLine()
{
    clear();
}

void ProgressLine::show(const QString &what, qint64 inputBytes)
{
    if (!m_terminal || inputBytes < ShownFromBytes)
        return;
    const QByteArray line
        = (u"quenby-cli: "_s + what + u", "_s + QString::number(inputBytes >> 20) + u" MB"_s)
              .toUtf8();
    // Spaces cover what a longer earlier line left.
    const qsizetype pad = std::max<qsizetype>(0, m_shownLength - line.size());
    // A 30-character line followed by a 24-character one gets 6 spaces of padding.
    std::fprintf(stderr, "\r%s%*s", line.constData(), int(pad), "");
    std::fflush(stderr);
    m_shownLength = line.size();
}

void ProgressLine::clear()
{
    if (!m_terminal || m_shownLength == 0)
        return;
    std::fprintf(stderr, "\r%*s\r", int(m_shownLength), "");
    std::fflush(stderr);
    m_shownLength = 0;
}

void ProgressLine::note(const QString &text)
{
    clear();
    std::fputs((u"quenby-cli: "_s + text + u'\n').toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
}
