/*
 * Runs the qv-sample program as a separate process and checks its exit code and the files it
 * leaves. The arguments name folders relative to the current one, so each test first creates the
 * temporary folder it works in.
 */
#include "support/Headless.h"
#include "support/ProgramFolder.h"

#include <QDir>
#include <QProcess>
#include <gmock/gmock.h>

namespace qv::test {
namespace {

using testing::ElementsAre;

int MakeSample(const QStringList& arguments)
{
    return QProcess::execute(BuiltProgram("qv-sample"), arguments);
}

TEST(SampleCommand, GivesTheSameFilesEveryTime)
{
    const ProgramFolder folder(Data::Sample);
    ASSERT_EQ(MakeSample({"again", "--today", "20191208"}), 0);
    // Two empty files would also be equal, so content is required first.
    for (const QString name : {"QV.mdb", "QVViewD.mdb", "data/wexo_this.mdb", "QV.INI", "QVBET.FL", "home/WEXO.INI"})
        EXPECT_TRUE(!folder.Read(name).isEmpty() && folder.Read(name) == folder.Read("again/" + name)) << name;
}

TEST(SampleCommand, AddsYearsOfRacesAlsoAcrossNewYear)
{
    const ProgramFolder folder(Data::None);
    ASSERT_EQ(MakeSample({".", "--today", "20230101", "--years", "1"}), 0);
    EXPECT_THAT(folder.Rows("SELECT DISTINCT 年月日, substr(レースキー, 3, 2) FROM T番組データ ORDER BY 1"),
                ElementsAre("20221231|22", "20230101|23"));
    // Twenty recent weeks and 52 older ones, three in four with 72 races and the others with 48.
    EXPECT_THAT(folder.Rows("SELECT min(年月日), count(*) FROM D番組データ"), ElementsAre("20210814|4752"));
}

TEST(SampleCommand, LeavesWhatIsThereAlone)
{
    const TempFolder folder;
    folder.Write("QV.INI", "mine");
    folder.Write("QVViewD.mdb", "my column sets");
    // An existing QVViewD.mdb stops the whole run before QV.mdb is made. An existing QV.INI
    // doesn't; it is just kept.
    EXPECT_EQ(MakeSample({".", "--empty"}), 1);
    EXPECT_EQ(folder.Read("QVViewD.mdb"), "my column sets");
    EXPECT_FALSE(QFile::exists("QV.mdb"));

    QFile::remove("QVViewD.mdb");
    EXPECT_EQ(MakeSample({".", "--empty"}), 0);
    EXPECT_EQ(folder.Read("QV.INI"), "mine");
}

TEST(SampleCommand, RefusesBadArgumentsBeforeItWrites)
{
    const TempFolder folder;
    for (const QString line :
         {"", "out other", "out --today 20190230", "out --years ten", "out --years -1", "out --what"}) {
        // Skipping empty parts turns "" into no arguments at all instead of one empty argument.
        EXPECT_EQ(MakeSample(line.split(' ', Qt::SkipEmptyParts)), 1) << line;
        EXPECT_FALSE(QDir("out").exists()) << line;
    }
}

} // namespace
} // namespace qv::test
