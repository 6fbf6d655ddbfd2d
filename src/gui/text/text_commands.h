#pragma once

class QLineEdit;
class QPlainTextEdit;
class Services;

// The commands that fill the text area and save it. Errors are thrown as CommandError.

// Asks for a text file and, once it is read, puts its text into the text area and its path
// into the path box. A file that cannot be read leaves both as they were.
void OpenTextFile(Services &services, QPlainTextEdit &memo, QLineEdit &pathBox);

// Inserts the clipboard's text at the caret, over the selection if there is one; nothing
// happens when the clipboard holds no text. A text with a NUL is cut before it, and the user is
// told "invalid characters in text".
void PasteClipboardText(Services &services, QPlainTextEdit &memo);

// Asks for a file name and writes the text area's text to it.
void SaveTextAs(Services &services, const QPlainTextEdit &memo);
