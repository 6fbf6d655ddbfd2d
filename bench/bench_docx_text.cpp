// Reading a book-sized .docx: the text of the book repeated to about 20 MB, one paragraph a
// line, in the markup a word processor writes around each paragraph and run. Reports the
// extracted text's UTF-8 bytes per second (bytes_per_second) and the file's (file_rate), and
// the peak memory of an open.
#include "bench_support.h"

#include "core/documents/opened_file.h"
#include "core/documents/readers.h"
#include "documents/document_packages.h"

#include <QStringList>

namespace {

constexpr qint64 targetTextBytes = 20'000'000;

struct BenchDocx
{
    QByteArray file;
    qint64 textBytes = 0; // the UTF-8 size of the text it holds
};

// The .docx made from the book once; nullptr (benchmark skipped) without the book.
const BenchDocx *LoadBenchDocx(benchmark::State &state)
{
    static BenchDocx docx;
    if (!docx.file.isEmpty())
        return &docx;
    const BenchText *book = LoadBenchText(state, "book.txt");
    if (!book)
        return nullptr;

    QStringList lines = book->text.split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    QByteArray body;
    while (docx.textBytes < targetTextBytes) {
        for (const QString &line : lines) {
            body += "<w:p w:rsidR=\"00C41A2B\" w:rsidRDefault=\"00C41A2B\"><w:pPr>"
                    "<w:spacing w:after=\"0\" w:line=\"240\" w:lineRule=\"auto\"/></w:pPr>";
            if (!line.isEmpty())
                body += "<w:r><w:rPr><w:lang w:val=\"en-GB\"/></w:rPr><w:t xml:space=\"preserve\">"
                    + line.toHtmlEscaped().toUtf8() + "</w:t></w:r>";
            body += "</w:p>";
            docx.textBytes += line.toUtf8().size() + 1;
        }
    }
    docx.file = Docx(body);
    return &docx;
}

void Finish(benchmark::State &state, const BenchDocx &docx)
{
    state.SetBytesProcessed(state.iterations() * docx.textBytes);
    state.counters["file_rate"]
        = benchmark::Counter(double(docx.file.size()) * state.iterations(),
                             benchmark::Counter::kIsRate, benchmark::Counter::kIs1024);
    state.counters["file_bytes"] = double(docx.file.size());
    ReportPeakMemory(state);
}

// The reader alone: the container, the XML and the lines.
void BM_DocxText(benchmark::State &state)
{
    const BenchDocx *docx = LoadBenchDocx(state);
    if (!docx)
        return;
    StartPeakMemory(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(DocxText(docx->file, {}).size());
    Finish(state, *docx);
}

// What "Open" does with the file's bytes: the kind, the reader and the finished text.
void BM_OpenDocx(benchmark::State &state)
{
    const BenchDocx *docx = LoadBenchDocx(state);
    if (!docx)
        return;
    StartPeakMemory(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(DecodeOpenedBytes(docx->file).text.size());
    Finish(state, *docx);
}

BENCHMARK(BM_DocxText)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenDocx)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return RunBenchmarks(argc, argv);
}
