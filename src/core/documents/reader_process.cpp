#include "core/documents/reader_process.h"

#include "core/common/program_files.h"
#include "core/documents/document_text.h"
#include "core/documents/reader_protocol.h"
#include "core/documents/zip_archive.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <chrono>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

using namespace Qt::StringLiterals;

namespace {

// How long a wait for the reader lasts before progress is asked again whether to stop.
constexpr int PollMilliseconds = 50;
// The most read or written in one go.
constexpr qsizetype TransferBytes = 4 << 20;
// The most the reader may send: the longest text and the longest reason.
constexpr qint64 MaxTextBytes = 3 * (DocumentLimits::maxDocumentBytes / 2);
constexpr qint64 MaxReasonBytes = 64 << 10;

DocumentError ReaderNotStarted(const QString &why)
{
    return DocumentError(u"the document reader could not be started (%1)"_s.arg(why));
}

// A file descriptor that closes when it goes.
class Descriptor
{
public:
    Descriptor() = default;
    explicit Descriptor(int fd)
        : m_fd(fd)
    {
    }
    ~Descriptor() { close(); }
    Q_DISABLE_COPY_MOVE(Descriptor)

    int get() const { return m_fd; }
    void reset(int fd)
    {
        close();
        m_fd = fd;
    }
    void close()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }

private:
    int m_fd = -1;
};

// The reader process: started with its input on one end of a socket pair (which, unlike a pipe,
// can be written without a SIGPIPE for this process when the reader has gone) and its output on
// a pipe. Ended and waited for when this goes, unless it was waited for already.
class ReaderChild
{
public:
    explicit ReaderChild(const QString &program)
    {
        int input[2];
        int output[2];
        if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, input) != 0)
            throw ReaderNotStarted(qt_error_string(errno));
        m_input.reset(input[0]);
        const Descriptor childInput(input[1]);
        if (::pipe2(output, O_CLOEXEC) != 0)
            throw ReaderNotStarted(qt_error_string(errno));
        m_output.reset(output[0]);
        const Descriptor childOutput(output[1]);

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, childInput.get(), STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, childOutput.get(), STDOUT_FILENO);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        // The reader starts with no signal blocked and SIGPIPE at its default, whatever this
        // thread has set.
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        sigset_t none;
        sigemptyset(&none);
        sigset_t pipeSignal;
        sigemptyset(&pipeSignal);
        sigaddset(&pipeSignal, SIGPIPE);
        posix_spawnattr_setsigmask(&attributes, &none);
        posix_spawnattr_setsigdefault(&attributes, &pipeSignal);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

        const QByteArray path = QFile::encodeName(program);
        char *const arguments[] = {const_cast<char *>(path.constData()), nullptr};
        const int failure
            = posix_spawn(&m_pid, path.constData(), &actions, &attributes, arguments, environ);
        posix_spawn_file_actions_destroy(&actions);
        posix_spawnattr_destroy(&attributes);
        if (failure != 0) {
            m_pid = -1;
            throw ReaderNotStarted(qt_error_string(failure));
        }
        ::fcntl(m_output.get(), F_SETFL, O_NONBLOCK);
    }
    ~ReaderChild()
    {
        if (m_pid > 0) {
            ::kill(m_pid, SIGKILL);
            wait();
        }
    }
    Q_DISABLE_COPY_MOVE(ReaderChild)

    Descriptor &input() { return m_input; }
    Descriptor &output() { return m_output; }

    // Waits for the reader to end and gives its status as waitpid tells it.
    int wait()
    {
        int status = 0;
        while (::waitpid(m_pid, &status, 0) < 0 && errno == EINTR) { }
        m_pid = -1;
        return status;
    }

    void end()
    {
        ::kill(m_pid, SIGKILL);
        wait();
    }

private:
    pid_t m_pid = -1;
    Descriptor m_input;
    Descriptor m_output;
};

// Reads what fd holds now into to, up to want bytes: the number read, 0 at the end, WouldBlock
// when nothing is there yet, or -1 on a failure.
constexpr ssize_t WouldBlock = -2;
ssize_t ReadSome(int fd, char *to, qsizetype want)
{
    for (;;) {
        const ssize_t got = ::read(fd, to, std::size_t(want));
        if (got >= 0)
            return got;
        if (errno == EAGAIN || errno == EWOULDBLOCK)
            return WouldBlock;
        if (errno != EINTR)
            return -1;
    }
}

// Takes the reader's output apart into its records as it arrives (reader_protocol.h).
class RecordReader
{
public:
    enum class State { More, Ended, Broken };

    explicit RecordReader(const OpenProgress &progress)
        : m_progress(progress)
    {
    }

    // Reads what the output holds now: More when more may come, Ended at its end, Broken for
    // output that breaks the protocol or cannot be read. Throws OpenCancelled when progress asks
    // to stop.
    State readAvailable(int fd)
    {
        for (;;) {
            ssize_t got = 0;
            if (m_payloadLeft > 0) {
                QByteArray &payload = m_refused ? m_reason : m_text;
                const qsizetype held = payload.size();
                const auto want = qsizetype(std::min<qint64>(m_payloadLeft, TransferBytes));
                payload.resize(held + want);
                got = ReadSome(fd, payload.data() + held, want);
                payload.truncate(held + std::max<qsizetype>(got, 0));
                if (got > 0)
                    m_payloadLeft -= got;
            } else {
                got = ReadSome(fd, m_header.data() + m_headerHeld,
                               ReaderProtocol::HeaderBytes - m_headerHeld);
                if (got > 0 && (m_headerHeld += got) == ReaderProtocol::HeaderBytes) {
                    m_headerHeld = 0;
                    if (!takeHeader())
                        return State::Broken;
                }
            }
            if (got == WouldBlock)
                return State::More;
            if (got == 0)
                return m_headerHeld == 0 && m_payloadLeft == 0 ? State::Ended : State::Broken;
            if (got < 0)
                return State::Broken;
        }
    }

    // Asks progress whether to go on, with what the reader reported last.
    void askToGoOn() const
    {
        if (m_progress && !m_progress(m_done, m_total))
            throw OpenCancelled{};
    }

    bool ended() const { return m_ended; }
    bool refused() const { return m_refused; }
    bool cutAtNul() const { return m_cutAtNul; }
    QByteArray &text() { return m_text; }
    QString reason() const { return QString::fromUtf8(m_reason); }

private:
    // False for a record that breaks the protocol, or any record after the last.
    bool takeHeader()
    {
        const auto kind = ReaderProtocol::Kind(m_header[0]);
        const qint64 first = ReaderProtocol::TakeNumber(m_header.data() + 1);
        const qint64 second = ReaderProtocol::TakeNumber(m_header.data() + 9);
        if (m_ended || m_refused)
            return false;
        switch (kind) {
        case ReaderProtocol::Kind::Progress:
            m_done = first;
            m_total = second;
            askToGoOn();
            return true;
        case ReaderProtocol::Kind::Text:
            // No more than the longest text a document may give (DocumentLimits, in UTF-16
            // units), at three bytes of UTF-8 each: a reader that a document has taken over
            // cannot make this process gather more.
            if (first < 0 || first > MaxTextBytes - m_text.size())
                return false;
            m_payloadLeft = first;
            return true;
        case ReaderProtocol::Kind::Refused:
            if (first < 0 || first > MaxReasonBytes)
                return false;
            m_payloadLeft = first;
            m_refused = true;
            return true;
        case ReaderProtocol::Kind::End:
            m_ended = true;
            m_cutAtNul = first != 0;
            return true;
        }
        return false;
    }

    const OpenProgress &m_progress;
    ReaderProtocol::Header m_header{};
    qsizetype m_headerHeld = 0;
    qint64 m_payloadLeft = 0;
    qint64 m_done = 0;
    qint64 m_total = 0;
    bool m_ended = false;
    bool m_refused = false;
    bool m_cutAtNul = false;
    QByteArray m_text;
    QByteArray m_reason;
};

} // namespace

ReaderText ReadDocumentApart(QByteArrayView bytes, DocumentStart start,
                             const OpenProgress &progress)
{
    const QString program = FindProgramFile(QString::fromLatin1(ReaderProtocol::ProgramName));
    if (program.isEmpty())
        throw ReaderNotStarted(QString::fromLatin1(ReaderProtocol::ProgramName) + u" is missing"_s);
    ReaderChild child(program);
    RecordReader records(progress);

    // The content goes to the reader while its output is read: a reader that refuses the content
    // early may stop reading it.
    char prefixBytes[9];
    prefixBytes[0] = ReaderProtocol::StartByte(start);
    ReaderProtocol::PutNumber(prefixBytes + 1, bytes.size());
    const QByteArray prefix(prefixBytes, sizeof prefixBytes);
    qint64 sent = -qint64(prefix.size());
    const auto deadline
        = std::chrono::steady_clock::now() + std::chrono::seconds(ReaderLimits::clockSeconds);
    for (bool reading = true; reading;) {
        pollfd waits[2] = {{child.output().get(), POLLIN, 0}, {child.input().get(), POLLOUT, 0}};
        const bool sending = child.input().get() >= 0;
        if (::poll(waits, sending ? 2 : 1, PollMilliseconds) < 0 && errno != EINTR)
            throw DamagedDocument();
        if (sending && (waits[1].revents & (POLLOUT | POLLERR | POLLHUP))) {
            const char *from
                = sent < 0 ? prefix.constData() + prefix.size() + sent : bytes.data() + sent;
            const qint64 left = sent < 0 ? -sent : bytes.size() - sent;
            const ssize_t put = ::send(child.input().get(), from,
                                       std::size_t(std::min<qint64>(left, TransferBytes)),
                                       MSG_NOSIGNAL | MSG_DONTWAIT);
            if (put > 0)
                sent += put;
            // Everything sent, or the reader stopped reading: its output tells why.
            if (sent == bytes.size() || (put < 0 && errno != EAGAIN && errno != EINTR))
                child.input().close();
        }
        if (waits[0].revents & (POLLIN | POLLERR | POLLHUP)) {
            switch (records.readAvailable(child.output().get())) {
            case RecordReader::State::More:
                break;
            case RecordReader::State::Ended:
                reading = false;
                break;
            case RecordReader::State::Broken:
                child.end();
                throw DamagedDocument();
            }
        }
        records.askToGoOn();
        if (reading && std::chrono::steady_clock::now() > deadline) {
            child.end();
            throw DamagedDocument();
        }
    }
    const int status = child.wait();

    if (records.refused())
        throw DocumentError(records.reason());
    if (records.ended() && WIFEXITED(status) && WEXITSTATUS(status) == 0)
        return {std::move(records.text()), records.cutAtNul()};
    // A reader that crashed, or that the kernel ended at its processor time.
    throw DamagedDocument();
}

std::optional<ReaderText> ReadDocumentOf(QByteArrayView bytes, QStringView fileName,
                                         const OpenProgress &progress)
{
    const DocumentStart start = DocumentStartOf(bytes, fileName);
    if (start == DocumentStart::Text)
        return std::nullopt;
    return ReadDocumentApart(bytes, start, progress);
}
