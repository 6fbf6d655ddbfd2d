#pragma once

#include <QString>

// The text as the text area gives it back after holding it: the text area keeps lines, and it
// takes a carriage return, U+2028 (line separator), U+2029 (paragraph separator) and the two
// characters U+FDD0 and U+FDD1 as line ends, which come back as line feeds.
QString TextAreaText(QString text);

// The texts of several files as one text: each in order, a text that does not end with a line
// feed followed by one.
void AppendFileText(QString &joined, const QString &text);
