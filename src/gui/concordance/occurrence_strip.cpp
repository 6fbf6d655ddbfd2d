/*
 * Draws where a word's occurrences fall in a text as a strip of thin marks, and lets the user pick
 * one with a click or with Left and Right. DrawOccurrenceStrip paints the frame and the marks,
 * turning each occurrence's start byte into a pixel column with ColumnOf. The widget calls it in
 * paintEvent, then lays an orange band over the current occurrence's column. The widget keeps only
 * a pointer to the caller's occurrences and the text's length, so that vector must stay alive
 * until the next setOccurrences. Clicks and keys only emit occurrencePicked: the orange mark moves
 * only when setCurrent is called.
 */
#include "gui/concordance/occurrence_strip.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {

// The orange of the current occurrence's mark, which stands out from the dark blue marks.
const QColor CurrentMark(0xE0, 0x6C, 0x00);

// The pixel column (from 0) of the strip that a place of the text falls on.
int ColumnOf(qsizetype at, qsizetype textBytes, int columns)
{
    // The place's share of the text, scaled to the columns: with 1000 bytes and 200 columns, a
    // start at byte 499 gives 99.8, cut down to column 99.
    const auto column = qint64(double(at) / double(textBytes) * columns);
    // A start at the text's end would give columns itself, one past the last, so the clamp keeps
    // it on the last column.
    return int(std::clamp<qint64>(column, 0, columns - 1));
}

} // namespace

void DrawOccurrenceStrip(QPainter &painter, const QRectF &rect,
                         const std::vector<Occurrence> &occurrences, qsizetype textBytes,
                         const StripColours &colours)
{
    // Saving and restoring keep the pen and brush set here from staying on the caller's painter.
    painter.save();
    painter.setPen(QPen(colours.frame, 1));
    painter.setBrush(colours.strip);
    // Inset by half a pixel so the 1-pixel frame lies inside rect and does not straddle its edge.
    painter.drawRect(rect.adjusted(0.5, 0.5, -0.5, -0.5));
    const QRectF inside = rect.adjusted(1, 1, -1, -1);
    // At least one column, so the clamp's upper bound, columns - 1, is never below 0 when the
    // strip is under two pixels wide.
    const int columns = std::max(1, int(inside.width()));
    // With no occurrences or an empty text only the bare strip is drawn; the second test also
    // keeps ColumnOf from dividing by zero.
    if (!occurrences.empty() && textBytes > 0) {
        // One line for each column that holds an occurrence: a million occurrences draw as
        // fast as a few.
        std::vector<bool> marked(std::size_t(columns), false);
        for (const Occurrence &occurrence : occurrences)
            marked[std::size_t(ColumnOf(occurrence.start, textBytes, columns))] = true;
        QList<QRectF> marks;
        for (int column = 0; column < columns; ++column) {
            if (marked[std::size_t(column)])
                marks.append(QRectF(inside.left() + column, inside.top(), 1, inside.height()));
        }
        // No pen, so each 1-pixel rectangle is filled by the brush alone and not widened by an
        // outline.
        painter.setPen(Qt::NoPen);
        painter.setBrush(colours.mark);
        painter.drawRects(marks);
    }
    painter.restore();
}

OccurrenceStrip::OccurrenceStrip(QWidget *parent)
    : QWidget(parent)
{
    // The strip must be able to take focus for keyPressEvent to get Left and Right.
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setCursor(Qt::PointingHandCursor);
}

void OccurrenceStrip::setOccurrences(const std::vector<Occurrence> *occurrences,
                                     qsizetype textBytes)
{
    m_occurrences = occurrences;
    m_textBytes = textBytes;
    // The old current index would name another occurrence, or none, in the new set.
    m_current = -1;
    update();
}

void OccurrenceStrip::setCurrent(qsizetype index)
{
    m_current = index;
    update();
}

QSize OccurrenceStrip::sizeHint() const
{
    return {400, 26};
}

QRectF OccurrenceStrip::stripRect() const
{
    // Leaves a two-pixel margin for the dotted focus frame that paintEvent draws at the widget's
    // edge.
    return QRectF(rect()).adjusted(2, 2, -2, -2);
}

qsizetype OccurrenceStrip::nearestTo(int x) const
{
    if (!m_occurrences || m_occurrences->empty())
        return -1;
    // The same inner rectangle the marks are drawn in, so a click maps back to a place the way
    // ColumnOf maps a place to a column.
    const QRectF strip = stripRect().adjusted(1, 1, -1, -1);
    // 0 at the strip's left edge and 1 at its right; clicks beyond either end count as that end.
    const double share = std::clamp((x - strip.left()) / std::max(1.0, strip.width()), 0.0, 1.0);
    const auto at = qsizetype(share * double(m_textBytes));
    const std::vector<Occurrence> &occurrences = *m_occurrences;
    // Needs the occurrences sorted by start; finds the first one starting at or after at.
    const auto after = std::lower_bound(
        occurrences.begin(), occurrences.end(), at,
        [](const Occurrence &occurrence, qsizetype place) { return occurrence.start < place; });
    if (after == occurrences.end())
        return qsizetype(occurrences.size()) - 1;
    // Picks the nearer of the occurrences after and before, and a tie goes to the one before: at
    // 500, with one before at 480 and one after at 530, 30 is not under 20, so the one before
    // wins.
    if (after == occurrences.begin() || after->start - at < at - std::prev(after)->start)
        return after - occurrences.begin();
    return after - occurrences.begin() - 1;
}

void OccurrenceStrip::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const StripColours colours;
    painter.fillRect(rect(), colours.sheet);
    const QRectF strip = stripRect();
    // Static, so the reference passed to DrawOccurrenceStrip stays valid when no occurrences are
    // set.
    static const std::vector<Occurrence> none;
    DrawOccurrenceStrip(painter, strip, m_occurrences ? *m_occurrences : none, m_textBytes,
                        colours);
    // setCurrent takes any index, so it is checked against the size here.
    if (m_occurrences && m_current >= 0 && m_current < qsizetype(m_occurrences->size())) {
        const QRectF inside = strip.adjusted(1, 1, -1, -1);
        const int columns = std::max(1, int(inside.width()));
        const int column
            = ColumnOf((*m_occurrences)[std::size_t(m_current)].start, m_textBytes, columns);
        // Three pixels wide and centred on the column, drawn over the blue marks.
        painter.fillRect(QRectF(inside.left() + column - 1, inside.top(), 3, inside.height()),
                         CurrentMark);
    }
    if (hasFocus()) {
        painter.setPen(QPen(colours.mark, 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }
}

void OccurrenceStrip::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    const qsizetype nearest = nearestTo(event->position().toPoint().x());
    if (nearest >= 0)
        emit occurrencePicked(nearest);
}

void OccurrenceStrip::keyPressEvent(QKeyEvent *event)
{
    if (!m_occurrences || m_occurrences->empty()
        || (event->key() != Qt::Key_Left && event->key() != Qt::Key_Right)) {
        QWidget::keyPressEvent(event);
        return;
    }
    const qsizetype last = qsizetype(m_occurrences->size()) - 1;
    const qsizetype step = event->key() == Qt::Key_Left ? -1 : 1;
    // With no current occurrence, either key picks the first one; otherwise the index moves by one
    // within the list, so Left on the first picks the first again.
    emit occurrencePicked(m_current < 0 ? 0 : std::clamp<qsizetype>(m_current + step, 0, last));
}
