#pragma once

#include "core/corpus/corpus_file.h"
#include "gui/kit/background_task.h"

#include <QSet>
#include <QStringList>

#include <functional>
#include <vector>

// What adding hands to the window as it goes: files read since the last batch, and the files
// the folders left out.
struct AddedFiles
{
    std::vector<CorpusFile> files;
    std::vector<LeftOutFile> leftOut;
};

// The work of adding files and folders to a corpus, on the task's thread: gathers the files the
// paths bring (CollectCorpusPaths), reads each one that is not listed yet (ReadCorpusFile), and
// hands them to deliver in batches a fraction of a second apart, on the window's thread. The bar
// counts the files read of those found; Cancel stops between files and inside a long document.
BackgroundTask::Work AddingWork(QStringList paths, bool subfolders, QSet<QString> listed,
                                std::function<void(AddedFiles added)> deliver);
