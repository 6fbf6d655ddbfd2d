#pragma once

#include <QtGlobal>

// Asks for the memory of a large buffer that is about to be written in pages of 2 MB, where the
// system gives them on request: the first touch of each 4 KB page costs a page fault, which for
// a buffer of a hundred megabytes takes longer than filling it with a text. Only advice: the
// memory stays the caller's and nothing changes where the system ignores it.
void PreferLargePages(char *data, qsizetype size);
