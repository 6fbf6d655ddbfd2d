#pragma once

#include "core/corpus/corpus_file.h"

#include <QStringList>

class ProgressLine;

// The files that the paths (files and folders) bring into a corpus, gathered as the corpus window
// gathers them (CollectCorpusPaths, into subfolders when subfolders is set) and read as Open reads
// them (ReadCorpusFile), in the order the window lists them. Each file left out or not read is
// named on standard error with its reason, and the others go on. Throws InputError when no file
// could be read.
ReadCorpus ReadCorpusInputs(const QStringList &paths, bool subfolders, ProgressLine &progress);
