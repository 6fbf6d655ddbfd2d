#pragma once

// What the reader does to itself before it reads anything of a document, so that a hostile
// document can neither take this machine's memory or processor time, nor reach a file or the
// network.

// Closes every file descriptor but the three standard streams: the reader keeps nothing its
// starter had open.
void KeepOnlyStandardStreams();

// Limits the address space to ReaderLimits::addressSpaceBytes (not in the checked build, whose
// sanitizers reserve terabytes of it), the processor time to ReaderLimits::processorSeconds, and
// core files to none.
void LimitResources();

// From here on the process makes no network connection and creates no socket (seccomp), and
// where the kernel offers Landlock it opens no file but those beneath the folders of the
// system's libraries and of Poppler's data, and those only for reading (and /proc in the
// checked build, for its leak checker). Nothing changes on a kernel without either.
void EnterSandbox();
