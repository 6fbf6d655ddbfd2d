#include "reader/sandbox.h"

#include "core/documents/reader_protocol.h"

#include <cerrno>

#include <fcntl.h>
#include <linux/landlock.h>
#include <seccomp.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

// Rights of later Landlock versions than the kernel headers of the build may know.
#ifndef LANDLOCK_ACCESS_FS_REFER
#define LANDLOCK_ACCESS_FS_REFER (1ULL << 13)
#endif
#ifndef LANDLOCK_ACCESS_FS_TRUNCATE
#define LANDLOCK_ACCESS_FS_TRUNCATE (1ULL << 14)
#endif
#ifndef LANDLOCK_ACCESS_FS_IOCTL_DEV
#define LANDLOCK_ACCESS_FS_IOCTL_DEV (1ULL << 15)
#endif

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUENBY_SANITIZED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define QUENBY_SANITIZED 1
#endif

namespace {

// The folders the reader may read beneath: the libraries a library may load late, and the CMaps
// and encodings Poppler looks up by name. In the checked build /proc too, where the leak checker
// looks at the process when it ends.
const char *const ReadableFolders[] = {
    "/usr/lib", "/lib", "/lib64", "/usr/lib64", QUENBY_POPPLER_DATA_DIR,
#ifdef QUENBY_SANITIZED
    "/proc",
#endif
};

void RestrictFiles()
{
    const long abi
        = ::syscall(SYS_landlock_create_ruleset, nullptr, 0, LANDLOCK_CREATE_RULESET_VERSION);
    if (abi < 1)
        return; // the kernel offers no Landlock
    // Every right over files the kernel knows is handled, so that what is not granted below is
    // denied: the thirteen of the first version, then renaming across folders, truncating and
    // device controls.
    __u64 handled = (LANDLOCK_ACCESS_FS_MAKE_SYM << 1) - 1;
    if (abi >= 2)
        handled |= LANDLOCK_ACCESS_FS_REFER;
    if (abi >= 3)
        handled |= LANDLOCK_ACCESS_FS_TRUNCATE;
    if (abi >= 5)
        handled |= LANDLOCK_ACCESS_FS_IOCTL_DEV;
    landlock_ruleset_attr ruleset{};
    ruleset.handled_access_fs = handled;
    const int rulesetFd = int(::syscall(SYS_landlock_create_ruleset, &ruleset, sizeof ruleset, 0));
    if (rulesetFd < 0)
        return;
    for (const char *folder : ReadableFolders) {
        const int folderFd = ::open(folder, O_PATH | O_CLOEXEC | O_DIRECTORY);
        if (folderFd < 0)
            continue;
        landlock_path_beneath_attr rule{};
        rule.allowed_access = LANDLOCK_ACCESS_FS_READ_FILE | LANDLOCK_ACCESS_FS_READ_DIR
            | LANDLOCK_ACCESS_FS_EXECUTE;
        rule.parent_fd = folderFd;
        ::syscall(SYS_landlock_add_rule, rulesetFd, LANDLOCK_RULE_PATH_BENEATH, &rule, 0);
        ::close(folderFd);
    }
    ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0);
    ::syscall(SYS_landlock_restrict_self, rulesetFd, 0);
    ::close(rulesetFd);
}

void DenyNetwork()
{
    const scmp_filter_ctx filter = seccomp_init(SCMP_ACT_ALLOW);
    if (!filter)
        return;
    // A connection needs a socket; io_uring could make one without these calls.
    for (const int call :
         {SCMP_SYS(socket), SCMP_SYS(socketpair), SCMP_SYS(connect), SCMP_SYS(bind),
          SCMP_SYS(listen), SCMP_SYS(accept), SCMP_SYS(accept4), SCMP_SYS(io_uring_setup)})
        seccomp_rule_add(filter, SCMP_ACT_ERRNO(EACCES), call, 0);
    seccomp_load(filter);
    seccomp_release(filter);
}

void SetLimit(int resource, rlim_t soft, rlim_t hard)
{
    const rlimit limit{soft, hard};
    ::setrlimit(resource, &limit);
}

} // namespace

void KeepOnlyStandardStreams()
{
    ::close_range(STDERR_FILENO + 1, ~0U, 0);
}

void LimitResources()
{
    SetLimit(RLIMIT_CORE, 0, 0);
    // Past the soft limit SIGXCPU ends the reader; the hard one is the kernel's backstop.
    SetLimit(RLIMIT_CPU, ReaderLimits::processorSeconds, ReaderLimits::processorSeconds + 5);
#ifndef QUENBY_SANITIZED
    SetLimit(RLIMIT_AS, rlim_t(ReaderLimits::addressSpaceBytes),
             rlim_t(ReaderLimits::addressSpaceBytes));
#endif
}

void EnterSandbox()
{
    RestrictFiles();
    DenyNetwork();
}
