// The reader's own fopen. Poppler looks up the CMaps and encodings a document names by joining
// the name to one of its data folders and opening the result with fopen, so a name that is a
// path or that climbs out of the folder ("../../../../etc/passwd", "../../../../dev/zero", a
// named pipe) would make it open any file, even one that never ends or never answers. The
// program exports these two functions (see CMakeLists.txt), so the libraries it loads call them
// in place of the C library's: they open only files beneath Poppler's data folder, named
// without "." or ".." steps and without empty ones, and refuse everything else with EACCES
// (Poppler then goes on without that CMap, and the text of its font is lost). Nothing else in
// the reader opens a file with fopen: the document comes on the standard input.
#include <cerrno>
#include <cstdio>
#include <string_view>

#include <dlfcn.h>

namespace {

bool IsPopplerDataFile(const char *path)
{
    constexpr std::string_view folder = QUENBY_POPPLER_DATA_DIR "/";
    std::string_view rest(path);
    if (!rest.starts_with(folder))
        return false;
    rest.remove_prefix(folder.size());
    for (;;) {
        const std::size_t slash = rest.find('/');
        const std::string_view step = rest.substr(0, slash);
        if (step.empty() || step == "." || step == "..")
            return false;
        if (slash == std::string_view::npos)
            return true;
        rest.remove_prefix(slash + 1);
    }
}

using OpenFunction = FILE *(*)(const char *, const char *);

// The C library's function of this name, looked up past the program's own.
OpenFunction NextOpen(const char *name)
{
    return reinterpret_cast<OpenFunction>(::dlsym(RTLD_NEXT, name));
}

FILE *OpenIfAllowed(OpenFunction open, const char *path, const char *mode)
{
    if (!path || !IsPopplerDataFile(path)) {
        errno = EACCES;
        return nullptr;
    }
    if (!open) {
        errno = ENOSYS;
        return nullptr;
    }
    return open(path, mode);
}

} // namespace

extern "C" FILE *fopen(const char *path, const char *mode)
{
    static const OpenFunction next = NextOpen("fopen");
    return OpenIfAllowed(next, path, mode);
}

extern "C" FILE *fopen64(const char *path, const char *mode)
{
    static const OpenFunction next = NextOpen("fopen64");
    return OpenIfAllowed(next, path, mode);
}
