#pragma once

#include "core/concordance/occurrence_search.h"

#include <QColor>
#include <QWidget>

#include <vector>

class QPainter;

// The colours of the pictures of where words fall, the charts' and the concordance's: a light
// sheet with dark marks, the same under every desktop theme, so that they read alike on screen
// and in a saved picture.
struct StripColours
{
    QColor sheet{0xFF, 0xFF, 0xFF};
    QColor strip{0xEE, 0xF1, 0xF5};
    QColor frame{0x8A, 0x94, 0xA3};
    QColor mark{0x1A, 0x3E, 0x7A};
};

// Draws the occurrences into the rectangle as a strip from the text's start (left) to its end
// (right), one mark for each: a thin line where it starts. Occurrences that fall on one pixel
// (of the painter's device at its pixel ratio) share its line.
void DrawOccurrenceStrip(QPainter &painter, const QRectF &rect,
                         const std::vector<Occurrence> &occurrences, qsizetype textBytes,
                         const StripColours &colours = {});

// The strip above the concordance's lines: where the occurrences fall in the text. A click, or
// Left and Right on the keyboard, goes to an occurrence: the one nearest to the point clicked,
// or the one before or after the current one.
class OccurrenceStrip : public QWidget
{
    Q_OBJECT

public:
    explicit OccurrenceStrip(QWidget *parent = nullptr);

    // The occurrences in text order, in a text of textBytes bytes; they must outlive their use
    // here, until the next call.
    void setOccurrences(const std::vector<Occurrence> *occurrences, qsizetype textBytes);
    // The occurrence shown as current (text order), or -1.
    void setCurrent(qsizetype index);

    // The occurrence nearest to the text position at x (in the widget's coordinates).
    qsizetype nearestTo(int x) const;

signals:
    // An occurrence was picked (its index in text order).
    void occurrencePicked(qsizetype index);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    QSize sizeHint() const override;

private:
    QRectF stripRect() const;

    const std::vector<Occurrence> *m_occurrences = nullptr;
    qsizetype m_textBytes = 0;
    qsizetype m_current = -1;
};
