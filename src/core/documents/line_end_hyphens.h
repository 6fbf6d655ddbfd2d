#pragma once

#include <QString>

// Where the PDF reader took a hyphen out at the end of a line and ran the line on into the next:
// its text holds this character there and nowhere else (pdf_module.h). U+FFFF is a noncharacter,
// which no document has in its text.
inline constexpr char16_t JoinedHyphenMark = 0xFFFF;

// Settles every JoinedHyphenMark of a document's text (after NormalizeDocumentCharacters) by the
// document's own evidence. The split word's two pieces are the runs of word characters (neither
// white space nor a separator of the word list) on either side of the mark; their joined form
// ("usercontributed") and their hyphenated form ("user-contributed") are looked up, ignoring
// case, among the text's words that hold no mark. The form found more often wins: the mark goes,
// or becomes a hyphen-minus. Where neither is found, or both as often, a word split between two
// letters is joined (a typesetter's hyphenation), and one split beside a digit or another
// character keeps its hyphen ("10-20", "ISO-8859"). A mark without a word character on each side,
// or with a hyphen beside it (a dash at the end of a line), is dropped, and the lines stay run
// on. Text without a mark comes back unchanged.
QString ResolveLineEndHyphens(QString text);
