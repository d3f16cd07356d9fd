#include "program/Desktop.h"
#include "support/TempFolder.h"

#include <QFile>

#include <gtest/gtest.h>

namespace qv::test {
namespace {

// What a newcomer is likely to try first: ./run.sh on a folder of their own, which is not there yet.
TEST(RunScript, MakesANewFolderAnEmptyProgramFolderAndShowsItsEmptyCard)
{
    // run.sh builds and starts the project beside it: this one's scripts, on the build of these tests.
    const TempFolder project;
    ASSERT_TRUE(QFile::copy(QV_SOURCE_DIR "/run.sh", project.Path("run.sh")));
    for (const char* name : {"scripts", "packages.txt"})
        ASSERT_TRUE(QFile::link(QV_SOURCE_DIR "/" + QString(name), project.Path(name)));
    ASSERT_TRUE(QFile::link(QV_BUILD_DIR, project.Path("build")));
    const QString folder = project.Path("新しい フォルダ");

    const Desktop desktop;
    Child script = desktop.Start(project.Path("run.sh"), {folder});
    QString told = script.WaitForLine();
    while (!told.startsWith("run.sh:")) // after the build's own lines
        told = script.WaitForLine();
    EXPECT_EQ(told, "run.sh: " + folder +
                        " had no QV.mdb; it is now an empty program folder, as qv-sample FOLDER --empty makes one.");

    EXPECT_TRUE(desktop.ShowsOnly({"WEXOデータ一覧表示"}));
    EXPECT_TRUE(QFile::exists(folder + "/QVViewD.mdb"));
}

} // namespace
} // namespace qv::test
