/*
 * Starts the built QVView as a process of its own on the sample program folder and judges it from
 * outside, by its log, its exit code and the titles of its windows. The log doubles as the signal
 * that a viewer is up: a test waits for the entry before it kills that viewer or starts another.
 * Tests that press keys or look at windows start theirs through Desktop, the others through
 * Viewer().
 */
#include "app/Version.h"
#include "app/mdlQVView.h"
#include "program/Desktop.h"
#include "program/Viewer.h"
#include "support/Headless.h"
#include "support/OtherProgram.h"
#include "support/ProgramFolder.h"

#include <QDir>
#include <gtest/gtest.h>

namespace qv::test {
namespace {

class Start : public testing::Test {
protected:
    static Child Viewer(const QStringList& arguments = {}) { return {BuiltProgram("QVView"), arguments}; }

    // Reads the log afresh at each try and accepts more entries than asked. Assert it before
    // indexing: Log()[1] is there only once WaitForEntries(2) has held.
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
    // Drops the first tab-separated field and compares the rest.
    EXPECT_EQ(folder.Log()[0].section(u'\t', 1),
              "QVView\t\tMain\t0\town\t" + ShortVersionText(kVersion) + " 起動しました");
    // A killed process cannot tidy up after itself. The wait matters: were the first still
    // running, the next would be a second copy and end.
    first.kill();
    first.WaitForExit();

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

    const Desktop desktop;
    Child second = desktop.StartViewer();
    desktop.Press(kAppTitle, {"Return"});

    // Only after Return has closed the message can the second end; it adds no log entry.
    EXPECT_EQ(second.WaitForExit(), 0);
    EXPECT_EQ(folder.Log().size(), 1);
    EXPECT_EQ(first.state(), QProcess::Running);
}

TEST_F(Start, ABusyDatabaseIsToldAndItsRacesComeOnceItIsFree)
{
    folder.Write("QV.INI", "[QVMemo]\r\nEnabled=OFF\r\n");
    // Holds QV.mdb locked until reset() ends it below.
    auto loader = std::make_unique<OtherProgram>(folder.Path("QV.mdb"), "BEGIN EXCLUSIVE");
    const QString empty = "WEXOデータ一覧表示";
    const Desktop desktop;
    Child viewer = desktop.StartViewer();
    ASSERT_TRUE(desktop.ShowsOnly({empty, kAppTitle}));
    desktop.Press(kAppTitle, {"Return"});
    ASSERT_TRUE(desktop.ShowsOnly({empty}));

    desktop.Press(empty, {"F5"});
    ASSERT_TRUE(desktop.ShowsOnly({empty, kAppTitle})) << "told again";
    desktop.Press(kAppTitle, {"Return"});

    loader.reset();
    // No key is pressed after the release, so the viewer has to look again by itself.
    EXPECT_TRUE(desktop.ShowsOnly({"2019/12/08 中山 1R" + kMain}));
    EXPECT_EQ(viewer.state(), QProcess::Running);
}

TEST_F(Start, AFolderWithoutDatabasesGetsNoneAndShowsItsRacesOnceTheyAreThere)
{
    folder.Write("QV.INI", "[QVMemo]\r\nEnabled=OFF\r\n");
    const QStringList names{"QVViewD.mdb", "data/wexo_this.mdb", "QV.mdb"};
    QByteArrayList databases;
    for (const QString& name : names) {
        // The names are relative, to the program folder as the working directory. The contents are
        // kept to be written back below, QV.mdb last, when the other two are whole.
        databases << folder.Read(name);
        QFile::remove(name);
    }
    const QString empty = "WEXOデータ一覧表示";
    const Desktop desktop;
    const Child viewer = desktop.StartViewer();
    ASSERT_TRUE(desktop.ShowsOnly({empty, kAppTitle}));
    desktop.Press(kAppTitle, {"Return"});
    ASSERT_TRUE(desktop.ShowsOnly({empty}));
    // Looking for a missing database must not create one.
    EXPECT_EQ(QDir().entryList({"*.mdb*"}) + QDir("data").entryList({"*.mdb*"}), QStringList());

    for (qsizetype at = 0; at < names.size(); ++at)
        folder.Write(names[at], databases[at]);
    EXPECT_TRUE(desktop.ShowsOnly({"2019/12/08 中山 1R" + kMain}));
}

TEST_F(Start, TheDebugSwitchMovesToTheFixedFolderOrEndsTheProgram)
{
    // The fixed folder does not exist yet, so this run has to come before mkpath().
    Child lost = Viewer({"/DEBUG"});
    EXPECT_EQ(lost.WaitForExit(), 1);
    ASSERT_EQ(folder.Log().size(), 1);
    EXPECT_TRUE(folder.Log()[0].contains("\tMain\t76\tsystem\t"));

    const QString fixed = "home/drives/D/Program Files/Orvanta/";
    QDir().mkpath(fixed);
    // The switch counts in a later argument too, in small letters and inside a longer text.
    const Child viewer = Viewer({"first", "x/debugging"});
    EXPECT_TRUE(WaitFor([&] { return folder.Read(fixed + "QV.log").contains("起動しました"); }));
}

TEST_F(Start, TheProgramsOwnPathIsNoSwitch)
{
    QDir().mkdir("debug");
    // This path contains "/debug", which would be taken for the switch if the program's own path
    // were searched. The log entry bears the file's name, Viewer.
    QFile::copy(BuiltProgram("QVView"), "debug/Viewer.exe");
    const Child viewer(folder.Path("debug/Viewer.exe"), {});

    ASSERT_TRUE(WaitForEntries(1));
    EXPECT_TRUE(folder.Log()[0].contains("\tViewer\t\tMain\t0\t")) << folder.Log()[0];
}

} // namespace
} // namespace qv::test
