#pragma once

#include "core/concordance/occurrence_search.h"
#include "core/wordlist/results_grid.h"

#include <QByteArray>
#include <QFont>
#include <QSizeF>
#include <QString>

#include <vector>

class QPainter;

// The three views of the chart window.
enum class ChartView { TopWords, Zipf, Dispersion };

// A strip of the dispersion: where one word falls in the text, or (over a corpus) where the
// word falls in one file.
struct DispersionRow
{
    QString label; // the word, or the file's name
    std::vector<Occurrence> occurrences;
    qsizetype textBytes = 0; // of the text the strip stands for, from its start to its end
};

// What a chart shows: the results of the last run, most frequent first, as the run listed them
// (a sort of the table leaves them so), and for the dispersion the occurrences of its words.
struct ChartContent
{
    std::vector<WordCount> rows;
    int topWords = 20; // the bars of "Top words"
    std::vector<DispersionRow> dispersion;
    // Over a corpus, the word whose dispersion shows a strip for each file; empty for a strip
    // for each word in the one text.
    QString corpusWord;
};

// How tall the view wants to be at this width, in the font: one bar or strip a line, or a
// plot of a pleasant shape.
qreal ChartHeight(ChartView view, const ChartContent &content, qreal width, const QFont &font);

// Draws the view into a sheet of the size, from (0, 0), in the font: on screen, into a PNG or an
// SVG alike. Its colours are fixed (dark on a white sheet) whatever the desktop's theme.
// - Top words: a bar for each of the top rows, labelled with its word and its frequency.
// - Zipf plot: every row's frequency against its rank on logarithmic axes, with the least-squares
//   line and its slope.
// - Dispersion: a strip for each word, one mark where each occurrence starts; over a corpus, a
//   strip for each file, each as long as its file.
void DrawChart(QPainter &painter, const QSizeF &size, ChartView view, const ChartContent &content,
               const QFont &font);

// The chart drawn as DrawChart draws it, written as an SVG picture with the title.
QByteArray ChartSvg(const QSizeF &size, ChartView view, const ChartContent &content,
                    const QFont &font, const QString &title);
