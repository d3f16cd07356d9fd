/*
 * Tests the functions that open, create and read databases, on SQLite files in a temporary program
 * folder. A failure shows in the result, in the flag passed as last argument and in the log, whose
 * entries are compared by function and error number. OtherProgram plays a second user who locks
 * the file or keeps it open, and messages are either collected by the folder or answered by
 * InterceptMessages.
 */
#include "db/mdlKTAccess.h"

#include "LogEntry.h"
#include "platform/Error.h"
#include "support/OtherProgram.h"
#include "support/ProgramFolder.h"

#include <QDir>
#include <gmock/gmock.h>

namespace qv::test {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

FieldRecord RecordOf(std::initializer_list<std::pair<QString, QString>> items)
{
    FieldRecord record;
    for (const auto& [key, value] : items)
        record.SetItem(key, value);
    return record;
}

class AccessTest : public testing::Test {
protected:
    // The second row has no name and no date, for the tests that read nulls.
    AccessTest()
    {
        DBOpc(path).ExecuteScript("CREATE TABLE 馬 (名 TEXT, 指数 REAL, 更新 DATETIME, 注目 BOOLEAN);"
                                  "INSERT INTO 馬 VALUES ('アオ', 85, '2019-12-08 00:00:00', 1), (NULL, 1.5, NULL, 0)");
    }

    ProgramFolder folder{Data::None};
    // Initialised from folder, which must therefore be declared first.
    const QString path = folder.Path("QV.mdb");
    // Neither -1 for success nor 0 for failure, so a test can tell that the flag was really set.
    Flag ok = 1;
};

TEST_F(AccessTest, OpeningNeverCreatesADatabaseAndCreatingNeverOverwritesOne)
{
    EXPECT_FALSE(DBOpn("new.mdb", &ok));
    EXPECT_EQ(ok, 0);
    // A failed opening leaves no workspace, and a successful one sets the default workspace.
    EXPECT_EQ(gWorkspace, nullptr);
    EXPECT_FALSE(QFile::exists("new.mdb"));

    EXPECT_TRUE(DBOpc("new.mdb", &ok));
    EXPECT_EQ(ok, -1);
    EXPECT_EQ(gWorkspace, &DefaultWorkspace());
    EXPECT_TRUE(folder.Read("new.mdb").startsWith("SQLite format 3"));

    EXPECT_FALSE(DBOpc(path, &ok));
    EXPECT_EQ(ok, 0);
    EXPECT_THAT(folder.Log(), ElementsAre(Entry("DBOpn\t3024"), Entry("DBOpc\t3204")));
}

TEST_F(AccessTest, AShortLockIsSatOutWithoutAWord)
{
    OtherProgram other(path, "BEGIN EXCLUSIVE");
    // The lock ends after half a second, so the call below succeeds only if it waits and tries
    // again. The same is then done for reading a table.
    other.CommitAfter(500ms);
    const Database database = DBOpn(path, &ok);
    EXPECT_EQ(ok, -1);

    EXPECT_EQ(other.Run("BEGIN EXCLUSIVE"), "");
    other.CommitAfter(500ms);
    EXPECT_TRUE(TBOpn(database, "馬"));
    EXPECT_THAT(folder.Log(), IsEmpty());
}

TEST_F(AccessTest, ALastingLockGivesOneEntryWithThePath)
{
    const OtherProgram other(path, "BEGIN EXCLUSIVE");
    EXPECT_FALSE(DBOpn(path, &ok));
    EXPECT_EQ(ok, 0);
    EXPECT_THAT(folder.Log(), ElementsAre(Entry("DBOpn\t3050\tsystem\t3050[" + path + "]ファイルをロック")));
    EXPECT_THAT(folder.messages, IsEmpty());
}

TEST_F(AccessTest, AnUnrecognisedFileIsCompactedOnceAndTriedOnceMore)
{
    const QByteArray sound = folder.Read("QV.mdb");
    folder.Write("QV.mdb", QByteArray(4096, 'x'));
    {
        // While another program has the file open, DBOpn gives a second message and returns. In
        // the next test nobody else has it, and the failed compacting ends the program.
        const OtherProgram user(path);
        EXPECT_FALSE(DBOpn(path));
    }
    ASSERT_EQ(folder.messages.size(), 2U);
    EXPECT_THAT(folder.messages[0], testing::FieldsAre("データベースが認識できません。最適化を行います", MsgIcon::None,
                                                       "QV データビューワ", false));
    EXPECT_THAT(folder.Log(), ElementsAre(Entry("DBOpn\t3343")));

    // The loader puts a sound file in place while the notice is up.
    InterceptMessages([&](const Message&) { return folder.Write("QV.mdb", sound), true; });
    EXPECT_EQ(TBOpr(DBOpn(path), "馬").RecordCount(), 2);
}

TEST_F(AccessTest, AFileThatCannotBeCompactedEndsTheProgramAndStaysAsItWas)
{
    GTEST_FLAG_SET(death_test_style, "fast"); // the child must work in this very folder
    const QByteArray foreign(8192, 'x');
    folder.Write("QV.mdb", foreign);
    // The death test runs in a child process, whose messages the parent can match only through the
    // error output.
    InterceptMessages([](const Message& message) {
        std::cerr << message.title << '|' << message.text << '\n';
        return true;
    });
    const QString last = "QV データビューワ - データベース最適化 (" + path + ")|データベース最適化失敗しました。(" +
                         path + ")\r\nシステムを終了します。\n";
    EXPECT_EXIT(DBOpn(path), testing::ExitedWithCode(1), testing::EndsWith(last.toStdString()));
    EXPECT_THAT(folder.Log(),
                ElementsAre(Entry("DBOpn\t3343\town\tデータベース最適化失敗（" + path + "）のため異常終了しました。")));
    EXPECT_TRUE(folder.Read("QV.mdb") == foreign);
    // No temporary or half-compacted copy may be left beside the database.
    EXPECT_EQ(QDir().entryList({"*.mdb*"}), QStringList{"QV.mdb"});
}

TEST_F(AccessTest, FailedReadsAreLoggedOnceAndFlagged)
{
    const Database database = DBOpn(path);
    EXPECT_FALSE(TBOpn(database, "SELECT 色 FROM 馬", &ok));
    // Puts the flag back to 1, so that the 0 expected next cannot be left over from this call.
    EXPECT_EQ(std::exchange(ok, 1), 0);
    EXPECT_FALSE(TBOpr(Database(), "馬", &ok));
    EXPECT_EQ(ok, 0);

    const Recordset rows = TBOpr(database, "SELECT * FROM 馬 WHERE 名 IS NULL");
    // A null field and an unknown one both read as null; only the flag tells them apart, -1
    // against 0.
    EXPECT_TRUE(TBQue(rows, "名", &ok).IsNull());
    EXPECT_EQ(ok, -1);
    EXPECT_TRUE(TBQue(rows, "色", &ok).IsNull());
    EXPECT_EQ(ok, 0);

    FieldRecord record = RecordOf({{"名", "old"}});
    EXPECT_FALSE(TBTak(record, Recordset()));
    // A recordset without rows is no failure for TBTak: the old text is replaced by an empty one,
    // although TBQue logs 3021.
    EXPECT_TRUE(TBTak(record, TBOpr(database, "SELECT 名 FROM 馬 LIMIT 0")));
    EXPECT_EQ(record.Item("名"), "");
    EXPECT_THAT(folder.Log(),
                ElementsAre(Entry("TBOpn\t3075\town\tSQL を実行できません。no such column: 色 SELECT 色 FROM 馬"),
                            Entry("TBOpr\t91"), Entry("TBQue\t3265"), Entry("TBTak\t91"), Entry("TBQue\t3021")));
}

TEST_F(AccessTest, TBTakStoresTextsInTheOrderOfFirstInsertion)
{
    // 指数 is there already and keeps its first place, 他 is no field and stays untouched, and new
    // keys go to the end. Nulls become empty texts.
    FieldRecord record = RecordOf({{"指数", "old"}, {"他", "kept"}});
    Recordset rows = TBOpn(DBOpn(path), "馬");
    for (const char* expected :
         {"指数=85 他=kept 名=アオ 更新=2019/12/08 注目=True ", "指数=1.5 他=kept 名= 更新= 注目=False "}) {
        EXPECT_TRUE(TBTak(record, rows));
        QString items;
        for (int index = 1; index <= record.Count(); ++index)
            items += record.KeyName(index) + '=' + record.Item(record.KeyName(index)) + ' ';
        EXPECT_EQ(items, expected);
        rows.MoveNext();
    }
}

TEST_F(AccessTest, TBGivSkipsEmptyAndUnknownKeysAndStopsAtAFailure)
{
    Recordset rows = TBOpn(DBOpn(path), "馬");
    rows.Edit();
    // 色 is no field and is skipped, and the empty 名 does not erase アオ.
    EXPECT_TRUE(TBGiv(rows, RecordOf({{"色", "栗"}, {"名", ""}, {"更新", "2019/12/08 15:45"}, {"注目", "False"}})));
    // The bad date stops the call midway: 60 has been set and is stored by Update, while クロ, which
    // comes after it, is not.
    EXPECT_FALSE(TBGiv(rows, RecordOf({{"指数", "60"}, {"更新", "あした"}, {"名", "クロ"}})));
    rows.Update();
    EXPECT_THAT(folder.Rows("SELECT * FROM 馬 LIMIT 1"), ElementsAre("アオ|60|2019-12-08 15:45:00|0"));
    EXPECT_THAT(folder.Log(), ElementsAre(Entry("TBGiv\t13")));
}

TEST_F(AccessTest, AppendRowStoresAllOrNothing)
{
    Recordset rows = TBOpn(DBOpn(path), "馬");
    EXPECT_EQ(ErrorOf([&] { AppendRow(rows, RecordOf({{"名", "クロ"}, {"指数", "abc"}})); }), err::kTypeMismatch);
    // The failed append has been abandoned as a whole, so there is nothing left to update and クロ
    // never reaches the table.
    EXPECT_NE(ErrorOf([&] { rows.Update(); }), 0);
    AppendRow(rows, RecordOf({{"指数", "7"}}));
    EXPECT_THAT(folder.Rows("SELECT 名, 指数 FROM 馬"), ElementsAre("アオ|85", "NULL|1.5", "NULL|7"));
}

} // namespace
} // namespace qv::test
