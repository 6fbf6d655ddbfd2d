#include "reader/confinement.h"

#include "reader/call_filter.h"
#include "reader/file_fences.h"

#include <sys/prctl.h>

using namespace Qt::StringLiterals;

namespace {

// The folders the reader may read beneath: the libraries a library may load late (the C
// library's character set converters among them), and the CMaps and encodings Poppler looks up
// by name.
constexpr const char *ReadableFolders[] = {
    "/usr/lib", "/lib", "/lib64", "/usr/lib64", QUENBY_POPPLER_DATA_DIR,
};

} // namespace

void EnterConfinement()
{
    // Without no_new_privs neither Landlock nor a filter can be set by an unprivileged process.
    if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0)
        throw ReaderNotConfined();
    FenceOutcome files = FenceFilesWithLandlock(ReadableFolders);
    if (files == FenceOutcome::NotOffered)
        files = FenceFilesWithNamespace(ReadableFolders);
    if (files != FenceOutcome::Set || !AllowOnlyReadingCalls())
        throw ReaderNotConfined();
}

DocumentError ReaderNotConfined()
{
    return DocumentError(u"the document reader could not be confined"_s);
}
