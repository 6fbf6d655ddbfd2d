#include "reader/call_filter.h"

#include "reader/checked_build.h"

#include <cerrno>
#include <initializer_list>

#include <fcntl.h>
#include <seccomp.h>
#include <unistd.h>

namespace {

// The calls allowed whatever their arguments. The reader was traced (strace -f) reading real
// documents of every kind, PDF files with embedded fonts and with the CMaps of Poppler's data
// among them, damaged ones too, in the program and in the checked build; what it called once
// confined is here, with the calls of paths no document reaches on demand: abort() (its own pid
// and thread, the signal mask and action), the clock where the vDSO does not answer, realloc's
// mremap, the seed of a hash table, qsort's question after the memory size.
constexpr int AllowedCalls[] = {
    // Open descriptors and the files Poppler and the C library open for reading.
    SCMP_SYS(read),
    SCMP_SYS(readv),
    SCMP_SYS(pread64),
    SCMP_SYS(write),
    SCMP_SYS(writev),
    SCMP_SYS(close),
    SCMP_SYS(lseek),
    SCMP_SYS(fstat),
    SCMP_SYS(newfstatat),
    SCMP_SYS(statx),
    SCMP_SYS(getdents64),
    // Memory: the heap, mappings (the libraries loaded late among them), giving pages back.
    SCMP_SYS(brk),
    SCMP_SYS(mmap),
    SCMP_SYS(munmap),
    SCMP_SYS(mremap),
    SCMP_SYS(mprotect),
    SCMP_SYS(madvise),
    // Waiting and waking, time, randomness, the machine's memory size.
    SCMP_SYS(futex),
    SCMP_SYS(sched_yield),
    SCMP_SYS(clock_gettime),
    SCMP_SYS(clock_getres),
    SCMP_SYS(gettimeofday),
    SCMP_SYS(getrandom),
    SCMP_SYS(sysinfo),
    // Its own signals, and ending.
    SCMP_SYS(rt_sigprocmask),
    SCMP_SYS(rt_sigaction),
    SCMP_SYS(rt_sigreturn),
    SCMP_SYS(getpid),
    SCMP_SYS(gettid),
    SCMP_SYS(exit),
    SCMP_SYS(exit_group),
#ifdef QUENBY_SANITIZED
    // The sanitizers' runtime looks at the signal stack, and tries whether memory can be read
    // by writing it into a pipe (when an exception is thrown, among others).
    SCMP_SYS(sigaltstack),
    SCMP_SYS(pipe2),
#endif
};

// The flags that open a file for anything but reading.
constexpr scmp_datum_t WriteFlags
    = O_WRONLY | O_RDWR | O_CREAT | O_TRUNC | O_APPEND | (O_TMPFILE & ~O_DIRECTORY);

class Filter
{
public:
    Filter()
        : m_context(seccomp_init(SCMP_ACT_KILL_PROCESS))
    {
    }
    ~Filter() { seccomp_release(m_context); }
    Filter(const Filter &) = delete;
    Filter &operator=(const Filter &) = delete;

    bool made() const { return m_context != nullptr && m_added; }

    void add(uint32_t action, int call, std::initializer_list<scmp_arg_cmp> arguments = {})
    {
        m_added = m_added && m_context
            && seccomp_rule_add_array(m_context, action, call, unsigned(arguments.size()),
                                      arguments.begin())
                == 0;
    }

    bool load() { return made() && seccomp_load(m_context) == 0; }

private:
    scmp_filter_ctx m_context;
    bool m_added = true;
};

// A condition on argument `index` of a call (libseccomp's SCMP_CMP, whose C compound literal C++
// does not have).
scmp_arg_cmp Argument(unsigned index, scmp_compare test, scmp_datum_t a, scmp_datum_t b = 0)
{
    return scmp_arg_cmp{index, test, a, b};
}

// An open call reads when its flags hold none of WriteFlags; with any of them it fails.
void AddOpen(Filter &filter, int call, unsigned flagsArgument)
{
    filter.add(SCMP_ACT_ALLOW, call, {Argument(flagsArgument, SCMP_CMP_MASKED_EQ, WriteFlags, 0)});
    for (scmp_datum_t flag = 1; flag != 0; flag <<= 1)
        if (WriteFlags & flag)
            filter.add(SCMP_ACT_ERRNO(EACCES), call,
                       {Argument(flagsArgument, SCMP_CMP_MASKED_EQ, flag, flag)});
}

} // namespace

bool AllowOnlyReadingCalls()
{
    Filter filter;
    for (const int call : AllowedCalls)
        filter.add(SCMP_ACT_ALLOW, call);
    AddOpen(filter, SCMP_SYS(openat), 2);
    AddOpen(filter, SCMP_SYS(open), 1);
    // Signals go to the reader itself only: its process, and its one thread.
    const auto self = scmp_datum_t(::getpid());
    for (const int call : {SCMP_SYS(kill), SCMP_SYS(tgkill), SCMP_SYS(tkill),
                           SCMP_SYS(rt_sigqueueinfo), SCMP_SYS(rt_tgsigqueueinfo)})
        filter.add(SCMP_ACT_ALLOW, call, {Argument(0, SCMP_CMP_EQ, self)});
    for (const int call : {SCMP_SYS(socket), SCMP_SYS(socketpair)})
        filter.add(SCMP_ACT_ERRNO(EACCES), call);
    // The C library asks whether a stream is a terminal before it buffers it.
    filter.add(SCMP_ACT_ERRNO(ENOTTY), SCMP_SYS(ioctl));
    for (const int call : {SCMP_SYS(clone), SCMP_SYS(fork), SCMP_SYS(vfork)})
        filter.add(SCMP_ACT_ERRNO(EPERM), call);
    for (const int call : {SCMP_SYS(clone3), SCMP_SYS(openat2)})
        filter.add(SCMP_ACT_ERRNO(ENOSYS), call);
    return filter.load();
}
