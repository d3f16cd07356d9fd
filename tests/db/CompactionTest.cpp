/*
 * Runs DBComp on real database files in a scratch program folder and checks its return value, the
 * messages it shows and the bytes it leaves on disk. The fixture builds QV.mdb with much free
 * space, so success shows as a far smaller file. It also keeps the earlier bytes, so a skipped or
 * refused run can be shown to have changed nothing.
 */
#include "db/mdlKTDBComp.h"

#include "platform/engine/Workspace.h"
#include "support/OtherProgram.h"
#include "support/ProgramFolder.h"

#include <QDir>
#include <gmock/gmock.h>

namespace qv::test {
namespace {

using testing::ElementsAre;

class CompactionTest : public testing::Test {
protected:
    CompactionTest()
    {
        // Dropping the 500000-byte table leaves its pages free inside the file. Only the tiny
        // table "kept" holds live data, so compacting must shrink the file to under a tenth.
        DefaultWorkspace().CreateDatabase("QV.mdb").ExecuteScript(
            "CREATE TABLE kept AS SELECT 'memo'; CREATE TABLE air AS SELECT zeroblob(500000); DROP TABLE air");
        before = folder.Read("QV.mdb");
    }

    /// The texts shown since the last call.
    QStringList Told()
    {
        QStringList texts;
        // The exchange empties the folder's list, so a message is checked once and a second call
        // returns only newer ones.
        for (const Message& message : std::exchange(folder.messages, {})) {
            EXPECT_EQ(message.icon, MsgIcon::Critical);
            EXPECT_EQ(message.title, "QV データビューワ - データベース最適化");
            texts << message.text;
        }
        return texts;
    }

    ProgramFolder folder{Data::None};
    QByteArray before;
};

TEST_F(CompactionTest, KeepsALeftoverWorkFileUnderADatedNameAndCompacts)
{
    folder.Write("QVWK.MDB", "left over");
    EXPECT_TRUE(DBComp(folder.Path("QV.mdb")));
    EXPECT_THAT(Told(),
                ElementsAre("前回起動時に異常終了しています。\r\n起動されたら、データに異常がないか、ご確認下さい。"));
    EXPECT_EQ(folder.Read("QV20191208120000.MDB"), "left over");
    EXPECT_THAT(QDir().entryList({"*.mdb*"}), ElementsAre("QV.mdb", "QV20191208120000.MDB"));
    EXPECT_LT(folder.Read("QV.mdb").size(), before.size() / 10);
    EXPECT_THAT(folder.Rows("kept"), ElementsAre("memo"));
}

TEST_F(CompactionTest, ADatabaseThatIsOpenElsewhereIsLeftAlone)
{
    const QString inUse =
        "データベースが使用されているために、最適化が実行できませんでした。\r\n最適化を行わずに処理を続行します。";
    {
        // The scope ends this program's hold before the next step, so the second refusal can come
        // only from our own open handle. Both calls still return true, because being in use is no
        // reason to stop the caller.
        const OtherProgram idle("QV.mdb", "SELECT * FROM kept");
        EXPECT_TRUE(DBComp("QV.mdb"));
    }
    const Database ours = DefaultWorkspace().OpenDatabase("QV.mdb");
    EXPECT_TRUE(DBComp("QV.mdb"));
    EXPECT_THAT(Told(), ElementsAre(inUse, inUse));
    EXPECT_TRUE(folder.Read("QV.mdb") == before);
}

TEST_F(CompactionTest, RefusalsNameTheirReasonAndTouchNothing)
{
    for (const char* name : {"QV.db", "ReadOnly.MDB", "QVWK.MDB"})
        folder.Write(name, before);
    folder.MakeReadOnly("ReadOnly.MDB");
    // The read-only work file matters to the last case alone: the three before it must fail for
    // their own reasons first.
    folder.MakeReadOnly("QVWK.MDB");

    const std::pair<QString, QString> cases[] = {
        {"QV.db", "データベースの最適化に失敗しました"},
        {"none.mdb", "データベース（none.mdb）が存在しません。"},
        {"ReadOnly.MDB", "データベースファイルが、書込み禁止の状態になっています"},
        {"QV.mdb", "データベース一時ファイルが、書込み禁止の状態になっています"},
    };
    for (const auto& [name, reason] : cases) {
        const QByteArray bytes = folder.Read(name);
        EXPECT_FALSE(DBComp(name));
        EXPECT_THAT(Told(), ElementsAre(reason));
        EXPECT_TRUE(folder.Read(name) == bytes) << name;
    }
    EXPECT_THAT(folder.Log(), testing::IsEmpty());
}

} // namespace
} // namespace qv::test
