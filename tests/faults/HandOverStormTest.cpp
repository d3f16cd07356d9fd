#include "faults/Dice.h"
#include "faults/Saves.h"
#include "faults/Witness.h"
#include "platform/engine/Workspace.h"
#include "platform/os/Files.h"
#include "platform/os/Process.h"
#include "support/ProgramFolder.h"

#include <QDir>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/user.h>
#include <sys/wait.h>

#include <array>
#include <csignal>
#include <iostream>
#include <map>
#include <optional>
#include <thread>

extern char** environ;

namespace qv::test {
namespace {

using namespace std::chrono_literals;

/// A viewer that is not killed.
constexpr auto kWholeLife = std::chrono::microseconds::max();

/// What goes wrong in a round of hand-overs.
enum Kind {
    kKilled,          ///< the viewer is killed at any instant
    kStoppedStart,    ///< the start is stopped at one of its steps, the viewer is killed, the start goes on after
    kSlowAddin,       ///< the add-in takes its time, and the viewer may be killed meanwhile
    kMissingAddin,    ///< the add-in's program is not there
    kUnstartable,     ///< the add-in's program cannot be run
    kReplaced,        ///< another program has put another exchange file in its place
    kReset,           ///< another program has reset the exchange file's header
    kHeldFolder,      ///< another process holds the temp folder's lock for a while
    kWithArguments,   ///< the add-in is registered with arguments of its own
    kReenteredOnNew,  ///< killed while another program reads a new exchange file, and the user enters the bets again
    kReenteredAfter2, ///< the same after two such kills in a row
    kReenteredAfter3, ///< and after three
    kKinds
};
const char* const kKindNames[] = {"killed",
                                  "stopped start",
                                  "slow add-in",
                                  "missing add-in",
                                  "unstartable",
                                  "replaced",
                                  "reset",
                                  "held folder",
                                  "with arguments",
                                  "entered again on new",
                                  "entered again after 2",
                                  "entered again after 3"};

/// Where a start is stopped: in its first instant, once it has a session or group of its own, once it holds the
/// folder, once it has renamed the file.
enum class StopAt { Fork, Session, Lock, Rename, kPlaces };
const char* const kPlaceNames[] = {"fork", "session", "lock", "rename"};

/// Of each bet: whether it reached the add-in exactly once or still waits, and what the add-in got twice.
constexpr char kStormReaders[] = R"py(
import os
known = set()
cut_short = set()
figures = collections.Counter()

def storm_state():
    with open('running', 'a') as running: fcntl.flock(running, fcntl.LOCK_EX)
    received = races_in(open('received', 'rb').read())
    table = dict(rows('data/wexo_this.mdb',
                      "SELECT レースキー + 0, count(*) FROM T分析結果テーブル WHERE 種類 <> '0' GROUP BY 1"))
    assert set(table.values()) <= {2}, table
    waiting, counting = set(), set()
    for file in glob.glob('temp/QV_*.pnq.*'):
        waiting |= set(races_in(open(file, 'rb').read()))
    for file in counting_files():
        counting |= set(races_in(open(file, 'rb').read()))
    got = set(open('got').read().split()) if os.path.exists('got') else set()
    unread = [os.path.basename(f) for f in glob.glob('temp/QV_*.pnq') if os.path.basename(f) not in got]
    return received, table, waiting, counting, unread

def storm_round(results, killed):
    """The races of a round, with what the viewer told of them, and those whose hand-over was cut short."""
    received, table, waiting, counting, unread = storm_state()
    faults = []
    faults += ['sent twice: %d' % race for race, times in received.items() if times > 1]
    faults += ['sent and waiting: %d' % race for race in received if race in table]
    faults += ['never started: ' + name for name in unread]
    for race, said in results.items():
        if said == 'Started' and received[race] != 1: faults.append('said sent, not sent: %d' % race)
        # A later hand-over of the round may have taken what waits.
        if said in ('Failed', 'Undecided') and not received[race] and race not in waiting and race not in table:
            faults.append('neither sent nor waiting: %d' % race)
        if said == 'NotStored' and (received[race] or race in table or race in waiting):
            faults.append('said not stored, stored: %d' % race)
    confirmed = [race for race, said in results.items() if said in ('Started', 'Failed', 'Undecided')]
    known.update(received, table, counting, confirmed)
    figures['bets confirmed'] += 2 * len(confirmed)
    cut_short.update(killed)
    figures['bets cut short'] += 2 * len(killed)
    figures['bets waiting after their round'] += 2 * len([r for r in confirmed + killed if r in table or r in waiting])
    return '; '.join(faults) or 'ok'

def storm_flush():
    """After a hand-over that nothing went wrong in: every bet ever stored has reached the add-in once."""
    received, table, waiting, counting, unread = storm_state()
    faults = ['lost: %d' % race for race in sorted(known) if received[race] != 1]
    faults += ['never started: ' + name for name in unread]
    faults += ['still waiting: %s %s' % (sorted(table), sorted(waiting))] if table or waiting else []
    figures['bets sent'] = 2 * len(received)
    figures['bets sent twice'] = 2 * len([race for race, times in received.items() if times > 1])
    figures['bets lost'] = 2 * len([race for race in known if not received[race]])
    figures['bets cut short and sent'] = 2 * len([race for race in cut_short if received[race]])
    return '; '.join(faults) or 'ok'

def storm_figures():
    return ', '.join('%s %d' % item for item in sorted(figures.items()))
)py";

/// The hand-over program in a process group of its own, as a shell with job control starts a program. It ends with
/// the test.
class Viewer {
public:
    explicit Viewer(const QStringList& races)
    {
        std::vector<QByteArray> words{QFile::encodeName(ExecutableDir() + "handover")};
        for (const QString& race : races)
            words.push_back(race.toLatin1());
        std::vector<char*> arguments;
        for (QByteArray& word : words)
            arguments.push_back(word.data());
        arguments.push_back(nullptr);
        int ends[2];
        if (::pipe2(ends, O_CLOEXEC) != 0)
            throw std::runtime_error("no pipe");
        pid_ = ::fork();
        if (pid_ == 0) {
            ::setpgid(0, 0);
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            ::dup2(ends[1], STDOUT_FILENO);
            ::execve(arguments[0], arguments.data(), environ);
            ::_exit(127);
        }
        ::close(ends[1]);
        output_ = ends[0];
    }
    ~Viewer()
    {
        Kill();
        Reap();
        ::close(output_);
    }

    pid_t Pid() const { return pid_; }

    /// The next line, or nothing once the viewer has ended or after a long while.
    std::optional<QString> Line(std::chrono::milliseconds patience = 60s)
    {
        for (;;) {
            if (const qsizetype end = buffer_.indexOf('\n'); end >= 0) {
                QString line = QString::fromUtf8(buffer_.first(end));
                buffer_.remove(0, end + 1);
                return line;
            }
            pollfd ready{output_, POLLIN, 0};
            if (::poll(&ready, 1, int(patience.count())) <= 0)
                return {};
            char bytes[256];
            const ssize_t got = ::read(output_, bytes, sizeof bytes);
            if (got <= 0)
                return {};
            buffer_.append(bytes, got);
        }
    }

    /// Also once it has ended, since a start that it made may still hold its output.
    bool HasEnded()
    {
        if (const pid_t got = reaped_ ? 0 : ::waitpid(pid_, nullptr, WNOHANG);
            got == pid_ || (got < 0 && errno == ECHILD))
            reaped_ = true; // or by the one that followed it
        return reaped_;
    }

    void Kill() const
    {
        if (!reaped_)
            ::kill(pid_, SIGKILL);
    }

    void Reap()
    {
        while (!reaped_) {
            if (::waitpid(pid_, nullptr, 0) == pid_ || errno != EINTR)
                reaped_ = true;
        }
    }

private:
    pid_t pid_ = 0;
    int output_ = -1;
    QByteArray buffer_;
    bool reaped_ = false;
};

/// Follows the viewer up to its next start and leaves that stopped at `place`. Gives the start, or 0 when the viewer
/// started nothing or the start took over before it came there.
pid_t StopTheStart(pid_t viewer, StopAt place)
{
    if (::ptrace(PTRACE_SEIZE, viewer, 0, PTRACE_O_TRACEFORK | PTRACE_O_TRACESYSGOOD | PTRACE_O_TRACEEXEC) != 0)
        throw std::runtime_error("cannot follow the viewer");
    pid_t start = 0;
    for (int status = 0; !start;) {
        if (::waitpid(viewer, &status, __WALL) != viewer || !WIFSTOPPED(status))
            return 0; // ended
        if (status >> 8 == (SIGTRAP | (PTRACE_EVENT_FORK << 8))) {
            unsigned long forked = 0;
            ::ptrace(PTRACE_GETEVENTMSG, viewer, 0, &forked);
            start = pid_t(forked);
            ::ptrace(PTRACE_DETACH, viewer, 0, 0);
            break;
        }
        const int signal = status >> 16 != 0 ? 0 : WSTOPSIG(status);
        ::ptrace(PTRACE_CONT, viewer, 0, signal);
    }

    const auto stopHere = [&] {
        ::kill(start, SIGSTOP); // delivered as soon as it runs again
        ::ptrace(PTRACE_DETACH, start, 0, 0);
        return start;
    };
    int status = 0;
    if (::waitpid(start, &status, __WALL) != start || !WIFSTOPPED(status))
        return 0;
    if (place == StopAt::Fork)
        return stopHere();
    ::ptrace(PTRACE_SETOPTIONS, start, 0, PTRACE_O_TRACESYSGOOD | PTRACE_O_TRACEEXEC);
    int signal = 0;
    for (;;) {
        ::ptrace(PTRACE_SYSCALL, start, 0, signal);
        signal = 0;
        if (::waitpid(start, &status, __WALL) != start || !WIFSTOPPED(status))
            return 0;
        if (status >> 8 == (SIGTRAP | (PTRACE_EVENT_EXEC << 8))) {
            ::ptrace(PTRACE_DETACH, start, 0, 0);
            return 0;
        }
        if (WSTOPSIG(status) != (SIGTRAP | 0x80)) {
            signal = status >> 16 != 0 ? 0 : WSTOPSIG(status);
            continue;
        }
        __ptrace_syscall_info call{};
        ::ptrace(PTRACE_GET_SYSCALL_INFO, start, sizeof call, &call);
        if (call.op != PTRACE_SYSCALL_INFO_EXIT)
            continue;
        const auto number = [&] {
            user_regs_struct registers{};
            ::ptrace(PTRACE_GETREGS, start, 0, &registers);
            return long(registers.orig_rax);
        }();
        const bool there =
            (place == StopAt::Session && (number == SYS_setsid || number == SYS_setpgid)) ||
            (place == StopAt::Lock && number == SYS_flock && call.exit.rval == 0) ||
            (place == StopAt::Rename && (number == SYS_rename || number == SYS_renameat || number == SYS_renameat2));
        if (there)
            return stopHere();
    }
}

class HandOverStorm : public testing::Test {
protected:
    HandOverStorm()
    {
        folder.Write("received", {});
        folder.Write("got", {});
        // The last argument is the file; "slow" makes it take its time.
        folder.AddProgram("addin.exe", R"(for file; do :; done; [ -e slow ] && sleep 0.$(($$ % 4))
exec 9>>received; flock 9; cat "$file" >&9 && basename "$file" >> got)");
        Register("addin.exe");
    }

    void Register(const QString& command) const
    {
        folder.Execute({"DELETE FROM Sアドイン管理"});
        folder.Insert("Sアドイン管理", {{"ソフトID", "Pellorin"}, {"パス", command}});
    }

    static void SetHeader(const QString& file, int number)
    {
        Workspace other;
        other.OpenDatabase(file).ExecuteScript("PRAGMA user_version = " + QString::number(number));
    }

    QStringList NextRaces(int count)
    {
        QStringList races;
        while (count-- > 0)
            races += QString::number(++race_);
        return races;
    }

    /// Runs the viewer to its end, or kills it after `life`; gives what it said of each race.
    static std::map<QString, QString> Results(Viewer& viewer, std::chrono::microseconds life)
    {
        std::map<QString, QString> results;
        QElapsedTimer clock;
        clock.start();
        for (bool ended = false;;) {
            auto left = 200ms;
            if (life != kWholeLife)
                left = std::min(left, std::chrono::duration_cast<std::chrono::milliseconds>(
                                          life - std::chrono::nanoseconds(clock.nsecsElapsed())));
            if (left <= 0ms)
                break;
            if (const auto line = viewer.Line(left)) {
                if (const QStringList words = line->split(u' '); words.size() == 2)
                    results[words[0]] = words[1];
            } else if (ended) {
                break; // and all that it wrote has been read
            } else {
                ended = viewer.HasEnded();
            }
        }
        viewer.Kill();
        viewer.Reap();
        return results;
    }

    /// Puts a changed copy of the exchange file in its place, as another program does. It reads the file first, which
    /// rolls back what a killed viewer left half done: a copy of that would be another file for the journal beside it.
    void Replace(const QString& change) const
    {
        const QString file = folder.Path("data/wexo_this.mdb");
        const QString made = folder.Path("data/new.mdb");
        Workspace other;
        other.OpenDatabase(file).OpenRecordset("SELECT count(*) FROM T分析結果テーブル");
        QFile::remove(made);
        QFile::copy(file, made);
        other.OpenDatabase(made).ExecuteScript(change);
        ::rename(QFile::encodeName(made).constData(), QFile::encodeName(file).constData());
    }

    /// The viewer is killed `kills` times while another program reads the exchange file, which keeps any commit from
    /// coming; then the user enters the same bets again, and they must go once.
    QString Reentered(const QStringList& races, int kills)
    {
        const QString exchange = folder.Path("data/wexo_this.mdb");
        for (int kill = 0; kill < kills; ++kill) {
            Workspace other;
            const Database reader = other.OpenDatabase(exchange);
            reader.ExecuteScript("BEGIN; SELECT count(*) FROM T分析結果テーブル");
            Viewer viewer(races);
            if (viewer.Line() != "ready")
                return "the viewer never got ready";
            // Long enough for it to be waiting for its commit, short of its giving up.
            if (const auto results = Results(viewer, std::chrono::microseconds(dice.Below(600'000))); !results.empty())
                return "gave " + results.begin()->second + " under another program's read";
        }
        if (const QString verdict = witness.Ask("storm_round({}, [" + races.join(", ") + "])"); verdict != "ok")
            return verdict;
        Viewer viewer(races);
        if (viewer.Line() != "ready")
            return "the viewer never got ready";
        QStringList said;
        for (const auto& [race, result] : Results(viewer, kWholeLife))
            said += race + ": '" + result + "'";
        return witness.Ask("storm_round({" + said.join(", ") + "}, [])");
    }

    /// A round of the kind; gives the figures' witness its verdict.
    QString Round(Kind kind)
    {
        const QStringList races = NextRaces(1 + dice.Below(3));
        if (kind == kReenteredOnNew) // with the rows that wait: a header of 0, none of our own
            Replace("DROP TABLE IF EXISTS QV受け渡し; PRAGMA user_version = 0");
        if (kind >= kReenteredOnNew)
            return Reentered(races, 1 + kind - kReenteredOnNew);
        auto life = kWholeLife;
        if (kind == kKilled || dice.OneIn(kind == kSlowAddin ? 2 : 4))
            life = std::chrono::microseconds(dice.Below(1000 + oneHandOver_ * races.size()));

        std::optional<FolderLock> held;
        std::thread release;
        switch (kind) {
        case kSlowAddin:
            folder.Write("slow", {});
            break;
        case kMissingAddin:
            QFile::rename(folder.Path("addin.exe"), folder.Path("away"));
            break;
        case kUnstartable:
            QFile::setPermissions(folder.Path("addin.exe"), QFile::ReadOwner | QFile::WriteOwner);
            break;
        case kReplaced:
            Replace("PRAGMA user_version = 0");
            break;
        case kReset:
            SetHeader(folder.Path("data/wexo_this.mdb"), 0);
            break;
        case kHeldFolder:
            QDir().mkpath(folder.Path("temp"));
            held.emplace(folder.Path("temp"));
            release = std::thread([&, hold = std::chrono::milliseconds(dice.Below(3500))] {
                std::this_thread::sleep_for(hold);
                held.reset();
            });
            break;
        case kWithArguments:
            Register('"' + folder.Path("addin.exe") + "\" --auto");
            break;
        default:
            break;
        }

        Viewer viewer(races);
        pid_t stopped = 0;
        if (kind != kStoppedStart && viewer.Line() != "ready")
            return "the viewer never got ready";
        if (kind == kStoppedStart) {
            const auto place = StopAt(dice.Below(int(StopAt::kPlaces)));
            stopped = StopTheStart(viewer.Pid(), place);
            ++places_[int(place)][stopped != 0];
            // The viewer dies as the start stands still, at once or a little later, or gives up waiting for it and
            // goes on to its next race.
            if (dice.OneIn(3)) {
                life = kWholeLife;
            } else {
                std::this_thread::sleep_for(std::chrono::microseconds(dice.Below(20'000)));
                life = 0us;
            }
        }
        const auto results = Results(viewer, life);
        if (release.joinable())
            release.join();

        QFile::remove(folder.Path("slow"));
        QFile::rename(folder.Path("away"), folder.Path("addin.exe"));
        QFile::setPermissions(folder.Path("addin.exe"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        if (kind == kWithArguments)
            Register("addin.exe");
        if (stopped)
            ::kill(stopped, SIGCONT); // once the viewer has gone

        QStringList said;
        QStringList killed;
        for (const QString& race : races) {
            if (const auto result = results.find(race); result != results.end())
                said += race + ": '" + result->second + "'";
            else
                killed += race;
        }
        return witness.Ask("storm_round({" + said.join(", ") + "}, [" + killed.join(", ") + "])");
    }

    /// A round with nothing wrong, which takes every bet that waits.
    QString Flush()
    {
        QElapsedTimer took;
        took.start();
        Viewer viewer(NextRaces(1));
        if (viewer.Line() != "ready")
            return "the flush never got ready";
        const qint64 ready = took.nsecsElapsed();
        const auto results = Results(viewer, kWholeLife);
        oneHandOver_ = (took.nsecsElapsed() - ready) / 1000; // for the kills to come
        if (results.size() != 1 || results.begin()->second != "Started")
            return "the flush gave " + (results.empty() ? QString("nothing") : results.begin()->second);
        return witness.Ask("storm_flush()");
    }

    ProgramFolder folder;
    Dice dice;
    Witness witness{kSaveReaders + QString(kStormReaders)};
    std::array<int, kKinds> rounds_{};
    std::array<std::array<int, 2>, int(StopAt::kPlaces)> places_{}; ///< Missed, caught.

private:
    int race_ = 0;
    qint64 oneHandOver_ = 20'000; ///< Microseconds.
};

TEST_F(HandOverStorm, NoBetIsSentTwiceOrLostWhateverGoesWrong)
{
    const int total = Rounds(2 * kKinds);
    for (int round = 1; round <= total; ++round) {
        // Every kind once in each of the first rounds, so that even a short storm has them all.
        const auto kind = Kind(round <= kKinds ? round - 1 : dice.Below(kKinds));
        ++rounds_[kind];
        ASSERT_EQ(Round(kind), "ok") << "round " << round << ", " << kKindNames[kind];
        if (dice.OneIn(4) || round == total) {
            ASSERT_EQ(Flush(), "ok") << "after round " << round;
        }
    }

    std::cout << total << " rounds:";
    for (int kind = 0; kind < kKinds; ++kind)
        std::cout << ' ' << kKindNames[kind] << ' ' << rounds_[kind] << (kind + 1 < kKinds ? ',' : ';');
    std::cout << " starts stopped at";
    for (int place = 0; place < int(StopAt::kPlaces); ++place)
        std::cout << ' ' << kPlaceNames[place] << ' ' << places_[place][1] << '/'
                  << places_[place][0] + places_[place][1];
    std::cout << '\n' << witness.Ask("storm_figures()").toStdString() << '\n';
}

} // namespace
} // namespace qv::test
