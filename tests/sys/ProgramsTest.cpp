/*
 * Checks how program names are cut, how a running copy of a program is recognised, and how a child
 * process is started with a pipe to its input. The tests run real scripts and processes and look
 * at them through /proc. Because a process takes time to reach the state a test needs, each step
 * waits for a sign of it, such as a printed line, before the next.
 */
#include "support/TempFolder.h"
#include "sys/mdlKTPipeServer.h"
#include "sys/mdlKTShellEx.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTimer>
#include <gtest/gtest.h>

namespace qv::test {
namespace {

/// Other tests run at the same time, and every process of the machine counts.
QString UniqueName()
{
    return "HistoryViewer" + QString::number(QCoreApplication::applicationPid()) + ".exe";
}

TEST(ProgramNames, LoseFolderAndExtension)
{
    // The second argument set to 1 gives the name in capitals. The dot in the folder v1.2 must not
    // be taken for the start of the extension.
    EXPECT_EQ(GetExeBase(R"(D:\Program Files\VADiravav.exe)", 0), "VADiravav");
    EXPECT_EQ(GetExeBase("/opt/v1.2/VADiravav.exe", 1), "VADIRAVAV");
    // A name of two letters without an extension gives nothing here, while GetFileBase below
    // returns "sh" whole.
    EXPECT_EQ(GetExeBase("ab", 0), "");
    EXPECT_EQ(GetFileBase(R"(D:\v1.2\VADiravav.exe)"), "VADiravav");
    // The drive's colon ends the folder part even without a slash, and the name stops at its first
    // dot.
    EXPECT_EQ(GetFileBase("D:one.two.exe"), "one");
    EXPECT_EQ(GetFileBase("/usr/bin/sh"), "sh");
}

TEST(ShellIfNotRunning, StartsNoSecondCopy)
{
    const QString name = UniqueName();
    const struct {
        QString running;
        QByteArray interpreter;
        bool counts;
    } cases[] = {
        {name, "/bin/sh", true},           {name, "/bin/sh -e", true},         {name, "/usr/bin/env sh", true},
        {name.toUpper(), "/bin/sh", true}, {name.toLower(), "/bin/sh", false},
    };
    for (const auto& [running, interpreter, counts] : cases) {
        const TempFolder folder;
        folder.AddProgram(name);
        folder.AddProgram("other/" + running);
        // AddProgram has made the file executable; writing it again replaces the content and keeps
        // that permission.
        folder.Write("other/" + running, "#!" + interpreter + "\necho up; read line\n");
        QProcess other;
        other.start("other/" + running, QStringList());
        // The word "up" shows that the interpreter has the script running. The script then blocks
        // on its input, so it is still alive during the check.
        ASSERT_TRUE(other.waitForReadyRead());

        const qint64 started = ShellIfNotRunning(name, WindowStyle::NormalFocus);
        EXPECT_EQ(started == 0, counts) << running << " " << interpreter.toStdString();

        // A copy that was started must be gone before the next round, which would otherwise find
        // it running.
        EXPECT_TRUE(started == 0 || WaitFor([&] { return HasEnded(started); }));
        other.close();
    }
}

TEST(ShellIfNotRunning, SeesABinaryButNeitherItsZombieNorAReaderOfItsFile)
{
    const TempFolder folder;
    const QString name = UniqueName();
    folder.AddProgram(name);
    QDir().mkdir("other");
    // This copy is a real binary under the name, so no interpreter stands between the process and
    // its file.
    QFile::copy("/bin/sh", "other/" + name);

    // The shell turns into a reader of the script, and as such never reaps the child that it started.
    QProcess parent;
    // A shell gives a background command an empty input, so the real one is saved as descriptor 3
    // and handed to the child. The child prints its process number and waits for a line. The exec
    // then puts tail in the shell's place under the same process number, with the script's name on
    // its command line.
    parent.start("sh", {"-c", "exec 3<&0; other/$0 -c 'echo $$; read line' <&3 & exec tail -qfn0 $0", name});
    ASSERT_TRUE(parent.waitForReadyRead());
    const QByteArray child = parent.readLine().trimmed();
    EXPECT_EQ(ShellIfNotRunning(name, WindowStyle::NormalFocus), 0);

    // Until the exec has happened the shell could still reap the child, and no zombie would stay
    // behind.
    ASSERT_TRUE(WaitFor(
        [&] { return QFile::symLinkTarget(QString("/proc/%1/exe").arg(parent.processId())).endsWith("tail"); }));
    // The end of input finishes the child's read. Its parent never waits for it, so /proc shows it
    // in state Z after the bracketed name.
    parent.closeWriteChannel();
    ASSERT_TRUE(WaitFor([&] {
        QFile status("/proc/" + child + "/stat");
        return status.open(QIODevice::ReadOnly) && status.readAll().contains(") Z ");
    }));
    EXPECT_NE(ShellIfNotRunning(name, WindowStyle::NormalFocus), 0);
    EXPECT_EQ(folder.ArgumentsOf(name), QStringList());
    parent.close();
}

TEST(RunProcess, HandsOverThePipeToTheChildsInput)
{
    const TempFolder folder;
    // The body makes everything read from the input the program's only argument, so the recorded
    // arguments show what came through the pipe.
    folder.AddProgram("child", R"sh(set -- "$(cat)")sh");
    qint64 child = 0;
    Descriptor pipe;

    ASSERT_TRUE(RunProcess({"child"}, child, pipe, WindowStyle::None, false));
    EXPECT_FALSE(HasEnded(child));
    EXPECT_EQ(::write(pipe.Number(), "hello", 5), 5);
    // cat ends only when the pipe closes, which is why the child was sure to be running above.
    pipe.Close();
    EXPECT_EQ(folder.ArgumentsOf("child"), QStringList{"hello"});

    // The number of the earlier child is still in `child`; a failed start must set it back to 0.
    EXPECT_FALSE(RunProcess({"missing"}, child, pipe, WindowStyle::None, true));
    EXPECT_EQ(child, 0);
}

TEST(RunProcess, WaitsWithEventsRunningAndLeavesNoDescriptorOpen)
{
    const TempFolder folder;
    folder.AddProgram("child", "cat; until [ -e go ]; do sleep 0.01; done");
    // Listing the directory opens a descriptor itself, but does so in both counts, so the
    // comparison holds.
    const auto descriptors = [] { return QDir("/proc/self/fd").entryList(QDir::AllEntries | QDir::System).size(); };
    const qsizetype before = descriptors();
    // The child loops until this file exists, and the timer fires only if RunProcess keeps events
    // running while it waits. A wait that blocked them would never end.
    QTimer::singleShot(0, [&] { folder.Write("go", ""); });
    qint64 child = 0;
    Descriptor pipe;

    EXPECT_TRUE(RunProcess({"child"}, child, pipe, WindowStyle::None, true));

    EXPECT_TRUE(QFile::exists("child.args"));
    EXPECT_EQ(descriptors(), before);
}

} // namespace
} // namespace qv::test
