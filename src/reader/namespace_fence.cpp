#include "reader/file_fences.h"

#include <cerrno>
#include <climits>
#include <string>
#include <string_view>

#include <fcntl.h>
#include <linux/capability.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// Where the new root is put together: a folder every system has, covered by a file system in
// memory that only the reader's own mount namespace sees.
constexpr char NewRoot[] = "/tmp";

bool WriteFile(const char *path, std::string_view text)
{
    const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool written = ::write(fd, text.data(), text.size()) == ssize_t(text.size());
    return ::close(fd) == 0 && written;
}

// Maps the user and the group to themselves in the new user namespace, as an unprivileged
// process may, so that files keep their owners there.
bool MapOwnIds(uid_t uid, gid_t gid)
{
    // An unprivileged process gives up setgroups before it maps its group (since Linux 3.19).
    if (!WriteFile("/proc/self/setgroups", "deny") && errno != ENOENT)
        return false;
    const std::string user = std::to_string(uid);
    const std::string group = std::to_string(gid);
    return WriteFile("/proc/self/uid_map", user + ' ' + user + " 1")
        && WriteFile("/proc/self/gid_map", group + ' ' + group + " 1");
}

// Makes the folder at this absolute path and those above it, where they are missing.
bool MakeFolders(const std::string &path)
{
    for (std::size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
        const std::string folder = path.substr(0, slash);
        if (::mkdir(folder.c_str(), 0755) != 0 && errno != EEXIST)
            return false;
        if (slash == std::string::npos)
            return true;
    }
}

// Makes the view at path read-only. The kernel keeps a view made in a user namespace from
// dropping the flags its source had (no executing, no updates of access times), so they are
// given again.
bool RemountReadOnly(const char *path)
{
    struct statvfs source;
    if (::statvfs(path, &source) != 0)
        return false;
    unsigned long flags = MS_REMOUNT | MS_BIND | MS_RDONLY | MS_NOSUID | MS_NODEV;
    const std::pair<unsigned long, unsigned long> kept[] = {
        {ST_NOEXEC, MS_NOEXEC},
        {ST_NOATIME, MS_NOATIME},
        {ST_NODIRATIME, MS_NODIRATIME},
        {ST_RELATIME, MS_RELATIME},
    };
    for (const auto &[had, flag] : kept)
        if (source.f_flag & had)
            flags |= flag;
    return ::mount(nullptr, path, nullptr, flags, nullptr) == 0;
}

// Puts the folder into the new root at its own path: a symbolic link as the same link, a folder
// as a read-only view of it with what is mounted beneath.
bool AddFolder(const char *folder)
{
    struct stat status;
    if (::lstat(folder, &status) != 0)
        return errno == ENOENT;
    const std::string inRoot = std::string(NewRoot) + folder;
    if (!MakeFolders(inRoot.substr(0, inRoot.rfind('/'))))
        return false;
    if (S_ISLNK(status.st_mode)) {
        char target[PATH_MAX];
        const ssize_t length = ::readlink(folder, target, sizeof target - 1);
        if (length < 0)
            return false;
        target[length] = '\0';
        return ::symlink(target, inRoot.c_str()) == 0;
    }
    return (::mkdir(inRoot.c_str(), 0755) == 0 || errno == EEXIST)
        && ::mount(folder, inRoot.c_str(), nullptr, MS_BIND | MS_REC, nullptr) == 0
        && RemountReadOnly(inRoot.c_str());
}

// Makes the new root the process's root and lets go of the old one, which stays nowhere in
// reach; the new root itself becomes read-only.
bool SwitchRoot()
{
    return ::chdir(NewRoot) == 0 && ::syscall(SYS_pivot_root, ".", ".") == 0
        && ::umount2(".", MNT_DETACH) == 0 && ::chdir("/") == 0
        && ::mount(nullptr, "/", nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY | MS_NOSUID | MS_NODEV,
                   nullptr)
        == 0;
}

// Gives up every capability the new user namespace gave.
bool DropCapabilities()
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct none[_LINUX_CAPABILITY_U32S_3]{};
    return ::syscall(SYS_capset, &header, none) == 0;
}

} // namespace

FenceOutcome FenceFilesWithNamespace(std::span<const char *const> folders)
{
    const uid_t uid = ::getuid();
    const gid_t gid = ::getgid();
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) {
        // Off for unprivileged users, no namespaces left to this user, or none in the kernel.
        const bool offered = errno != EPERM && errno != ENOSPC && errno != EUSERS && errno != EINVAL
            && errno != ENOSYS;
        return offered ? FenceOutcome::Failed : FenceOutcome::NotOffered;
    }
    if (!MapOwnIds(uid, gid) || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0
        || ::mount("tmpfs", NewRoot, "tmpfs", MS_NOSUID | MS_NODEV, "mode=0755") != 0)
        return FenceOutcome::Failed;
    for (const char *folder : folders)
        if (!AddFolder(folder))
            return FenceOutcome::Failed;
    return SwitchRoot() && DropCapabilities() ? FenceOutcome::Set : FenceOutcome::Failed;
}
