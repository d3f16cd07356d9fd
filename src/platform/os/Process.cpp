#include "platform/os/Process.h"

#include "platform/Error.h"
#include "platform/os/Files.h"
#include "platform/os/SystemCause.h"

#include <QDir>
#include <QProcessEnvironment>
#include <QStandardPaths>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/wait.h>

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <thread>
#include <vector>

namespace qv {
namespace {

constexpr char kStyleVariable[] = "ORVANTA_WINDOW_STYLE";

/// Texts as the null-ended array that exec takes.
class CStrings {
public:
    explicit CStrings(const QStringList& texts)
    {
        for (const QString& text : texts)
            pointers_.push_back(bytes_.emplace_back(text.toLocal8Bit()).data());
        pointers_.push_back(nullptr);
    }

    char* const* Array() const { return pointers_.data(); }

private:
    std::vector<QByteArray> bytes_;
    std::vector<char*> pointers_;
};

QStringList EnvironmentFor(WindowStyle style)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (style == WindowStyle::None)
        environment.remove(kStyleVariable);
    else
        environment.insert(kStyleVariable, QString::number(static_cast<int>(style)));
    return environment.toStringList();
}

/// Gives 0 or the system's error number.
int Spawn(pid_t& child, const CStrings& command, const CStrings& environment, const Descriptor& input)
{
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    if (input.IsOpen())
        posix_spawn_file_actions_adddup2(&files, input.Number(), STDIN_FILENO);
    posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);

    // Qt ignores SIGPIPE once it has used the network, and a child would inherit that.
    sigset_t restored;
    sigemptyset(&restored);
    sigaddset(&restored, SIGPIPE);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setsigdefault(&attributes, &restored);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGDEF);

    const int failure =
        posix_spawn(&child, *command.Array(), &files, &attributes, command.Array(), environment.Array());
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&files);
    return failure;
}

/// Failures of a start that the system has no number for.
constexpr int kFolderBusy = -1;
constexpr int kEndingSignal = -2;

QString Cause(int failure)
{
    if (failure == kFolderBusy)
        return "フォルダが他の処理に使われたままです";
    if (failure == kEndingSignal)
        return "起動の途中で終了の指示を受けました";
    return SystemCause(failure);
}

std::int64_t MonotonicMs()
{
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return std::int64_t(now.tv_sec) * 1000 + now.tv_nsec / 1'000'000;
}

/// Gives 0, the system's error number or kFolderBusy. Nothing but system calls, for the child of a fork.
int LockExclusively(int descriptor, std::chrono::milliseconds wait)
{
    const std::int64_t deadline = MonotonicMs() + wait.count();
    while (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK && errno != EINTR)
            return errno;
        if (MonotonicMs() >= deadline)
            return kFolderBusy;
        const timespec pause{0, 5'000'000};
        ::nanosleep(&pause, nullptr);
    }
    return 0;
}

/// True when a signal is waiting that would end the process as soon as `mask` lets it through.
bool EndingSignalWaits(const sigset_t& mask)
{
    sigset_t pending;
    if (::sigpending(&pending) != 0)
        return false;
    for (int signal = 1; signal < NSIG; ++signal) {
        if (!::sigismember(&pending, signal) || ::sigismember(&mask, signal))
            continue;
        switch (signal) { // these stop or do nothing by default
        case SIGCHLD:
        case SIGCONT:
        case SIGURG:
        case SIGWINCH:
        case SIGSTOP:
        case SIGTSTP:
        case SIGTTIN:
        case SIGTTOU:
            continue;
        default:
            break;
        }
        struct sigaction now = {};
        if (::sigaction(signal, nullptr, &now) == 0 && now.sa_handler == SIG_DFL)
            return true;
    }
    return false;
}

/// In the child of a process with threads, up to the exec: nothing but system calls, on what was made before the fork.
[[noreturn]] void BecomeRenaming(const CStrings& command, const CStrings& environment, int report, const char* folder,
                                 const char* from, const char* to, const sigset_t& mask)
{
    // Out of this process's session, where its end would send a stopped start SIGHUP.
    ::setsid();
    struct sigaction standard = {};
    standard.sa_handler = SIG_DFL;
    for (int signal = 1; signal < NSIG; ++signal) {
        struct sigaction now = {};
        if (::sigaction(signal, nullptr, &now) == 0 && (signal == SIGPIPE || now.sa_handler != SIG_IGN))
            ::sigaction(signal, &standard, nullptr);
    }
    if (report > STDERR_FILENO + 1)
        ::close_range(STDERR_FILENO + 1, report - 1, 0);
    ::close_range(report + 1, ~0U, 0);

    int failure = 0;
    const int lock = ::open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (lock < 0)
        failure = errno;
    else if ((failure = LockExclusively(lock, kFolderWait)) == 0 && ::rename(from, to) != 0)
        failure = errno;
    if (failure == 0) {
        // What was sent while the start was stopped, before it had a session of its own, arrives with the mask.
        if (EndingSignalWaits(mask)) {
            failure = kEndingSignal;
        } else {
            ::sigprocmask(SIG_SETMASK, &mask, nullptr);
            ::execve(*command.Array(), command.Array(), environment.Array());
            failure = errno;
        }
        ::rename(to, from);
    }
    while (::write(report, &failure, sizeof failure) < 0 && errno == EINTR) {
    }
    ::_exit(127);
}

/// As Spawn, with the renaming made by the child itself; the exec closes the lock and the report pipe. Sets
/// `undecided` when the child has neither reported nor taken over after a while.
int SpawnRenaming(pid_t& child, const CStrings& command, const CStrings& environment, const Renaming& renaming,
                  bool& undecided)
{
    const QByteArray from = QFile::encodeName(renaming.from);
    const QByteArray to = QFile::encodeName(renaming.to);
    const QByteArray folder = QFile::encodeName(QFileInfo(renaming.from).absolutePath());
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0)
        return errno;
    Descriptor readEnd(ends[0]);
    Descriptor writeEnd(ends[1]);

    // Blocked until the child has put back the default handlers, so that none of ours runs there.
    sigset_t all;
    sigset_t mask;
    sigfillset(&all);
    pthread_sigmask(SIG_SETMASK, &all, &mask);
    const pid_t forked = ::fork();
    if (forked == 0)
        BecomeRenaming(command, environment, writeEnd.Number(), folder, from, to, mask);
    const int forkFailure = forked < 0 ? errno : 0;
    pthread_sigmask(SIG_SETMASK, &mask, nullptr);
    if (forked < 0)
        return forkFailure;

    writeEnd.Close();
    // A start that is stopped, or waits for the folder, must not hold this process for longer than its wait.
    const std::int64_t deadline = MonotonicMs() + (kFolderWait + std::chrono::seconds(1)).count();
    pollfd report{readEnd.Number(), POLLIN, 0};
    int ready = 0;
    while ((ready = ::poll(&report, 1, int(std::max<std::int64_t>(0, deadline - MonotonicMs())))) < 0 &&
           errno == EINTR) {
    }
    child = forked;
    if (ready <= 0) {
        undecided = true;
        return 0;
    }
    int failure = 0;
    ssize_t got = 0;
    while ((got = ::read(readEnd.Number(), &failure, sizeof failure)) < 0 && errno == EINTR) {
    }
    if (got == sizeof failure) {
        child = 0;
        while (::waitpid(forked, nullptr, 0) < 0 && errno == EINTR) {
        }
        return failure;
    }
    return 0;
}

/// A sleeping thread needs neither the event loop nor SIGCHLD, which Qt may want for itself.
void ReapWhenEnded(pid_t child)
{
    std::thread([child] {
        while (::waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
        }
    }).detach();
}

QByteArray Head(const QString& path, qint64 size)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.read(size) : QByteArray();
}

/// The words of a script's "#!" line: its interpreter and that one's arguments. None for any other file.
QByteArrayList InterpreterLine(const QString& path)
{
    const QByteArray firstLine = Head(path, 256).split('\n').front();
    return firstLine.startsWith("#!") ? firstLine.sliced(2).simplified().split(' ') : QByteArrayList();
}

/// True when the file's "#!" line names that interpreter, which tells a running script from one open in an editor.
bool IsScriptOf(const QFileInfo& file, const QString& interpreter)
{
    if (!file.isFile() || !file.isExecutable())
        return false;
    return std::ranges::any_of(InterpreterLine(file.filePath()), [&](const QByteArray& word) {
        return QFileInfo(QFile::decodeName(word)).fileName() == QFileInfo(interpreter).fileName();
    });
}

/// Empty for a zombie and for a kernel thread, which have no command line.
QString ProgramOf(const QString& processFolder)
{
    const QStringList words = QString::fromLocal8Bit(Head(processFolder + "/cmdline", 8192)).split(QChar::Null);
    const auto operand =
        std::find_if(words.begin() + 1, words.end(), [](auto& word) { return !word.startsWith(u'-'); });
    if (operand != words.end() && IsScriptOf(QFileInfo(QDir(processFolder + "/cwd"), *operand), words.front()))
        return *operand;
    return words.front();
}

/// Why the program at `path` could not be started. The system tells a script whose interpreter is missing as if the
/// script itself were.
QString StartCause(const QString& path, int failure)
{
    if (failure == ENOENT && QFileInfo(path).isFile()) {
        if (const QByteArrayList line = InterpreterLine(path); !line.isEmpty())
            return "スクリプトを実行するプログラムがありません: " + QString::fromLocal8Bit(line.front());
        return "プログラムの実行に必要なファイルがありません";
    }
    return Cause(failure);
}

Error StartFailure(const QString& path, int failure)
{
    return Error(err::kFileAccess, "プログラムを起動できません: " + path + " (" + StartCause(path, failure) + ")");
}

} // namespace

QString ProgramPath(const QString& program)
{
    QString bare = program;
    if (bare.size() >= 2 && bare.startsWith(u'"') && bare.endsWith(u'"'))
        bare = bare.sliced(1, bare.size() - 2);
    const QString path = NativePath(bare);
    if (QFileInfo(path).isFile())
        return QDir::current().absoluteFilePath(path);
    const QString onPath = path.contains(u'/') ? QString() : QStandardPaths::findExecutable(bare);
    if (onPath.isEmpty())
        throw Error(err::kFileNotFound, "プログラムが見つかりません: " + bare);
    return onPath;
}

FolderLock::FolderLock(const QString& folder, std::chrono::milliseconds wait)
    : folder_(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
{
    if (const int failure = folder_.IsOpen() ? LockExclusively(folder_.Number(), wait) : errno)
        throw Error(err::kFileAccess, "フォルダをロックできません: " + folder + " (" + Cause(failure) + ")");
}

Pipe MakePipe()
{
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0)
        throw Error(err::kFileAccess, "パイプを作成できません: " + SystemCause(errno));
    return {Descriptor(ends[0]), Descriptor(ends[1])};
}

qint64 StartProgram(const QString& program, const QStringList& arguments, WindowStyle style, const Descriptor& input)
{
    const QString path = ProgramPath(program);
    const CStrings command(QStringList{path} + arguments);
    const CStrings environment(EnvironmentFor(style));
    pid_t child = 0;
    if (const int failure = Spawn(child, command, environment, input))
        throw StartFailure(path, failure);
    ReapWhenEnded(child);
    return child;
}

Start StartRenaming(const QString& program, const QStringList& arguments, WindowStyle style, const Renaming& renaming)
{
    const QString path = ProgramPath(program);
    const CStrings command(QStringList{path} + arguments);
    const CStrings environment(EnvironmentFor(style));
    pid_t child = 0;
    bool undecided = false;
    if (const int failure = SpawnRenaming(child, command, environment, renaming, undecided))
        throw StartFailure(path, failure);
    if (child > 0)
        ReapWhenEnded(child);
    return undecided ? Start::Undecided : Start::Done;
}

bool HasEnded(qint64 processId)
{
    // Once reaped it is no child of ours, whoever is given its number next.
    siginfo_t ended{};
    return ::waitid(P_PID, static_cast<id_t>(processId), &ended, WEXITED | WNOHANG | WNOWAIT) != 0 || ended.si_pid != 0;
}

QStringList RunningPrograms()
{
    QStringList programs;
    for (const QString& process : QDir("/proc").entryList({"[0-9]*"}, QDir::Dirs, QDir::Unsorted)) {
        if (const QString program = ProgramOf("/proc/" + process); !program.isEmpty())
            programs += program;
    }
    return programs;
}

void EndProgram(int status)
{
    std::_Exit(status);
}

} // namespace qv
