#include "reader/file_fences.h"

#include <cerrno>
#include <cstddef>

#include <fcntl.h>
#include <linux/landlock.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// Rights and scopes of Landlock's later versions, by the version that brought them: the kernel
// headers of the build may not name them.
constexpr __u64 AccessFsRefer = 1ULL << 13;          // 2
constexpr __u64 AccessFsTruncate = 1ULL << 14;       // 3
constexpr __u64 AccessNetBindTcp = 1ULL << 0;        // 4
constexpr __u64 AccessNetConnectTcp = 1ULL << 1;     // 4
constexpr __u64 AccessFsIoctlDev = 1ULL << 15;       // 5
constexpr __u64 ScopeAbstractUnixSocket = 1ULL << 0; // 6
constexpr __u64 ScopeSignal = 1ULL << 1;             // 6

// The kernel's struct landlock_ruleset_attr as of version 6. A kernel of an earlier version is
// given only the fields it knows, since it refuses a larger one.
struct RulesetAttributes
{
    __u64 handledAccessFs = 0;
    __u64 handledAccessNet = 0;
    __u64 scoped = 0;
};

// What a ruleset of this version handles: all that the version knows, so that whatever is not
// granted is denied.
RulesetAttributes HandledBy(long version, std::size_t &size)
{
    RulesetAttributes ruleset;
    ruleset.handledAccessFs = (LANDLOCK_ACCESS_FS_MAKE_SYM << 1) - 1; // the thirteen of version 1
    size = offsetof(RulesetAttributes, handledAccessNet);
    if (version >= 2)
        ruleset.handledAccessFs |= AccessFsRefer;
    if (version >= 3)
        ruleset.handledAccessFs |= AccessFsTruncate;
    if (version >= 4) {
        ruleset.handledAccessNet = AccessNetBindTcp | AccessNetConnectTcp;
        size = offsetof(RulesetAttributes, scoped);
    }
    if (version >= 5)
        ruleset.handledAccessFs |= AccessFsIoctlDev;
    if (version >= 6) {
        ruleset.scoped = ScopeAbstractUnixSocket | ScopeSignal;
        size = sizeof ruleset;
    }
    return ruleset;
}

// Grants reading files, listing folders and executing beneath each folder that exists.
bool GrantReading(int rulesetFd, std::span<const char *const> folders)
{
    for (const char *folder : folders) {
        const int folderFd = ::open(folder, O_PATH | O_CLOEXEC | O_DIRECTORY);
        if (folderFd < 0) {
            if (errno == ENOENT)
                continue;
            return false;
        }
        landlock_path_beneath_attr rule{};
        rule.allowed_access = LANDLOCK_ACCESS_FS_READ_FILE | LANDLOCK_ACCESS_FS_READ_DIR
            | LANDLOCK_ACCESS_FS_EXECUTE;
        rule.parent_fd = folderFd;
        const long added
            = ::syscall(SYS_landlock_add_rule, rulesetFd, LANDLOCK_RULE_PATH_BENEATH, &rule, 0);
        ::close(folderFd);
        if (added != 0)
            return false;
    }
    return true;
}

} // namespace

FenceOutcome FenceFilesWithLandlock(std::span<const char *const> folders)
{
    const long version
        = ::syscall(SYS_landlock_create_ruleset, nullptr, 0, LANDLOCK_CREATE_RULESET_VERSION);
    if (version < 0)
        return errno == ENOSYS || errno == EOPNOTSUPP ? FenceOutcome::NotOffered
                                                      : FenceOutcome::Failed;
    std::size_t size = 0;
    const RulesetAttributes ruleset = HandledBy(version, size);
    const int rulesetFd = int(::syscall(SYS_landlock_create_ruleset, &ruleset, size, 0));
    if (rulesetFd < 0)
        return FenceOutcome::Failed;
    const bool restricted = GrantReading(rulesetFd, folders)
        && ::syscall(SYS_landlock_restrict_self, rulesetFd, 0) == 0;
    ::close(rulesetFd);
    return restricted ? FenceOutcome::Set : FenceOutcome::Failed;
}
