#include "app/Version.h"
#include "support/Headless.h"
#include "support/ProgramFolder.h"

#include <QDir>
#include <QProcess>
#include <gtest/gtest.h>

namespace qv::test {
namespace {

constexpr int kPatienceMs = 60'000;

/// A child process that ends with the test, also with a failed one.
class Child : public QProcess {
public:
    Child(const QString& program, const QStringList& arguments) { start(program, arguments); }

    ~Child() override
    {
        terminate();
        waitForFinished(kPatienceMs);
    }
};

class Start : public testing::Test {
protected:
    static Child Viewer(const QStringList& arguments = {}) { return {BuiltProgram("QVView"), arguments}; }

    bool WaitForEntries(qsizetype count) const
    {
        return WaitFor([&] { return folder.Log().size() >= count; });
    }

    const ProgramFolder folder{Data::Sample};
};

TEST_F(Start, IsLoggedAndAKilledViewerDoesNotBlockTheNext)
{
    Child first = Viewer();
    ASSERT_TRUE(WaitForEntries(1));
    EXPECT_EQ(folder.Log()[0].section(u'\t', 1),
              "QVView\t\tMain\t0\town\t" + ShortVersionText(kVersion) + " 起動しました");
    first.kill();
    ASSERT_TRUE(first.waitForFinished(kPatienceMs));

    const Child next = Viewer();
    ASSERT_TRUE(WaitForEntries(2));
    EXPECT_TRUE(folder.Log()[1].endsWith("起動しました"));
}

TEST_F(Start, GoesOnAfterABadSetting)
{
    folder.Write("home/WEXO.INI", "[FILENAME]\r\nLOGMAX=\xFF\x81\r\n");
    const Child viewer = Viewer();

    ASSERT_TRUE(WaitForEntries(2));
    EXPECT_TRUE(folder.Log()[0].contains("\tGetIniFile\t"));
    EXPECT_TRUE(folder.Log()[1].endsWith("起動しました"));
}

TEST_F(Start, ASecondCopySaysSoAndEnds)
{
    const Child first = Viewer();
    ASSERT_TRUE(WaitForEntries(1));

    // Its message has to be answered, which takes a real display.
    Child server("Xvfb", {"-displayfd", "1", "-noreset", "-nolisten", "tcp"});
    ASSERT_TRUE(WaitFor([&] { return server.canReadLine(); }));
    const QString display = "DISPLAY=:" + server.readLine().trimmed();
    Child second("env", {display, "QT_QPA_PLATFORM=xcb", BuiltProgram("QVView")});
    const Child user("env", {display, "xdotool", "search", "--sync", "--onlyvisible", "--classname", "QVView",
                             "windowfocus", "--sync", "key", "Return"});

    ASSERT_TRUE(second.waitForFinished(kPatienceMs));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(folder.Log().size(), 1);
    EXPECT_EQ(first.state(), QProcess::Running);
}

TEST_F(Start, TheDebugSwitchMovesToTheFixedFolderOrEndsTheProgram)
{
    Child lost = Viewer({"/DEBUG"});
    ASSERT_TRUE(lost.waitForFinished(kPatienceMs));
    EXPECT_EQ(lost.exitCode(), 1);
    ASSERT_EQ(folder.Log().size(), 1);
    EXPECT_TRUE(folder.Log()[0].contains("\tMain\t76\tsystem\t"));

    const QString fixed = "home/drives/D/Program Files/Orvanta/";
    QDir().mkpath(fixed);
    const Child viewer = Viewer({"first", "x/debugging"});
    EXPECT_TRUE(WaitFor([&] { return folder.Read(fixed + "QV.log").contains("起動しました"); }));
}

TEST_F(Start, TheProgramsOwnPathIsNoSwitch)
{
    QDir().mkdir("debug");
    QFile::copy(BuiltProgram("QVView"), "debug/Viewer.exe");
    const Child viewer(folder.Path("debug/Viewer.exe"), {});

    ASSERT_TRUE(WaitForEntries(1));
    EXPECT_TRUE(folder.Log()[0].contains("\tViewer\t\tMain\t0\t")) << folder.Log()[0];
}

} // namespace
} // namespace qv::test
