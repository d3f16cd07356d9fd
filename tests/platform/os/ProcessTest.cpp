#include "platform/os/Process.h"

#include "platform/Error.h"
#include "platform/os/InstanceLock.h"
#include "support/TempFolder.h"

#include <QFile>
#include <QScopeGuard>
#include <gmock/gmock.h>

#include <fcntl.h>
#include <unistd.h>

#include <csignal>

#include <optional>
#include <thread>

namespace qv::test {
namespace {

TEST(Process, ArgumentsArriveAsTheyAreAtAStoredPath)
{
    const TempFolder folder;
    const QString program = "home/drives/D/Program Files/投票 Add-in.exe";
    folder.AddProgram(program);
    // An empty argument, spaces, quotes and shell characters would be lost or altered if the
    // command went through a shell or were joined into one line.
    const QStringList arguments{"-nml", "a b", "", "$(touch x); \"*\"", "中山"};

    for (const char* stored : {R"(D:\program files\投票 add-in.EXE)", R"("D:\Program Files\投票 Add-in.exe")"}) {
        StartProgram(stored, arguments, WindowStyle::None);
        EXPECT_EQ(folder.ArgumentsOf(program), arguments);
        // Otherwise the second round could pass on the arguments recorded by the first.
        QFile::remove(program + ".args");
    }
}

TEST(Process, ABareNameIsSoughtHereAndThenOnThePath)
{
    const TempFolder folder;
    folder.AddProgram("Both.exe");
    folder.AddProgram("bin/Both.exe");
    folder.AddProgram("bin/Only.exe");
    const QByteArray path = qgetenv("PATH");
    // Puts the old path back however the test ends, since the tests after it share this process's
    // environment.
    const QScopeGuard restore([&] { qputenv("PATH", path); });
    qputenv("PATH", folder.Path("bin:").toUtf8() + path);

    StartProgram("Both.exe", {"here"}, WindowStyle::None);
    StartProgram("Only.exe", {"path"}, WindowStyle::None);

    EXPECT_EQ(folder.ArgumentsOf("Both.exe"), QStringList{"here"});
    EXPECT_EQ(folder.ArgumentsOf("bin/Only.exe"), QStringList{"path"});
}

/// Both ways of starting tell why in words of ours, whatever the system's own words are.
TEST(Process, WhatCannotStartIsAnErrorThatSaysWhy)
{
    const TempFolder folder;
    // Written as an ordinary file without the right to execute. The two below are first made as
    // programs and then overwritten, so they keep that right and fail for their contents instead.
    folder.Write("plain.exe", "#!/bin/sh\n");
    folder.AddProgram("foreign.exe");
    folder.Write("foreign.exe", "MZ\x90");
    folder.AddProgram("script.exe");
    // The message must name the interpreter alone, without its "-u".
    folder.Write("script.exe", "#!/opt/none/python9 -u\nprint()\n");
    folder.Write("waiting", "bets");
    const Renaming renaming{folder.Path("waiting"), folder.Path("started")};

    const struct {
        QString program;
        int number;
        QString cause;
    } cases[] = {
        {"missing.exe", err::kFileNotFound, "プログラムが見つかりません"},
        {"", err::kFileNotFound, "プログラムが見つかりません"},
        {"plain.exe", err::kFileAccess, "アクセスする権限がありません"},
        {"foreign.exe", err::kFileAccess, "実行できる形式のプログラムではありません"},
        {"script.exe", err::kFileAccess, "スクリプトを実行するプログラムがありません: /opt/none/python9"},
    };
    for (const auto& test : cases) {
        for (const bool renames : {false, true}) {
            try {
                if (renames)
                    StartRenaming(test.program, {}, WindowStyle::None, renaming);
                else
                    StartProgram(test.program, {}, WindowStyle::None);
                ADD_FAILURE() << "started " << test.program.toStdString();
            } catch (const Error& error) {
                EXPECT_EQ(error.Number(), test.number) << test.program.toStdString();
                EXPECT_THAT(error.Description().toStdString(), testing::HasSubstr(test.cause.toStdString()))
                    << test.program.toStdString() << (renames ? ", renaming" : "");
            }
            // A start that fails must leave the file under its old name. The plain start never
            // touches it.
            EXPECT_TRUE(QFile::exists(renaming.from));
        }
    }
}

TEST(Process, AChildGetsItsStyleButNoStrayDescriptorAndLeavesNoZombie)
{
    const TempFolder folder;
    // Opened without O_CLOEXEC, so a child would inherit it unless the start sees to its closing.
    const Descriptor stray(::open("/dev/null", O_RDONLY));
    // The script tests whether the descriptor with the given number is open, then puts its
    // findings in place of its own arguments. ArgumentsOf thus reads "closed" and the window
    // style.
    folder.AddProgram("child", R"([ -e /dev/fd/$1 ] && fd=open || fd=closed; set -- $fd "$ORVANTA_WINDOW_STYLE")");

    const qint64 child = StartProgram("child", {QString::number(stray.Number())}, WindowStyle::MinimisedFocus);

    EXPECT_EQ(folder.ArgumentsOf("child"), (QStringList{"closed", "2"}));
    // An ended child keeps its entry under /proc until its parent has collected it, so the entry's
    // going shows that no zombie is left.
    EXPECT_TRUE(WaitFor([&] { return !QFile::exists("/proc/" + QString::number(child)); }));
    EXPECT_TRUE(HasEnded(child));
}

TEST(Process, TheStartItselfRenamesAFileAndOnlyWhenItStartsTheProgram)
{
    const TempFolder folder;
    folder.AddProgram("child", R"(cat "$1" > seen)");
    folder.Write("plain.exe", "#!/bin/sh\n");
    folder.Write("waiting", "bets");
    const Renaming renaming{folder.Path("waiting"), folder.Path("started")};

    EXPECT_EQ(ErrorOf([&] { StartRenaming("plain.exe", {}, WindowStyle::None, renaming); }), err::kFileAccess);
    EXPECT_TRUE(QFile::exists(renaming.from));
    EXPECT_FALSE(QFile::exists(renaming.to));

    // Held in an optional so that it can be let go while the other thread is still waiting for it.
    std::optional<FolderLock> lock(folder.Path());
    std::thread start([&] { StartRenaming("child", {renaming.to}, WindowStyle::None, renaming); });
    // Gives the thread time to get as far as the lock. The file must still have its old name then.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_TRUE(QFile::exists(renaming.from)) << "renamed under another's lock";
    lock.reset();
    start.join();
    EXPECT_FALSE(QFile::exists(renaming.from));
    EXPECT_THAT(folder.ArgumentsOf("child"), testing::ElementsAre(renaming.to));
    EXPECT_EQ(folder.Read("seen"), "bets");

    QFile::remove(folder.Path("child.args"));
    // The file was renamed by the start above, so there is nothing left to rename. The program
    // must not run either, which the removed record of arguments would show.
    EXPECT_EQ(ErrorOf([&] { StartRenaming("child", {}, WindowStyle::None, renaming); }), err::kFileAccess);
    EXPECT_FALSE(QFile::exists(folder.Path("child.args")));
}

TEST(Process, AStartThatCannotHaveTheFolderGivesUpAndLeavesTheFileAsItWas)
{
    const TempFolder folder;
    folder.AddProgram("child");
    folder.Write("waiting", "bets");
    const Renaming renaming{folder.Path("waiting"), folder.Path("started")};
    // Held to the end of the test, so the start can only run out of patience. The lock taken
    // directly below does the same after 50 ms.
    const FolderLock held(folder.Path());

    EXPECT_EQ(ErrorOf([&] { StartRenaming("child", {}, WindowStyle::None, renaming); }), err::kFileAccess);
    EXPECT_EQ(ErrorOf([&] { FolderLock(folder.Path(), std::chrono::milliseconds(50)); }), err::kFileAccess);
    EXPECT_TRUE(QFile::exists(renaming.from));
    EXPECT_FALSE(QFile::exists(renaming.to) || QFile::exists(folder.Path("child.args")));
}

/// Stopped while it waits for the folder, as a debugger or a suspended machine may stop it.
TEST(Process, AStartThatDoesNotComeToItsEndIsUndecidedAndRenamesOnlyWhenItGoesOn)
{
    const TempFolder folder;
    folder.AddProgram("child", R"(cat "$1" > seen)");
    folder.Write("waiting", "bets");
    const Renaming renaming{folder.Path("waiting"), folder.Path("started")};
    std::optional<FolderLock> held(folder.Path());
    const auto read = [](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    // Set by the stopper thread and read here only after the join.
    pid_t start = 0;
    std::thread stopper([&] {
        // Linux lists children by the thread that made them. The main thread's number equals the
        // process's, so this finds the child only because StartRenaming is called on the main
        // thread.
        const QString children = "/proc/self/task/" + QString::number(::getpid()) + "/children";
        ASSERT_TRUE(WaitFor([&] { return (start = read(children).trimmed().toInt()) > 0; }));
        ::kill(start, SIGSTOP);
        // The third field of stat is the state, and "T" means stopped. The signal takes effect in
        // its own time, so the lock is let go only after that; otherwise the child could take it
        // and carry on.
        ASSERT_TRUE(
            WaitFor([&] { return read("/proc/" + QString::number(start) + "/stat").split(' ').value(2) == "T"; }));
        held.reset();
    });

    // The lock is free by now, but the stopped child can neither finish nor report a failure, so
    // the outcome is open.
    EXPECT_EQ(StartRenaming("child", {renaming.to}, WindowStyle::None, renaming), Start::Undecided);
    stopper.join();
    EXPECT_TRUE(QFile::exists(renaming.from));
    EXPECT_FALSE(QFile::exists(renaming.to) || QFile::exists(folder.Path("child.args")));

    ::kill(start, SIGCONT);
    // Once continued, the same child takes the lock, renames the file and becomes the program,
    // with no second call.
    EXPECT_THAT(folder.ArgumentsOf("child"), testing::ElementsAre(renaming.to));
    EXPECT_EQ(folder.Read("seen"), "bets");
    EXPECT_FALSE(QFile::exists(renaming.from));
}

TEST(InstanceLock, HasOneHolderAtATimeAndDoesNotPassToChildren)
{
    const TempFolder folder;
    folder.AddProgram("child", "read line");
    // The child waits for a line from this pipe, so it is still running when the first lock ends.
    // Had it inherited the lock, the last check would find it held.
    const Pipe pipe = MakePipe();
    {
        const InstanceLock first("viewer");
        EXPECT_FALSE(first.IsHeldByAnother());
        EXPECT_TRUE(InstanceLock("viewer").IsHeldByAnother());
        StartProgram("child", {}, WindowStyle::None, pipe.readEnd);
    }
    EXPECT_FALSE(InstanceLock("viewer").IsHeldByAnother());
}

} // namespace
} // namespace qv::test
