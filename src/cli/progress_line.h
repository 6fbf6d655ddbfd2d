#pragma once

#include <QString>

// A line on standard error that tells what a long piece of work is at, shown only when
// standard error is a terminal and only for inputs of some megabytes; it is erased when the
// work ends.
class ProgressLine
{
public:
    ProgressLine();
    ~ProgressLine();
    ProgressLine(const ProgressLine &) = delete;
    ProgressLine &operator=(const ProgressLine &) = delete;

    // "what, N MB" for a step on an input of this many bytes, when that is large enough.
    void show(const QString &what, qint64 inputBytes);

    void clear();

    // Tells the user something on a line of its own, "quenby-cli: text", the progress line
    // erased first: a warning, or why a result is empty.
    void note(const QString &text);

private:
    bool m_terminal;
    qsizetype m_shownLength = 0;
};
