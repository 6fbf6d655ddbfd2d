#pragma once

#include <QList>

class QLineEdit;
class QObject;
class QPlainTextEdit;
class TextAreaWidget;
class WordListRun;
class QString;
class RunProgress;
class Services;

// The commands that fill the text area and save it. Errors are thrown as CommandError.

// Opens a file into the text area as a long run of progress, without holding up the window:
// the file is read and decoded (ReadOpenedFile: a text file, or the text of a document) on a
// worker thread, then its text fills the area in slices (FillTextArea); the bar moves all
// along and events are handled between steps. Meanwhile the area is read-only and the held
// controls are disabled (the commands that must not meet a half-filled area). Once the text is
// in, the path box shows the path and a text cut at a NUL, or an empty one, is reported as
// "invalid characters in text". A file that cannot be read throws, and a run stopped by its
// stop condition returns false; either way the area, its undo history and the path box stay
// as they were. The area keeps the run bytes of the text it was filled with (keepRunBytes).
bool OpenTextFile(Services &services, TextAreaWidget &memo, QLineEdit &pathBox,
                  RunProgress &progress, const QString &path, const QList<QObject *> &held = {});

// Inserts the clipboard's text at the caret, over the selection if there is one; nothing
// happens when the clipboard holds no text. A text with a NUL is cut before it, and the user is
// told "invalid characters in text".
void PasteClipboardText(Services &services, QPlainTextEdit &memo);

// Tells the user that a text was cut at a NUL or is empty: "invalid characters in text".
void ShowInvalidCharacters(Services &services);

// Replaces word throughout the text area as a long run of progress, as OpenTextFile does: its
// whole-word occurrences (ReplaceWholeWords), or where the run finds Unicode words the
// occurrences its concordance finds (ReplaceFoundWords). The area's bytes are rebuilt on a
// worker thread, then fill the area in slices; the held controls are disabled meanwhile. The
// rebuilt bytes stay with the area for the commands that follow. A run stopped by its stop
// condition returns false and leaves the area, its undo history included, as it was.
bool ReplaceInTextArea(TextAreaWidget &memo, RunProgress &progress, const QString &word,
                       const QString &replacement, const WordListRun &run,
                       const QList<QObject *> &held = {});

// Asks for a file name and writes the text area's text to it.
void SaveTextAs(Services &services, TextAreaWidget &memo);
