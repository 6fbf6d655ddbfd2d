#include "gui/text/text_commands.h"

#include "core/common/file_io.h"
#include "core/documents/opened_file.h"
#include "core/text/replace_found_words.h"
#include "core/text/replace_in_line.h"
#include "core/text/run_text.h"
#include "core/text/text_area_text.h"
#include "gui/kit/file_dialogs.h"
#include "gui/kit/run_progress.h"
#include "gui/kit/services.h"
#include "gui/kit/worker_run.h"
#include "gui/text/text_area.h"
#include "gui/text/text_area_widget.h"

#include <QLineEdit>
#include <QPlainTextEdit>

#include <algorithm>
#include <functional>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// The bar of a run that puts a new text into the area, in steps. For an open: reading the file
// up to ReadSteps; what a document's reader reports (its parts or pages) up to ExtractSteps;
// filling the text area the rest. A text file's decoding reports nothing, and its filling starts
// where reading ended.
constexpr qint64 OpenSteps = 1000;
constexpr qint64 ReadSteps = 250;
constexpr qint64 ExtractSteps = 750;

// The steps of the bar that done of total stands for.
qint64 BarShare(qint64 steps, qint64 done, qint64 total)
{
    return total > 0 ? steps * std::clamp<qint64>(done, 0, total) / total : 0;
}

// The share of the bar a report of ReadOpenedFile stands for. Its reports come in phases:
// first the bytes read, then, for a document, the parts extracted; a new total or a count that
// starts again begins the next phase.
class ReadBar
{
public:
    // The bar's position for a report.
    qint64 position(qint64 done, qint64 total)
    {
        if (total != m_total || done < m_done)
            ++m_phase;
        m_total = total;
        m_done = done;
        const qint64 from = m_phase <= 1 ? 0 : ReadSteps;
        const qint64 to = m_phase <= 1 ? ReadSteps : ExtractSteps;
        m_reached = std::max(m_reached, from + BarShare(to - from, done, total));
        return m_reached;
    }

private:
    int m_phase = 0;
    qint64 m_total = -1;
    qint64 m_done = 0;
    qint64 m_reached = 0;
};

// Keeps the text area read-only for the lifetime of the scope.
class ReadOnlyScope
{
public:
    explicit ReadOnlyScope(QPlainTextEdit &memo)
        : m_memo(memo)
        , m_wasReadOnly(memo.isReadOnly())
    {
        m_memo.setReadOnly(true);
    }
    ~ReadOnlyScope() { m_memo.setReadOnly(m_wasReadOnly); }
    Q_DISABLE_COPY_MOVE(ReadOnlyScope)

private:
    QPlainTextEdit &m_memo;
    bool m_wasReadOnly;
};

// Makes a new text for the area on a worker thread (make gives its bytes and may report the
// bar's position) and fills the area with it, as one long run of progress, the held controls
// disabled and the area read-only; the bar goes on from where make left it, or from fillFrom,
// to its end. Gives the bytes filled in, or nothing when the run was stopped: the area then
// stays as it was.
std::optional<QByteArray>
FillFromWorker(TextAreaWidget &memo, RunProgress &progress, const QList<QObject *> &held,
               qint64 fillFrom, const std::function<QByteArray(const WorkerReport &)> &make)
{
    const RunProgressScope scope(progress, OpenSteps, held);
    const ReadOnlyScope readOnly(memo);
    QByteArray bytes;
    qint64 reached = 0; // written by the worker alone until it has ended
    try {
        const bool made = RunOnWorker(progress, [&](const WorkerReport &report) {
            bytes = make([&](qint64 position) {
                reached = std::max(reached, position);
                return report(position);
            });
        });
        if (!made)
            return std::nullopt;
    } catch (const OpenCancelled &) {
        return std::nullopt;
    }
    const qint64 from = std::max(fillFrom, reached);
    const bool filled = FillTextArea(memo, bytes, [&](qint64 done, qint64 total) {
        return progress.advance(from + BarShare(OpenSteps - from, done, total));
    });
    if (!filled)
        return std::nullopt;
    return bytes;
}

// What an open put into the text area.
struct OpenedText
{
    bool empty = false;
    bool cutAtNul = false;
};

// Reads the file and fills the text area with its text, the run's progress up, and keeps the
// text's bytes with the area. Nothing when the run was stopped.
std::optional<OpenedText> ReadIntoTextArea(TextAreaWidget &memo, RunProgress &progress,
                                           const QString &path, const QList<QObject *> &held)
{
    bool cutAtNul = false;
    ReadBar bar; // used by the worker alone until it has ended
    std::optional<QByteArray> bytes
        = FillFromWorker(memo, progress, held, ReadSteps, [&](const WorkerReport &report) {
              TextFileContent content = ReadOpenedFile(path, [&](qint64 done, qint64 total) {
                  return report(bar.position(done, total));
              });
              cutAtNul = content.cutAtNul;
              // The text as the area will give it back, in its bytes. The area is filled from
              // them, so the decoded text, twice their size, goes now.
              return RunTextBytes(TextAreaText(std::move(content.text)));
          });
    if (!bytes)
        return std::nullopt;
    const OpenedText opened{bytes->isEmpty(), cutAtNul};
    memo.keepRunBytes(std::move(*bytes));
    return opened;
}

} // namespace

bool OpenTextFile(Services &services, TextAreaWidget &memo, QLineEdit &pathBox,
                  RunProgress &progress, const QString &path, const QList<QObject *> &held)
{
    const std::optional<OpenedText> opened = ReadIntoTextArea(memo, progress, path, held);
    if (!opened)
        return false;
    pathBox.setText(path);
    pathBox.show();
    if (opened->empty || opened->cutAtNul)
        ShowInvalidCharacters(services);
    return true;
}

void PasteClipboardText(Services &services, QPlainTextEdit &memo)
{
    std::optional<QString> text = services.clipboardText();
    if (!text)
        return;
    // The text area cannot hold a NUL: the text ends before it, as an opened file does.
    const bool cut = CutAtNul(*text);
    PrepareWrapForInsert(memo, *text);
    memo.insertPlainText(*text);
    if (cut)
        ShowInvalidCharacters(services);
}

void ShowInvalidCharacters(Services &services)
{
    services.showPlainMessage(u"invalid characters in text"_s);
}

bool ReplaceInTextArea(TextAreaWidget &memo, RunProgress &progress, const QString &word,
                       const QString &replacement, const WordListRun &run,
                       const QList<QObject *> &held)
{
    const QByteArray bytes = memo.runBytes();
    const bool foundWords = ReplacesFoundWords(run);
    const bool utf8 = QByteArrayView(bytes).isValidUtf8();
    std::optional<QByteArray> rebuilt
        = FillFromWorker(memo, progress, held, 0, [&](const WorkerReport &report) {
              if (foundWords) {
                  // The search takes the first half of the bar, filling the area the rest.
                  return ReplaceFoundWords(bytes, run, word, replacement,
                                           [&](qint64 done, qint64 total) {
                                               return !report(BarShare(OpenSteps / 2, done, total));
                                           })
                      .value_or(QByteArray());
              }
              // A lone surrogate has no UTF-8 form: such a text is replaced as a text.
              return utf8 ? ReplaceWholeWordsUtf8(bytes, word.toUtf8(), replacement.toUtf8())
                          : RunTextBytes(ReplaceWholeWords(RunTextWord(bytes), word, replacement));
          });
    if (!rebuilt)
        return false;
    // The rebuilt bytes are the area's text as the area gives it back, unless the replacement
    // brought a character that the area turns into a line end, or one UTF-8 cannot carry.
    const QByteArray replacementBytes
        = foundWords ? RunTextBytes(replacement) : replacement.toUtf8();
    if ((utf8 || foundWords) && RunTextBytes(TextAreaText(replacement)) == replacementBytes)
        memo.keepRunBytes(std::move(*rebuilt));
    return true;
}

void SaveTextAs(Services &services, TextAreaWidget &memo)
{
    SaveToChosenFile(services, TextFileKind, [&](const QString &path) {
        // The area's bytes are its text in UTF-8 when they are valid UTF-8; a text with a lone
        // surrogate is written as the text file encoder writes it.
        const QByteArray bytes = memo.runBytes();
        SaveFile(path,
                 QByteArrayView(bytes).isValidUtf8() ? EncodeUtf8TextFile(bytes)
                                                     : EncodeTextFile(RunTextWord(bytes)));
    });
}
