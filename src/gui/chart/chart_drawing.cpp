/*
 * Draws the three chart views with a QPainter onto a sheet of a given size and says how tall each
 * view wants to be at a width. DrawChart fills the sheet and picks DrawTopWords, DrawZipf or
 * DrawDispersion by view; each draws its title with DrawTitle and lays out its body below the
 * height that returns. ChartHeight repeats those layouts with TitleBottom, BarHeight and
 * StripRowHeight, so a canvas can take its height before it paints. ChartSvg runs DrawChart into
 * an SVG generator that writes to a memory buffer. When a view has nothing to show, it draws a
 * centred message in a box three bar rows tall.
 */
#include "gui/chart/chart_drawing.h"

#include "core/chart/zipf_fit.h"
#include "gui/concordance/occurrence_strip.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPolygonF>
#include <QSvgGenerator>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Dark on white: the contrast of printed text, on screen and in saved pictures.
const QColor Sheet(0xFF, 0xFF, 0xFF);
const QColor Ink(0x1A, 0x1A, 0x1A);
const QColor Grid(0xDD, 0xE1, 0xE7);
const QColor Axis(0x4A, 0x55, 0x68);
const QColor Bar(0x2F, 0x6D, 0xB5);
const QColor Fit(0xB3, 0x26, 0x1E);

// The gap kept between the sheet's edges and anything drawn, and below the last row in
// ChartHeight.
constexpr qreal Margin = 12;

QFont BoldFont(const QFont &font)
{
    QFont bold = font;
    bold.setBold(true);
    return bold;
}

// The title at the top left; gives where what follows it starts.
qreal DrawTitle(QPainter &painter, const QSizeF &size, const QString &title, const QFont &font)
{
    const QFont bold = BoldFont(font);
    const QFontMetricsF metrics(bold);
    painter.setFont(bold);
    painter.setPen(Ink);
    painter.drawText(QRectF(Margin, Margin, size.width() - 2 * Margin, metrics.height()),
                     Qt::AlignLeft | Qt::AlignVCenter,
                     metrics.elidedText(title, Qt::ElideRight, size.width() - 2 * Margin));
    painter.setFont(font);
    // TitleBottom computes this same height without drawing; the two must stay equal or
    // ChartHeight sizes the canvas for a layout that DrawChart does not draw.
    return Margin + metrics.height() + 8;
}

// ChartHeight uses this because it has no painter; it must match what DrawTitle returns.
qreal TitleBottom(const QFont &font)
{
    return Margin + QFontMetricsF(BoldFont(font)).height() + 8;
}

void DrawMessage(QPainter &painter, const QRectF &rect, const QString &text)
{
    painter.setPen(Ink);
    painter.drawText(rect, Qt::AlignCenter | Qt::TextWordWrap, text);
}

QString NoResultsText()
{
    return u"No word list yet: press \"<< List! >>\" on the Word List page."_s;
}

// One text line plus 8: the height of a bar row, and three of them make the box for a message.
qreal BarHeight(const QFont &font)
{
    return QFontMetricsF(font).height() + 8;
}

// A negative topWords is taken as 0, so no bars are drawn; otherwise at most the rows there are,
// e.g. topWords 20 over 7 rows gives 7.
std::size_t ShownBars(const ChartContent &content)
{
    return std::min(content.rows.size(), std::size_t(std::max(content.topWords, 0)));
}

void DrawTopWords(QPainter &painter, const QSizeF &size, const ChartContent &content,
                  const QFont &font)
{
    const std::size_t shown = ShownBars(content);
    const qreal top
        = DrawTitle(painter, size,
                    shown == 0 ? u"Top words"_s : u"The %1 most frequent words"_s.arg(shown), font);
    if (shown == 0) {
        DrawMessage(painter, QRectF(Margin, top, size.width() - 2 * Margin, 3 * BarHeight(font)),
                    NoResultsText());
        return;
    }
    const QFontMetricsF metrics(font);
    qreal labelWidth = 0;
    // Starting at 1 keeps the division for bar lengths from dividing by zero when every frequency
    // is 0.
    qint64 highest = 1;
    for (std::size_t i = 0; i < shown; ++i) {
        labelWidth = std::max(labelWidth, metrics.horizontalAdvance(content.rows[i].word));
        highest = std::max(highest, content.rows[i].frequency);
    }
    // Labels take at most 35% of the sheet's width; longer words are elided when drawn.
    labelWidth = std::min(labelWidth, size.width() * 0.35);
    // The count column is as wide as the largest count plus 8, so every count fits to the right of
    // its bar.
    const qreal countWidth = metrics.horizontalAdvance(QString::number(highest)) + 8;
    const qreal barLeft = Margin + labelWidth + 8;
    // At least 1, so a very narrow sheet still gives positive bar lengths.
    const qreal barRoom = std::max(1.0, size.width() - Margin - countWidth - barLeft);
    const qreal rowHeight = BarHeight(font);

    painter.setPen(QPen(Axis, 1));
    painter.drawLine(QPointF(barLeft - 0.5, top), QPointF(barLeft - 0.5, top + shown * rowHeight));
    for (std::size_t i = 0; i < shown; ++i) {
        const WordCount &row = content.rows[i];
        const qreal y = top + qreal(i) * rowHeight;
        painter.setPen(Ink);
        painter.drawText(QRectF(Margin, y, labelWidth, rowHeight),
                         Qt::AlignRight | Qt::AlignVCenter,
                         metrics.elidedText(row.word, Qt::ElideRight, labelWidth));
        // Bars scale against the highest count: with barRoom 400 and highest 200, a frequency of
        // 50 gives 100. The floor of 1 keeps even the smallest count visible.
        const qreal length = std::max(1.0, barRoom * qreal(row.frequency) / qreal(highest));
        painter.fillRect(QRectF(barLeft, y + 3, length, rowHeight - 6), Bar);
        painter.drawText(QRectF(barLeft + length + 6, y, countWidth, rowHeight),
                         Qt::AlignLeft | Qt::AlignVCenter, QString::number(row.frequency));
    }
}

// The powers of ten that a logarithmic axis up to `highest` marks: 1 up to the first power at or
// above it, at least 10.
int Decades(qint64 highest)
{
    int decades = 1;
    // The cap of 18 stops power at 10^18, the last power of ten a qint64 holds. With highest 250:
    // 10 and 100 are below it, so decades ends at 3 and the axis runs to 1000; with highest 100 it
    // ends at 2.
    for (qint64 power = 10; power < highest && decades < 18; power *= 10)
        ++decades;
    return decades;
}

QString PowerOfTen(int exponent)
{
    // Rounding the double power gives an exact integer label, with no fractional digits.
    return QString::number(qint64(std::llround(std::pow(10.0, exponent))));
}

void DrawZipf(QPainter &painter, const QSizeF &size, const ChartContent &content, const QFont &font)
{
    const qreal top = DrawTitle(painter, size, u"Zipf plot: frequency against rank"_s, font);
    const std::vector<WordCount> &rows = content.rows;
    if (rows.empty()) {
        DrawMessage(painter, QRectF(Margin, top, size.width() - 2 * Margin, 3 * BarHeight(font)),
                    NoResultsText());
        return;
    }
    std::vector<qint64> frequencies;
    frequencies.reserve(rows.size());
    qint64 highest = 1;
    for (const WordCount &row : rows) {
        // Frequencies below 1 are raised to 1 so that their log10 is 0 and never undefined.
        frequencies.push_back(std::max<qint64>(row.frequency, 1));
        highest = std::max(highest, row.frequency);
    }
    // The rank axis spans as many decades as the row count needs, e.g. 5,000 rows give 4 decades,
    // to 10,000.
    const int xDecades = Decades(qint64(rows.size()));
    const int yDecades = Decades(highest);

    const QFontMetricsF metrics(font);
    const qreal labelWidth = metrics.horizontalAdvance(PowerOfTen(yDecades));
    // Room left of the plot for the rotated "frequency" caption (one line), a gap, the widest
    // frequency label and another gap.
    const qreal left = Margin + metrics.height() + 6 + labelWidth + 6;
    // Room below the plot for the rank labels and the "rank" caption, two lines plus 8.
    const qreal bottom = size.height() - Margin - 2 * metrics.height() - 8;
    // Half the widest rank label is kept free on the right, because the last label is centred on
    // the plot's right edge.
    const qreal right = size.width() - Margin - metrics.horizontalAdvance(PowerOfTen(xDecades)) / 2;
    // The plot starts half a line below the title so that the top frequency label, centred on its
    // grid line, is not cut. Both sides are at least 1.
    const QRectF plot(left, top + metrics.height() / 2, std::max(1.0, right - left),
                      std::max(1.0, bottom - top - metrics.height() / 2));
    // Maps log10 rank and log10 frequency to the plot. With xDecades 3 and a plot 600 wide, rank
    // 100 (log 2) lands 400 from the plot's left.
    const auto at = [&](double logRank, double logFrequency) {
        return QPointF(plot.left() + logRank / xDecades * plot.width(),
                       plot.bottom() - logFrequency / yDecades * plot.height());
    };

    // The grid and the axes, a line at each power of ten.
    painter.setPen(QPen(Grid, 1));
    // Grid lines start at decade 1, since decade 0 is the axis itself.
    for (int d = 1; d <= xDecades; ++d)
        painter.drawLine(at(d, 0), at(d, yDecades));
    for (int d = 1; d <= yDecades; ++d)
        painter.drawLine(at(0, d), at(xDecades, d));
    painter.setPen(QPen(Axis, 1));
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    painter.drawLine(plot.bottomLeft(), plot.topLeft());
    painter.setPen(Ink);
    for (int d = 0; d <= xDecades; ++d) {
        const QPointF tick = at(d, 0);
        painter.drawText(QRectF(tick.x() - 40, tick.y() + 4, 80, metrics.height()),
                         Qt::AlignHCenter | Qt::AlignTop, PowerOfTen(d));
    }
    for (int d = 0; d <= yDecades; ++d) {
        const QPointF tick = at(0, d);
        painter.drawText(QRectF(tick.x() - 6 - labelWidth, tick.y() - metrics.height() / 2,
                                labelWidth, metrics.height()),
                         Qt::AlignRight | Qt::AlignVCenter, PowerOfTen(d));
    }
    painter.drawText(QRectF(plot.left(), size.height() - Margin - metrics.height(), plot.width(),
                            metrics.height()),
                     Qt::AlignCenter, u"rank"_s);
    // The caption is drawn rotated a quarter turn about a point at the left margin, level with the
    // plot's centre, so it reads from bottom to top. Save and restore keep the rotation off
    // everything drawn after.
    painter.save();
    painter.translate(Margin, plot.center().y());
    painter.rotate(-90);
    painter.drawText(QRectF(-plot.height() / 2, 0, plot.height(), metrics.height()),
                     Qt::AlignCenter, u"frequency"_s);
    painter.restore();

    // The rows, as a line through their points: points that fall on one pixel are drawn once,
    // so that 100,000 rows draw as fast as the few hundred pixels they cover.
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1;
    QPolygonF points;
    QPoint lastPixel(-1, -1);
    for (std::size_t i = 0; i < frequencies.size(); ++i) {
        const QPointF point = at(std::log10(double(i + 1)), std::log10(double(frequencies[i])));
        const QPoint pixel = (point * ratio).toPoint();
        // The last point is always kept, so the line reaches the last rank even when its pixel
        // repeats.
        if (pixel == lastPixel && i + 1 < frequencies.size())
            continue;
        lastPixel = pixel;
        points.append(point);
    }
    painter.save();
    // The clip is 3 wider than the plot on each side, so round caps and dots on the edges show
    // whole, while the fitted line cannot run outside.
    painter.setClipRect(plot.adjusted(-3, -3, 3, 3));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Bar, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(points);
    // Dots are drawn only when at most 200 points remain after the grouping.
    if (points.size() <= 200) {
        painter.setBrush(Bar);
        for (const QPointF &point : points)
            painter.drawEllipse(point, 2.5, 2.5);
    }
    // The fitted line is drawn in the same log10 coordinates as the points, from log rank 0 to the
    // log of the last rank.
    const ZipfLine line = FitZipfLine(frequencies);
    if (line.valid) {
        const double lastRank = std::log10(double(frequencies.size()));
        painter.setPen(QPen(Fit, 1.5, Qt::DashLine));
        painter.drawLine(at(0, line.intercept),
                         at(lastRank, line.intercept + line.slope * lastRank));
    }
    painter.restore();

    const QString slope
        = line.valid ? u"slope %1"_s.arg(line.slope, 0, 'f', 2) : u"one row: no slope"_s;
    const QFont bold = BoldFont(font);
    const QFontMetricsF boldMetrics(bold);
    // A box at the plot's top right, its right edge 6 inside the plot, with 5 of padding beside
    // the text. It is filled with the sheet colour so that the grid and lines under it do not show
    // through.
    const QRectF slopeBox(plot.right() - boldMetrics.horizontalAdvance(slope) - 16, plot.top() + 6,
                          boldMetrics.horizontalAdvance(slope) + 10, boldMetrics.height() + 4);
    painter.fillRect(slopeBox, Sheet);
    painter.setFont(bold);
    painter.setPen(Fit);
    painter.drawText(slopeBox, Qt::AlignCenter, slope);
    painter.setFont(font);
}

qreal StripRowHeight(const QFont &font)
{
    // One text line plus 10, but never less than 24, so the strips keep a usable height in small
    // fonts.
    return std::max<qreal>(QFontMetricsF(font).height() + 10, 24);
}

void DrawDispersion(QPainter &painter, const QSizeF &size, const ChartContent &content,
                    const QFont &font)
{
    // Corpus mode follows only from corpusWord being non-empty; it changes the title and the
    // captions under the strips.
    const bool corpus = !content.corpusWord.isEmpty();
    const QString title = corpus ? u"Where \"%1\" falls in each file"_s.arg(content.corpusWord)
                                 : u"Where the words fall in the text"_s;
    const qreal top = DrawTitle(painter, size, title, font);
    if (content.dispersion.empty()) {
        DrawMessage(painter, QRectF(Margin, top, size.width() - 2 * Margin, 3 * BarHeight(font)),
                    content.rows.empty() ? NoResultsText() : u"No words to show."_s);
        return;
    }
    const QFontMetricsF metrics(font);
    std::vector<QString> labels;
    qreal labelWidth = 0;
    for (const DispersionRow &row : content.dispersion) {
        // Each label carries its occurrence count, as "word (12)".
        labels.push_back(u"%1 (%2)"_s.arg(row.label, QString::number(row.occurrences.size())));
        labelWidth = std::max(labelWidth, metrics.horizontalAdvance(labels.back()));
    }
    labelWidth = std::min(labelWidth, size.width() * 0.35);
    const qreal stripLeft = Margin + labelWidth + 8;
    const qreal stripWidth = std::max(1.0, size.width() - Margin - stripLeft);
    const qreal rowHeight = StripRowHeight(font);
    for (std::size_t i = 0; i < content.dispersion.size(); ++i) {
        const qreal y = top + qreal(i) * rowHeight;
        painter.setPen(Ink);
        painter.drawText(QRectF(Margin, y, labelWidth, rowHeight),
                         Qt::AlignRight | Qt::AlignVCenter,
                         metrics.elidedText(labels[i], Qt::ElideRight, labelWidth));
        // Each strip is inset 3 at top and bottom. It is given the byte length of the text it
        // stands for, so the marks are placed along that length.
        DrawOccurrenceStrip(painter, QRectF(stripLeft, y + 3, stripWidth, rowHeight - 6),
                            content.dispersion[i].occurrences, content.dispersion[i].textBytes);
    }
    // The captions sit 2 below the last strip, in one line that ChartHeight counts as the font
    // height plus 4.
    const qreal below = top + qreal(content.dispersion.size()) * rowHeight + 2;
    painter.setPen(Ink);
    painter.drawText(QRectF(stripLeft, below, stripWidth, metrics.height()),
                     Qt::AlignLeft | Qt::AlignTop,
                     corpus ? u"start of each file"_s : u"start of the text"_s);
    // The same rectangle as the caption before, aligned right, so the two captions mark the
    // strips' two ends.
    painter.drawText(QRectF(stripLeft, below, stripWidth, metrics.height()),
                     Qt::AlignRight | Qt::AlignTop,
                     corpus ? u"end of each file"_s : u"end of the text"_s);
}

} // namespace

qreal ChartHeight(ChartView view, const ChartContent &content, qreal width, const QFont &font)
{
    const qreal top = TitleBottom(font);
    // The height of a message view: title, the three-bar message box and the bottom margin, as the
    // Draw functions lay it out.
    const qreal message = top + 3 * BarHeight(font) + Margin;
    switch (view) {
    case ChartView::TopWords: {
        const std::size_t shown = ShownBars(content);
        return shown == 0 ? message : top + qreal(shown) * BarHeight(font) + Margin;
    }
    case ChartView::Zipf:
        // The Zipf plot does not depend on its rows: 0.62 of the width, but at least 320, e.g.
        // 471.2 at width 760.
        return std::max<qreal>(320, width * 0.62);
    case ChartView::Dispersion:
        if (content.dispersion.empty())
            return message;
        // The strips, the caption line below them (font height plus 4) and the margin.
        return top + qreal(content.dispersion.size()) * StripRowHeight(font)
            + QFontMetricsF(font).height() + 4 + Margin;
    }
    // Reached only for a value outside the three views.
    return message;
}

void DrawChart(QPainter &painter, const QSizeF &size, ChartView view, const ChartContent &content,
               const QFont &font)
{
    // Save and restore leave the caller's painter as it was.
    painter.save();
    // The whole sheet is filled first, so the picture is opaque whatever lies under it.
    painter.fillRect(QRectF(QPointF(0, 0), size), Sheet);
    painter.setFont(font);
    switch (view) {
    case ChartView::TopWords:
        DrawTopWords(painter, size, content, font);
        break;
    case ChartView::Zipf:
        DrawZipf(painter, size, content, font);
        break;
    case ChartView::Dispersion:
        DrawDispersion(painter, size, content, font);
        break;
    }
    painter.restore();
}

QByteArray ChartSvg(const QSizeF &size, ChartView view, const ChartContent &content,
                    const QFont &font, const QString &title)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    // Size and view box match, so one SVG unit is one unit of the drawing.
    generator.setSize(size.toSize());
    generator.setViewBox(QRectF(QPointF(0, 0), size));
    generator.setTitle(title);
    {
        // The painter ends when this scope closes, which makes the generator finish writing; the
        // buffer is read only after that.
        QPainter painter(&generator);
        DrawChart(painter, size, view, content, font);
    }
    return buffer.data();
}
