#include "reader/resource_limits.h"

#include "core/documents/reader_protocol.h"
#include "reader/checked_build.h"

#include <sys/resource.h>
#include <unistd.h>

namespace {

bool SetLimit(int resource, rlim_t soft, rlim_t hard)
{
    const rlimit limit{soft, hard};
    return ::setrlimit(resource, &limit) == 0;
}

} // namespace

bool KeepOnlyStandardStreams()
{
    return ::close_range(STDERR_FILENO + 1, ~0U, 0) == 0;
}

bool LimitResources()
{
    // Past the soft limit of processor time SIGXCPU ends the reader; the hard one is the
    // kernel's backstop.
    return SetLimit(RLIMIT_CORE, 0, 0)
        && SetLimit(RLIMIT_CPU, ReaderLimits::processorSeconds, ReaderLimits::processorSeconds + 5)
#ifndef QUENBY_SANITIZED
        && SetLimit(RLIMIT_AS, rlim_t(ReaderLimits::addressSpaceBytes),
                    rlim_t(ReaderLimits::addressSpaceBytes))
#endif
        ;
}
