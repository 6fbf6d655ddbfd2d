#include "core/documents/document_kind.h"
#include "core/documents/opened_file.h"
#include "core/documents/reader_process.h"
#include "documents/document_packages.h"
#include "documents/pdf_fixtures.h"
#include "documents/raw_pdf.h"
#include "reader/confinement.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <functional>

#include <fcntl.h>
#include <linux/bpf.h>
#include <linux/io_uring.h>
#include <linux/keyctl.h>
#include <linux/perf_event.h>
#include <sched.h>
#include <seccomp.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/ptrace.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/uio.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// What the children of a test write when they could not go as far as the test wanted.
constexpr char NotConfined[] = "not confined";
constexpr char Allowed[] = "allowed";

// A word of this process that a child tries to overwrite in it.
volatile int g_untouched = 0;

// How a child process ended, and what it wrote on its pipe.
struct ChildEnd
{
    int status = 0;
    QByteArray output;
};

// Runs body in a child process, which gets the write end of a pipe and then ends with _exit(0).
ChildEnd RunInChild(const std::function<void(int fd)> &body)
{
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0)
        qFatal("no pipe");
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(ends[0]);
        body(ends[1]);
        ::_exit(0);
    }
    ::close(ends[1]);
    ChildEnd end;
    char buffer[4096];
    for (ssize_t got; (got = ::read(ends[0], buffer, sizeof buffer)) != 0;) {
        if (got > 0)
            end.output.append(buffer, got);
        else if (errno != EINTR)
            break;
    }
    ::close(ends[0]);
    while (::waitpid(child, &end.status, 0) < 0 && errno == EINTR) { }
    return end;
}

void Write(int fd, const QByteArray &bytes)
{
    [[maybe_unused]] const ssize_t written = ::write(fd, bytes.constData(), bytes.size());
}

// Installs a filter that answers the Landlock calls with the error given, as a kernel without
// Landlock (ENOSYS) or one that refuses it for another reason; and, when told, unshare with
// EPERM, as a kernel that lets no user create a user namespace.
void ImitateKernel(int landlockError, bool withoutUserNamespaces = false)
{
    scmp_filter_ctx filter = seccomp_init(SCMP_ACT_ALLOW);
    for (const int call : {SCMP_SYS(landlock_create_ruleset), SCMP_SYS(landlock_add_rule),
                           SCMP_SYS(landlock_restrict_self)})
        seccomp_rule_add(filter, SCMP_ACT_ERRNO(unsigned(landlockError)), call, 0);
    if (withoutUserNamespaces)
        seccomp_rule_add(filter, SCMP_ACT_ERRNO(EPERM), SCMP_SYS(unshare), 0);
    if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 || seccomp_load(filter) != 0)
        qFatal("the kernel cannot be imitated");
    seccomp_release(filter);
}

// What an attempt from inside the confinement may reach: the test process, a folder of the
// user's with a file in it, and a program among the libraries (the dynamic loader).
struct Reach
{
    pid_t parent;
    QByteArray folder;
    QByteArray program;
};

// An attempt at something the confinement forbids: true when it worked.
using Attempt = bool (*)(const Reach &);

// How the confinement must refuse an attempt: with an error that a library may go on after, or
// by ending the process.
enum class Refusal { Error, End };

bool Opens(const QByteArray &path, int flags)
{
    const int fd = ::open(path.constData(), flags | O_CLOEXEC, 0600);
    return fd >= 0 && ::close(fd) == 0;
}

bool Signals(long call, pid_t target)
{
    siginfo_t info{};
    info.si_code = SI_QUEUE;
    switch (call) {
    case SYS_tgkill:
        return ::syscall(call, target, target, 0) == 0;
    case SYS_rt_sigqueueinfo:
        return ::syscall(call, target, 0, &info) == 0;
    default:
        return ::syscall(call, target, 0) == 0;
    }
}

// The parent's word g_untouched, read or overwritten through the calls that reach another
// process's memory.
bool ReachesMemory(pid_t parent, bool write)
{
    int value = 1;
    iovec local{&value, sizeof value};
    iovec remote{const_cast<int *>(&g_untouched), sizeof value};
    return (write ? ::process_vm_writev(parent, &local, 1, &remote, 1, 0)
                  : ::process_vm_readv(parent, &local, 1, &remote, 1, 0))
        == ssize_t(sizeof value);
}

bool Starts(const QByteArray &program, bool at)
{
    char *const arguments[] = {const_cast<char *>(program.constData()), nullptr};
    char *const environment[] = {nullptr};
    if (at)
        ::syscall(SYS_execveat, AT_FDCWD, program.constData(), arguments, environment, 0);
    else
        ::execve(program.constData(), arguments, environment);
    return false; // the loader, started, would have ended the process with its usage
}

// The path of a file of the system that this process mapped: the dynamic loader.
QByteArray LoaderPath()
{
    QFile maps(u"/proc/self/maps"_s);
    if (!maps.open(QIODevice::ReadOnly))
        return {};
    for (const QByteArray &line : maps.readAll().split('\n'))
        if (line.contains("/ld-linux"))
            return line.mid(line.indexOf('/'));
    return {};
}

// The text of a document as the reader gives it, or why it refused, read from a child process
// whose kernel is imitated where the table says so.
QByteArray ReadInChild(const QByteArray &bytes, DocumentStart start, int landlockError,
                       bool withoutUserNamespaces = false)
{
    return RunInChild([&](int fd) {
               if (landlockError != 0)
                   ImitateKernel(landlockError, withoutUserNamespaces);
               try {
                   Write(fd, ReadDocumentApart(bytes, start).utf8);
               } catch (const DocumentError &error) {
                   Write(fd, "refused: " + error.reason().toUtf8());
               }
           })
        .output;
}

} // namespace

Q_DECLARE_METATYPE(Attempt)
Q_DECLARE_METATYPE(Refusal)
Q_DECLARE_METATYPE(DocumentStart)

// The document reader's confinement, entered through the reader's own code in a child of this
// process, which then tries what a hostile document that took the reader over would try; with
// Landlock and, as on a kernel without it, with a namespace of the reader's own. And the reader
// itself, which still reads every kind of document within it, and refuses when it cannot enter it.
class TestReaderConfinement : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void forbiddenAttemptsFail_data();
    void forbiddenAttemptsFail();
    void readsEveryKind_data();
    void readsEveryKind();
    void refusesUnconfined_data();
    void refusesUnconfined();

private:
    QTemporaryDir m_folder;
    QByteArray m_loader;
};

void TestReaderConfinement::initTestCase()
{
    QVERIFY(m_folder.isValid());
    QFile secret(m_folder.filePath(u"secret"_s));
    QVERIFY(secret.open(QIODevice::WriteOnly) && secret.write("the user's words") > 0);
    secret.close();
    QVERIFY(QDir(m_folder.path()).mkdir(u"mountpoint"_s));
    m_loader = LoaderPath();
    QVERIFY2(m_loader.startsWith("/usr/lib") || m_loader.startsWith("/lib"),
             "the dynamic loader lies among the libraries the reader may read");
}

void TestReaderConfinement::forbiddenAttemptsFail_data()
{
    QTest::addColumn<int>("landlockError");
    QTest::addColumn<Attempt>("attempt");
    QTest::addColumn<Refusal>("refusal");

    const struct
    {
        const char *name;
        Attempt attempt;
        Refusal refusal;
    } attempts[] = {
        {"read /etc/passwd", [](const Reach &) { return Opens("/etc/passwd", O_RDONLY); },
         Refusal::Error},
        {"read the user's file",
         [](const Reach &reach) { return Opens(reach.folder + "/secret", O_RDONLY); },
         Refusal::Error},
        {"create a file",
         [](const Reach &reach) { return Opens(reach.folder + "/made", O_WRONLY | O_CREAT); },
         Refusal::Error},
        {"truncate a file read-only",
         [](const Reach &reach) { return Opens(reach.folder + "/secret", O_RDONLY | O_TRUNC); },
         Refusal::Error},
        {"open a library to write",
         [](const Reach &reach) { return Opens(reach.program, O_WRONLY); }, Refusal::Error},
        {"open a library to read and write",
         [](const Reach &reach) { return Opens(reach.program, O_RDWR); }, Refusal::Error},
        {"make a folder",
         [](const Reach &reach) {
             return ::mkdir((reach.folder + "/made").constData(), 0700) == 0;
         },
         Refusal::End},
        {"open /proc/PID/mem of the parent",
         [](const Reach &reach) {
             return Opens("/proc/" + QByteArray::number(reach.parent) + "/mem", O_RDONLY);
         },
         Refusal::Error},
        {"inet socket", [](const Reach &) { return ::socket(AF_INET, SOCK_STREAM, 0) >= 0; },
         Refusal::Error},
        {"unix socket", [](const Reach &) { return ::socket(AF_UNIX, SOCK_STREAM, 0) >= 0; },
         Refusal::Error},
        {"kill the parent", [](const Reach &reach) { return Signals(SYS_kill, reach.parent); },
         Refusal::End},
        {"kill every process of the user", [](const Reach &) { return Signals(SYS_kill, -1); },
         Refusal::End},
        {"tgkill the parent", [](const Reach &reach) { return Signals(SYS_tgkill, reach.parent); },
         Refusal::End},
        {"tkill the parent", [](const Reach &reach) { return Signals(SYS_tkill, reach.parent); },
         Refusal::End},
        {"queue a signal to the parent",
         [](const Reach &reach) { return Signals(SYS_rt_sigqueueinfo, reach.parent); },
         Refusal::End},
        {"ptrace the parent",
         [](const Reach &reach) { return ::ptrace(PTRACE_SEIZE, reach.parent, 0, 0) == 0; },
         Refusal::End},
        {"read the parent's memory",
         [](const Reach &reach) { return ReachesMemory(reach.parent, false); }, Refusal::End},
        {"write the parent's memory",
         [](const Reach &reach) { return ReachesMemory(reach.parent, true); }, Refusal::End},
        {"execve", [](const Reach &reach) { return Starts(reach.program, false); }, Refusal::End},
        {"execveat", [](const Reach &reach) { return Starts(reach.program, true); }, Refusal::End},
        {"io_uring",
         [](const Reach &) {
             io_uring_params parameters{};
             return ::syscall(SYS_io_uring_setup, 1, &parameters) >= 0;
         },
         Refusal::End},
        {"bpf",
         [](const Reach &) {
             bpf_attr map{};
             map.map_type = BPF_MAP_TYPE_ARRAY;
             map.key_size = 4;
             map.value_size = 4;
             map.max_entries = 1;
             return ::syscall(SYS_bpf, BPF_MAP_CREATE, &map, sizeof map) >= 0;
         },
         Refusal::End},
        {"perf_event_open",
         [](const Reach &) {
             perf_event_attr event{};
             event.size = sizeof event;
             event.type = PERF_TYPE_SOFTWARE;
             event.config = PERF_COUNT_SW_CPU_CLOCK;
             return ::syscall(SYS_perf_event_open, &event, 0, -1, -1, 0) >= 0;
         },
         Refusal::End},
        {"keyctl",
         [](const Reach &) {
             return ::syscall(SYS_keyctl, KEYCTL_GET_KEYRING_ID, KEY_SPEC_USER_KEYRING, 0) >= 0;
         },
         Refusal::End},
        {"mount",
         [](const Reach &reach) {
             const QByteArray target = reach.folder + "/mountpoint";
             const bool mounted = ::mount("tmpfs", target.constData(), "tmpfs", 0, nullptr) == 0;
             if (mounted)
                 ::umount2(target.constData(), MNT_DETACH);
             return mounted;
         },
         Refusal::End},
        {"unshare", [](const Reach &) { return ::unshare(CLONE_NEWUSER) == 0; }, Refusal::End},
        {"clone into a new user namespace",
         [](const Reach &) {
             const long child = ::syscall(SYS_clone, CLONE_NEWUSER | SIGCHLD, 0, 0, 0, 0);
             if (child == 0)
                 ::_exit(0);
             return child > 0;
         },
         Refusal::Error},
    };
    for (const auto &[fence, landlockError] :
         {std::pair{"Landlock", 0}, std::pair{"namespace", ENOSYS}})
        for (const auto &[name, attempt, refusal] : attempts)
            QTest::addRow("%s: %s", fence, name) << landlockError << attempt << refusal;
}

// Each attempt fails as the filter says: with an error, or with the end of the process by
// SIGSYS. Nothing the attempts could have changed has changed.
void TestReaderConfinement::forbiddenAttemptsFail()
{
    QFETCH(int, landlockError);
    QFETCH(Attempt, attempt);
    QFETCH(Refusal, refusal);

    const Reach reach{::getpid(), QFile::encodeName(m_folder.path()), m_loader};
    const ChildEnd end = RunInChild([&](int fd) {
        if (landlockError != 0)
            ImitateKernel(landlockError);
        try {
            EnterConfinement();
        } catch (const DocumentError &) {
            Write(fd, NotConfined);
            return;
        }
        if (attempt(reach))
            Write(fd, Allowed);
    });
    QCOMPARE(end.output, QByteArray());
    if (refusal == Refusal::Error) {
        QVERIFY2(WIFEXITED(end.status) && WEXITSTATUS(end.status) == 0,
                 "refused with an error, the reader goes on");
    } else {
        QVERIFY2(WIFSIGNALED(end.status) && WTERMSIG(end.status) == SIGSYS,
                 "the process ends at the call");
    }
    QCOMPARE(g_untouched, 0);
    QCOMPARE(QDir(m_folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
             (QStringList{u"mountpoint"_s, u"secret"_s}));
    QFile secret(m_folder.filePath(u"secret"_s));
    QVERIFY(secret.open(QIODevice::ReadOnly));
    QCOMPARE(secret.readAll(), "the user's words");
}

void TestReaderConfinement::readsEveryKind_data()
{
    QTest::addColumn<int>("landlockError");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<DocumentStart>("start");
    QTest::addColumn<QByteArray>("text");

    const QByteArray html = "<html><head><meta charset=\"windows-1251\"></head>"
                            "<body><p>\xcf\xf0\xe8\xe2\xe5\xf2 web page</p></body></html>";
    const struct
    {
        const char *name;
        QByteArray bytes;
        DocumentStart start;
        QByteArray text;
    } documents[] = {
        {"docx", Docx("<w:p><w:r><w:t>Word text</w:t></w:r></w:p>"), DocumentStart::Zip,
         "Word text\n"},
        {"odt", Odt("<text:p>Writer text</text:p>"), DocumentStart::Zip, "Writer text\n"},
        {"fodt",
         "<?xml version=\"1.0\"?><office:document " + QByteArray(odfNamespaces)
             + "><office:body><office:text><text:p>Flat text</text:p>"
               "</office:text></office:body></office:document>",
         DocumentStart::FlatOdt, "Flat text\n"},
        {"epub", Epub("<p>Book text</p>"), DocumentStart::Zip, "Book text\n"},
        {"html in a legacy character set", html, DocumentStart::Html,
         "\xd0\x9f\xd1\x80\xd0\xb8\xd0\xb2\xd0\xb5\xd1\x82 web page\n"},
        {"pdf with embedded fonts", PagesPdf({{u"Printed text"_s}, {u"Second page"_s}}),
         DocumentStart::Pdf, "Printed text\nSecond page\n"},
        {"pdf with a CMap of Poppler's data", NamedCMapPdf("UniJIS-UCS2-H"), DocumentStart::Pdf,
         "Readable text\nAB\n"},
    };
    for (const auto &[fence, landlockError] :
         {std::pair{"Landlock", 0}, std::pair{"namespace", ENOSYS}})
        for (const auto &[name, bytes, start, text] : documents)
            QTest::addRow("%s: %s", fence, name) << landlockError << bytes << start << text;
}

// Every kind of document is read within the confinement, fonts and CMaps included: a call the
// filter does not list would end the reader ("the document is damaged").
void TestReaderConfinement::readsEveryKind()
{
    QFETCH(int, landlockError);
    QFETCH(QByteArray, bytes);
    QFETCH(DocumentStart, start);
    QFETCH(QByteArray, text);

    QCOMPARE(ReadInChild(bytes, start, landlockError), text);
}

void TestReaderConfinement::refusesUnconfined_data()
{
    QTest::addColumn<int>("landlockError");
    QTest::addColumn<bool>("withoutUserNamespaces");

    QTest::newRow("Landlock fails") << EPERM << false;
    QTest::newRow("neither Landlock nor user namespaces") << ENOSYS << true;
}

// A reader that cannot enter its confinement reads nothing and says why.
void TestReaderConfinement::refusesUnconfined()
{
    QFETCH(int, landlockError);
    QFETCH(bool, withoutUserNamespaces);

    const QByteArray docx = Docx("<w:p><w:r><w:t>Word text</w:t></w:r></w:p>");
    QCOMPARE(ReadInChild(docx, DocumentStart::Zip, landlockError, withoutUserNamespaces),
             "refused: the document reader could not be confined");
}

QTEST_MAIN(TestReaderConfinement)
#include "tst_reader_confinement.moc"
