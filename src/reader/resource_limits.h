#pragma once

// What the reader does to itself first, so that a hostile document can take neither this
// machine's memory nor its processor time, nor anything its starter had open. Each returns false
// when the kernel refused it.

// Closes every file descriptor but the three standard streams.
bool KeepOnlyStandardStreams();

// Limits the address space to ReaderLimits::addressSpaceBytes (not in the checked build, whose
// sanitizers reserve terabytes of it), the processor time to ReaderLimits::processorSeconds, and
// core files to none.
bool LimitResources();
