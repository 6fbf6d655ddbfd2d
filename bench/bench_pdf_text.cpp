// Reading documents: the text of a book-length PDF through Poppler (about a thousand A5 pages
// that the benchmark writes from the start of book.txt with Qt's PDF writer), in MiB of text
// extracted per second and pages per second; and the text of the whole book as one web page
// through libxml2's HTML parser, in MiB of HTML read per second.
#include "bench_support.h"

#include "core/documents/html_text.h"
#include "core/documents/readers.h"
#include "documents/pdf_fixtures.h"

#include <QGuiApplication>

namespace {

// About a thousand A5 pages at 11 points.
constexpr qsizetype PdfSourceChars = 1'150'000;

struct BookPdfFile
{
    QByteArray pdf;
    qint64 pages = 0;
};

// The PDF of the start of book.txt, written once: the writing takes longer than the reading.
const BookPdfFile *LoadBookPdf(benchmark::State &state)
{
    static BookPdfFile book;
    if (!book.pdf.isEmpty())
        return &book;
    const BenchText *text = LoadBenchText(state, "book.txt");
    if (!text)
        return nullptr;
    const qsizetype cut = text->text.lastIndexOf(u'\n', PdfSourceChars);
    book.pdf = BookPdf(text->text.first(cut < 0 ? text->text.size() : cut));
    PdfText(book.pdf, [&](qint64, qint64 total) {
        book.pages = total;
        return true;
    });
    return &book;
}

void BM_PdfText(benchmark::State &state)
{
    const BookPdfFile *book = LoadBookPdf(state);
    if (!book)
        return;
    qint64 textBytes = 0;
    StartPeakMemory(state);
    for (auto _ : state) {
        const QString text = PdfText(book->pdf, {});
        textBytes = text.toUtf8().size();
        benchmark::DoNotOptimize(text.constData());
    }
    state.SetBytesProcessed(state.iterations() * textBytes);
    state.counters["pages"] = double(book->pages);
    state.counters["pages_per_second"]
        = benchmark::Counter(double(book->pages), benchmark::Counter::kIsIterationInvariantRate);
    state.counters["pdf_bytes"] = benchmark::Counter(
        double(book->pdf.size()), benchmark::Counter::kDefaults, benchmark::Counter::kIs1024);
    ReportPeakMemory(state);
}

// The whole book as one page: each line of book.txt a paragraph.
void BM_HtmlText(benchmark::State &state)
{
    const BenchText *text = LoadBenchText(state, "book.txt");
    if (!text)
        return;
    QByteArray html = "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Book</title>"
                      "</head><body>\n";
    for (const QStringView line : QStringView(text->text).tokenize(u'\n'))
        html += "<p>" + line.toString().toHtmlEscaped().toUtf8() + "</p>\n";
    html += "</body></html>\n";
    StartPeakMemory(state);
    for (auto _ : state) {
        const QString pageText = HtmlText(html);
        benchmark::DoNotOptimize(pageText.constData());
    }
    state.SetBytesProcessed(state.iterations() * html.size());
    ReportPeakMemory(state);
}

BENCHMARK(BM_PdfText)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_HtmlText)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // Qt's PDF writer lays out the text with fonts, which takes a QGuiApplication.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    return RunBenchmarks(argc, argv);
}
