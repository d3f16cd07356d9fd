#include "program/Desktop.h"
#include "support/TempFolder.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace qv::test {
namespace {

/// run.sh builds and starts the project beside it: here a copy of this one's script and setup, in a folder with a
/// blank and Japanese in its name, on the build of these tests. Other tests use that build meanwhile and it has nothing
/// to do, so a cmake that only notes what it is asked stands in for the real one.
class RunScript : public testing::Test {
protected:
    RunScript()
    {
        QDir().mkpath(project_);
        EXPECT_TRUE(QFile::copy(QV_SOURCE_DIR "/run.sh", project_ + "/run.sh"));
        for (const char* name : {"scripts", "packages.txt"})
            EXPECT_TRUE(QFile::link(QV_SOURCE_DIR "/" + QString(name), project_ + '/' + name));
        EXPECT_TRUE(QFile::link(QV_BUILD_DIR, project_ + "/build"));
        folder_.AddProgram("tools/cmake");
    }

    /// What `env` runs: run.sh with these arguments.
    QStringList RunScriptWith(const QString& argument) const
    {
        return {"PATH=" + folder_.Path("tools") + ':' + qEnvironmentVariable("PATH"), project_ + "/run.sh", argument};
    }

    const TempFolder folder_;
    const QString project_ = folder_.Path("ビューワ qv");
};

// What a newcomer is likely to try first: ./run.sh on a folder of their own, which is not there yet.
TEST_F(RunScript, MakesANewFolderAnEmptyProgramFolderAndShowsItsEmptyCard)
{
    const QString folder = folder_.Path("新しい フォルダ");

    const Desktop desktop;
    Child script = desktop.Start("env", RunScriptWith(folder));
    EXPECT_EQ(script.WaitForLine(), "run.sh: " + folder +
                                        " had no QV.mdb; it is now an empty program folder, as qv-sample FOLDER "
                                        "--empty makes one.");

    EXPECT_TRUE(desktop.ShowsOnly({"WEXOデータ一覧表示"}));
    EXPECT_TRUE(QFile::exists(folder + "/QVViewD.mdb"));
    EXPECT_EQ(folder_.ArgumentsOf("tools/cmake"), QStringList({"--build", "build", "--target", "QVView", "qv-sample"}));
}

// An empty name is no folder either: it must not stand for the sample folder, which would be made an empty one.
TEST_F(RunScript, RefusesAFileOrAnEmptyNameBeforeItBuildsOrMakesAnything)
{
    folder_.Write("file", "text");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen"); // a display, as far as run.sh asks

    for (const QString& name : {folder_.Path("file"), QString()}) {
        Child script("sh", QStringList{"-c", "exec env \"$@\" 2>&1", "-"} + RunScriptWith(name), environment);
        EXPECT_EQ(script.WaitForLine(), "run.sh: " + name + " is not a folder.");
        EXPECT_EQ(script.WaitForExit(), 1) << name;
    }
    EXPECT_FALSE(QFile::exists(project_ + "/sample-data"));
    EXPECT_FALSE(QFile::exists(folder_.Path("tools/cmake.args")));
}

} // namespace
} // namespace qv::test
