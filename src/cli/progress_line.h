#pragma once

#include <QString>

// A line on standard error that tells how far a long piece of work is, shown only when
// standard error is a terminal and only for inputs of some megabytes; it is erased when the
// work ends.
class ProgressLine
{
public:
    ProgressLine();
    ~ProgressLine();
    ProgressLine(const ProgressLine &) = delete;
    ProgressLine &operator=(const ProgressLine &) = delete;

    // "what NN %", for work of a total that is large enough to show.
    void showShare(const QString &what, qint64 done, qint64 total);

    // A step without a share, such as counting, for an input of this many bytes.
    void showStep(const QString &what, qint64 inputBytes);

    void clear();

private:
    void show(const QString &text);

    bool m_terminal;
    qsizetype m_shownLength = 0;
};
