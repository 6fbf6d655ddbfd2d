#pragma once

#include "core/documents/opened_file.h"

// The reader's confinement, entered before it takes a byte of the document: from then on it can
// read no file but those beneath the folders of the system's libraries and of Poppler's data
// (with Landlock where the kernel offers it, else in a user and mount namespace whose root holds
// only those), open none to write, reach no other process (no signal, no tracing, no reading of
// its memory) and no network, start no program, and make no system call that reading a document
// does not need (call_filter.h). Throws ReaderNotConfined() when any step fails or the kernel
// offers neither fence around the files; what was done by then stays, and the reader must not
// read the document. The process must have one thread.
void EnterConfinement();

// "the document reader could not be confined": why no document is read then.
DocumentError ReaderNotConfined();
