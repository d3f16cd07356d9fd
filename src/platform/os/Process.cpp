#include "platform/os/Process.h"

#include "platform/Error.h"
#include "platform/os/Files.h"

#include <QDir>
#include <QProcessEnvironment>
#include <QStandardPaths>

#include <fcntl.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/wait.h>

#include <cerrno>
#include <csignal>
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

int LockExclusively(int descriptor)
{
    int failure = 0;
    while ((failure = ::flock(descriptor, LOCK_EX) != 0 ? errno : 0) == EINTR) {
    }
    return failure;
}

/// In the child of a process with threads, up to the exec: nothing but system calls, on what was made before the fork.
[[noreturn]] void BecomeRenaming(const CStrings& command, const CStrings& environment, int input, int report,
                                 const char* folder, const char* from, const char* to, const sigset_t& mask)
{
    ::setpgid(0, 0);
    struct sigaction standard = {};
    standard.sa_handler = SIG_DFL;
    for (int signal = 1; signal < NSIG; ++signal) {
        struct sigaction now = {};
        if (::sigaction(signal, nullptr, &now) == 0 && (signal == SIGPIPE || now.sa_handler != SIG_IGN))
            ::sigaction(signal, &standard, nullptr);
    }
    if (input >= 0)
        ::dup2(input, STDIN_FILENO);
    if (report > STDERR_FILENO + 1)
        ::close_range(STDERR_FILENO + 1, report - 1, 0);
    ::close_range(report + 1, ~0U, 0);

    int failure = 0;
    const int lock = ::open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (lock < 0)
        failure = errno;
    else if ((failure = LockExclusively(lock)) == 0 && ::rename(from, to) != 0)
        failure = errno;
    if (failure == 0) {
        ::sigprocmask(SIG_SETMASK, &mask, nullptr);
        ::execve(*command.Array(), command.Array(), environment.Array());
        failure = errno;
        ::rename(to, from);
    }
    while (::write(report, &failure, sizeof failure) < 0 && errno == EINTR) {
    }
    ::_exit(127);
}

/// As Spawn, with the renaming made by the child itself; the exec closes the lock and the report pipe.
int SpawnRenaming(pid_t& child, const CStrings& command, const CStrings& environment, const Descriptor& input,
                  const Renaming& renaming)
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
        BecomeRenaming(command, environment, input.IsOpen() ? input.Number() : -1, writeEnd.Number(), folder, from, to,
                       mask);
    const int forkFailure = forked < 0 ? errno : 0;
    pthread_sigmask(SIG_SETMASK, &mask, nullptr);
    if (forked < 0)
        return forkFailure;

    writeEnd.Close();
    int failure = 0;
    ssize_t got = 0;
    while ((got = ::read(readEnd.Number(), &failure, sizeof failure)) < 0 && errno == EINTR) {
    }
    if (got == sizeof failure) {
        while (::waitpid(forked, nullptr, 0) < 0 && errno == EINTR) {
        }
        return failure;
    }
    child = forked;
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

/// True when the file's "#!" line names that interpreter, which tells a running script from one open in an editor.
bool IsScriptOf(const QFileInfo& file, const QString& interpreter)
{
    if (!file.isFile() || !file.isExecutable())
        return false;
    const QByteArray firstLine = Head(file.filePath(), 256).split('\n').front();
    if (!firstLine.startsWith("#!"))
        return false;
    return std::ranges::any_of(firstLine.sliced(2).simplified().split(' '), [&](const QByteArray& word) {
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

FolderLock::FolderLock(const QString& folder)
    : folder_(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
{
    if (const int failure = folder_.IsOpen() ? LockExclusively(folder_.Number()) : errno)
        throw Error(err::kFileAccess, "フォルダをロックできません: " + folder + " (" + qt_error_string(failure) + ")");
}

Pipe MakePipe()
{
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0)
        throw Error(err::kFileAccess, "パイプを作成できません: " + qt_error_string(errno));
    return {Descriptor(ends[0]), Descriptor(ends[1])};
}

qint64 StartProgram(const QString& program, const QStringList& arguments, WindowStyle style, const Descriptor& input,
                    const Renaming& renaming)
{
    const QString path = ProgramPath(program);
    const CStrings command(QStringList{path} + arguments);
    const CStrings environment(EnvironmentFor(style));
    pid_t child = 0;
    if (const int failure = renaming.from.isEmpty() ? Spawn(child, command, environment, input)
                                                    : SpawnRenaming(child, command, environment, input, renaming))
        throw Error(err::kFileAccess, "プログラムを起動できません: " + path + " (" + qt_error_string(failure) + ")");
    ReapWhenEnded(child);
    return child;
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
