#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <functional>

class QPlainTextEdit;

// The text of the text area, its lines joined by line feeds. Unlike toPlainText() it keeps
// every character as typed: a no-break space stays a no-break space.
QString TextAreaContent(const QPlainTextEdit &memo);

// Replaces the text of the text area (caret at the start, no undo history, modified as after
// QTextDocument::setPlainText, lines broken anywhere when a run of characters is far too long
// for a word) without holding up the window: a fresh document takes the area's place and the
// text goes into it in slices, each followed by sliceDone(filled, total), which handles the
// window's events and returns true to stop. The area shows the text as it comes. Stopped (or on an
// exception), the area gets its previous document back, with its caret, scroll position, undo
// history and modification state, and this returns false. The text comes as its bytes
// (RunTextBytes), and only the slice that goes in is held as a text meanwhile. Slices hold whole
// lines and are sized to take a few milliseconds (a line longer than that goes in alone);
// sliceLength, when given, sets their size in bytes instead.
bool FillTextArea(QPlainTextEdit &memo, QByteArrayView bytes,
                  const std::function<bool(qint64 filled, qint64 total)> &sliceDone,
                  qsizetype sliceLength = 0);

// Before text is inserted: a text with a run of characters far too long for a word makes the
// area break lines anywhere, so that showing it takes linear time (FillTextArea decides the same
// for a whole new text).
void PrepareWrapForInsert(QPlainTextEdit &memo, QStringView inserted);

// The text area cannot hold a NUL: a text for it ends before the first one. Returns whether the
// text was cut.
bool CutAtNul(QString &text);
