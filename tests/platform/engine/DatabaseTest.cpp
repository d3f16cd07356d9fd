/*
 * Runs opening, statements, table definitions, error texts, locks and compaction against real
 * SQLite files in a temporary folder. Cases start from the fixture's linked main.mdb and use
 * OtherProgram for locks and writes that come from outside the workspace. Failures are mostly
 * compared by error number through ErrorOf, and several cases then check that the refused call
 * left files and rows as they were. Relative names and those from folder.Path are used for the
 * same files, so the tests need the folder to be the current directory.
 */
#include "LinkedFiles.h"
#include "platform/engine/Failure.h"
#include "support/FullDisk.h"

namespace qv::test {
namespace {

using namespace std::chrono_literals;
using DatabaseTest = LinkedFiles;

TEST_F(DatabaseTest, MissingFilesAreNotCreatedAndExistingOnesNotOverwritten)
{
    EXPECT_EQ(ErrorOf([&] { Open("none.mdb"); }), err::kDatabaseMissing);
    EXPECT_EQ(ErrorOf([&] { Open("nowhere/none.mdb"); }), err::kInvalidPath);
    EXPECT_FALSE(QFile::exists("none.mdb"));
    EXPECT_EQ(ErrorOf([&] { workspace.CreateDatabase("main.mdb"); }), err::kDatabaseExists);
    EXPECT_EQ(Count(Open(), "horses"), "2");
}

TEST_F(DatabaseTest, ForeignAndTruncatedFilesAreRefusedAndLeftAsTheyAre)
{
    const QByteArray sound = folder.Read("main.mdb");
    // The cuts fall at different depths: 50 bytes end inside SQLite's 100-byte header, while
    // chopped(1) leaves the header whole and loses just the last byte. A check of the header alone
    // would therefore let some of these through.
    for (const QByteArray& bytes : {QByteArray(8192, 'x'), sound.left(1), sound.left(50), sound.left(4096),
                                    sound.chopped(512), sound.chopped(1)}) {
        SCOPED_TRACE(bytes.size());
        folder.Write("bad.mdb", bytes);
        EXPECT_EQ(ErrorOf([&] { Open("bad.mdb"); }), err::kUnrecognised);
        EXPECT_EQ(ErrorOf([&] { CompactDatabase("bad.mdb", "work.mdb"); }), err::kUnrecognised);
        // Compared inside EXPECT_TRUE, since EXPECT_EQ would print both byte arrays when they
        // differ.
        EXPECT_TRUE(folder.Read("bad.mdb") == bytes);
        EXPECT_FALSE(QFile::exists("work.mdb"));
    }
}

// The counterpart of the truncated files: the main file has an odd length here too, but its
// write-ahead log still holds the complete pages, so it must open.
TEST_F(DatabaseTest, HalfAPageFromAFailedCheckpointIsNoDamage)
{
    OtherProgram loader("main.mdb", "PRAGMA journal_mode = WAL");
    // The 9000-byte blob goes to the log. The loader has to stay connected until the copies are
    // made, because SQLite moves the log into the main file and deletes it when the last
    // connection closes.
    loader.Run("CREATE TABLE loaded AS SELECT zeroblob(9000)");
    folder.Write("full.mdb", folder.Read("main.mdb") + QByteArray(100, '\0'));
    // SQLite finds a log by its name, so the copy must be called after full.mdb. Without it the
    // table loaded would be missing.
    folder.Write("full.mdb-wal", folder.Read("main.mdb-wal"));
    EXPECT_EQ(Count(Open("full.mdb"), "loaded"), "1");
}

TEST_F(DatabaseTest, EachFileWithoutWriteBitsIsReadOnlyByItself)
{
    folder.MakeReadOnly("main.mdb");
    folder.MakeReadOnly(kBets);
    const Database database = Open();
    EXPECT_EQ(Count(database, "horses"), "2");
    EXPECT_EQ(ErrorOf([&] { database.Execute("DELETE FROM horses"); }), err::kReadOnly);
    EXPECT_EQ(ErrorOf([&] { database.Execute("INSERT INTO bets VALUES ('0105')"); }), err::kReadOnly);
    // sets.mdb kept its write bits, so the same handle that was refused twice can still change one
    // row there.
    EXPECT_EQ(database.Execute("INSERT INTO sets VALUES ('a')"), 1);
}

TEST_F(DatabaseTest, FaultyStatementsAreErrorsInJapaneseAndSqlitesWords)
{
    const Database database = Open();
    // SQLite by default takes an unknown name in double quotes for a string, so the first
    // statement would return 'nothing' for each row instead of failing. The others have a
    // placeholder without a value, a value without a placeholder, no statement at all, and two
    // statements in one text.
    for (const Sql& faulty : {Sql(R"(SELECT "nothing" FROM horses)"), Sql("SELECT ?"), Sql("SELECT 1", {1}), Sql(" "),
                              Sql("DELETE FROM horses; SELECT 1")})
        EXPECT_EQ(ErrorOf([&] { database.Execute(faulty); }), err::kBadStatement) << faulty.text;
    // Still 2, so the DELETE in front of the second statement was not run before the text was
    // refused.
    EXPECT_EQ(Count(database, "horses"), "2");
    EXPECT_THAT([&] { database.OpenRecordset("馬"); },
                testing::ThrowsMessage<Error>("テーブルまたはクエリが見つかりません。no such table: 馬"));
    EXPECT_EQ(ErrorOf([] { Database().Execute("SELECT 1"); }), err::kNotSet);
}

TEST_F(DatabaseTest, TheUserIsToldTheCauseInJapaneseAndTheLogGetsSqlitesWords)
{
    const QString writing = "他のプログラムがファイルに書き込み中です。";
    const QString foreign = "ファイルが壊れているか、このプログラムのファイルではありません。";
    folder.Write("bad.mdb", QByteArray(8192, 'x'));
    folder.MakeReadOnly("sets.mdb");
    const Database database = Open();
    // Each case pairs a failing action with the cause the user reads and the words that must end
    // the full description.
    const struct {
        std::function<void()> failing;
        QString cause;
        QString words;
    } cases[] = {
        {[&] { Open("bad.mdb"); }, foreign, "file is not a database"},
        {[&] { database.OpenRecordset("馬"); }, foreign, "no such table: 馬"},
        {[&] { database.Execute(R"(UPDATE horses SET "colour" = 1)"); }, foreign, "no such column: colour"},
        {[&] { database.Execute("SELEC 1"); }, "詳しくはログをご覧ください。", "syntax error"},
        {[&] {
             // The description speaks just of an I/O error, yet the cause must name the full disk.
             // The object lives inside the lambda, so the shortage is over before the next case.
             const FullDisk full(0);
             database.Execute("UPDATE horses SET runs = runs + 1");
         },
         "ディスクがいっぱいです。", "disk I/O error"},
        {[&] {
             // BEGIN IMMEDIATE still lets others read, so it is the DELETE that runs into the
             // lock. Leaving the lambda by the exception destroys the other program's object.
             const OtherProgram other("main.mdb", "BEGIN IMMEDIATE");
             database.Execute("DELETE FROM horses");
         },
         writing, "database is locked"},
        {[&] {
             // An exclusive lock keeps out readers as well, so here the open itself fails, at once
             // because of the 0ms.
             const OtherProgram other("main.mdb", "BEGIN EXCLUSIVE");
             workspace.OpenDatabase("main.mdb", 0ms);
         },
         writing, "database is locked"},
        {[&] { database.Execute("DELETE FROM sets"); }, "ファイルが読み取り専用です。",
         "attempt to write a readonly database"},
        // The program's own are in Japanese already.
        {[&] { Open("none.mdb"); }, "データベースが見つかりません。: " + folder.Path("none.mdb"), ""},
    };
    for (const auto& [failing, cause, words] : cases) {
        try {
            failing();
            // Reached when the action did not throw, and names the case by its cause.
            ADD_FAILURE() << cause.toStdString();
        } catch (const Error& error) {
            EXPECT_EQ(Cause(error), cause) << error.what();
            // Empty words match any ending, so the last case checks its cause alone.
            EXPECT_TRUE(error.Description().endsWith(words)) << error.what();
            // As the access layer passes them on.
            if (!words.isEmpty()) {
                // With a prefix in front and the statement behind, SQLite's words stand in the
                // middle of the text, and the same cause must still be found.
                EXPECT_EQ(Cause(Error(error.Number(), "3050[main.mdb]" + error.Description() + " SELECT 1")), cause);
            }
        }
    }
    EXPECT_EQ(Cause(Error(err::kNotSet, "データベースが開かれていません。")), "データベースが開かれていません。");
}

TEST_F(DatabaseTest, ValuesAndNamesAreNeverReadAsSql)
{
    const Database database = Open();
    const QString name = R"(a"; DROP TABLE horses --)";
    // A quote that would end a literal, a character outside the 16-bit range, a line break and a
    // NUL with text after it: the value must come back whole, not cut at the NUL.
    const QString text = QString("'); 𠮷\r\n") + QChar(0) + "x";
    database.Execute("CREATE TABLE " + QuoteName(name) + " (v)");
    // A null QString is stored as empty text. The empty braces make an empty Value, and that is
    // what becomes NULL, as the comparison below shows.
    EXPECT_EQ(database.Execute({"INSERT INTO " + QuoteName(name) + " VALUES (?), (?), (?)", {text, QString(), {}}}), 3);
    // SQLite's change counter would still say 3 from the INSERT before, as a CREATE does not reset
    // it. The result must be 0 all the same.
    EXPECT_EQ(database.Execute("CREATE INDEX byName ON horses (name)"), 0);

    Recordset rows = database.OpenRecordset("SELECT v FROM " + QuoteName(name));
    for (const Value& expected : {Value(text), Value(""), Value()}) {
        EXPECT_TRUE(rows[0] == expected) << rows[0].Text();
        rows.MoveNext();
    }
}

TEST_F(DatabaseTest, TableFieldsFollowTheDefinitionThroughLinksAndChanges)
{
    const Database database = Open();
    EXPECT_EQ(database.TableFields("sets").at(0).name, "name");
    EXPECT_EQ(database.TableFields("horses").size(), 4U);
    // Changed behind the open handle: the fifth field, at index 4, appears only if the definition
    // is read again.
    OtherProgram("main.mdb", "ALTER TABLE horses ADD born DATETIME");
    EXPECT_EQ(database.TableFields("horses").at(4).type, FieldType::DateTime);

    database.Execute("CREATE VIEW query AS SELECT * FROM horses");
    EXPECT_EQ(ErrorOf([&] { database.TableFields("query"); }), err::kNoSuchTable);
}

TEST_F(DatabaseTest, ATroubledLinkFailsOnlyItsOwnStatementsAndOnlyWhileItLasts)
{
    const QByteArray sound = folder.Read("sets.mdb");
    // Takes a link that is already broken, expects the open to succeed and just the statement on
    // sets to fail, then mends the link and reads through the same handle, which must recover
    // without being reopened.
    const auto expect = [&](int number, const std::function<void()>& mend) {
        const Database database = Open();
        EXPECT_EQ(ErrorOf([&] { database.OpenRecordset("sets", RecordsetKind::Snapshot, 0ms); }), number);
        EXPECT_EQ(Count(database, "horses"), "2");
        EXPECT_EQ(Count(database, "bets"), "0");
        mend();
        EXPECT_EQ(Count(database, "sets"), "0");
    };
    QFile::remove("sets.mdb");
    expect(err::kDatabaseMissing, [&] {
        // The link spells the name SETS.MDB and the file is sets.mdb. SQLite creates a missing
        // file when it attaches one, so neither spelling may have appeared.
        EXPECT_FALSE(QFile::exists("sets.mdb") || QFile::exists("SETS.MDB"));
        folder.Write("sets.mdb", sound);
    });
    for (const QByteArray& damaged : {QByteArray(4096, 'x'), sound.chopped(100)}) {
        folder.Write("sets.mdb", damaged);
        expect(err::kUnrecognised, [&] { folder.Write("sets.mdb", sound); });
    }
    OtherProgram other("sets.mdb", "BEGIN EXCLUSIVE");
    expect(err::kLocked, [&] { other.Run("COMMIT"); });
}

TEST_F(DatabaseTest, ALockFailsTheOpenAndIsWaitedForByStatements)
{
    // Opened before the lock is taken, since an open under the lock fails, as the next checks
    // show.
    const Database database = Open();
    OtherProgram other("main.mdb", "BEGIN EXCLUSIVE");
    EXPECT_EQ(ErrorOf([&] { workspace.OpenDatabase("main.mdb", 0ms); }), err::kLocked);
    // A second workspace shares no handle with the first, and must report the lock too.
    EXPECT_EQ(ErrorOf([&] { Workspace().OpenDatabase("main.mdb", 0ms); }), err::kLocked);
    other.CommitAfter(500ms);
    // No wait is given, so the usual one applies: it outlasts the 500ms and then deletes both
    // rows.
    EXPECT_EQ(database.Execute("DELETE FROM horses"), 2);
}

TEST_F(DatabaseTest, AnOpenThatWaitsForNoLockLeavesTheUsualWaitToWhatFollows)
{
    OtherProgram other(kBets, "BEGIN EXCLUSIVE");
    const Database database = workspace.OpenDatabase(folder.Path("main.mdb"), 0ms); // bets cannot be attached now
    other.CommitAfter(300ms);
    // The 0ms held for the open alone. This call needs bets attached and has to wait out the
    // 300ms.
    EXPECT_EQ(database.FileOf("bets"), folder.Path(kBets));
}

TEST_F(DatabaseTest, NothingIsHeldWhileIdle)
{
    Database database = Open();
    const Recordset snapshot = database.OpenRecordset("horses");
    const Recordset join = database.OpenRecordset("SELECT * FROM horses LEFT JOIN bets", RecordsetKind::Dynaset);
    // Succeeds only if neither recordset has left a read lock on main.mdb.
    EXPECT_EQ(OtherProgram("main.mdb").Run("BEGIN EXCLUSIVE"), "");

    EXPECT_TRUE(IsOpenAnywhere(*IdOfFile("main.mdb")));
    // Both recordsets are still alive here, so they must not keep the files open. The snapshot's
    // row stays readable afterwards.
    database = {};
    EXPECT_FALSE(IsOpenAnywhere(*IdOfFile("main.mdb")));
    EXPECT_FALSE(IsOpenAnywhere(*IdOfFile(kBets)));
    EXPECT_EQ(snapshot["name"].Text(), "アオ");
}

TEST_F(DatabaseTest, AFileThatWasReplacedIsOpenedAfresh)
{
    // Kept alive so that the removed file is still open under the same path. An engine that went
    // by the path would hand it out again, and horses would be found.
    const Database old = Open();
    QFile::remove("main.mdb");
    QFile::copy("sets.mdb", "main.mdb");
    EXPECT_EQ(ErrorOf([&] { Count(Open(), "horses"); }), err::kNoSuchTable);
}

TEST_F(DatabaseTest, CompactionKeepsRowsJournalModeAndPermissions)
{
    // Qt reports the current user's rights beside the owner's, so both sets are needed for the
    // comparison to match.
    const auto permissions = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser;
    QFile::setPermissions("main.mdb", permissions);
    for (const QString mode : {"delete", "wal"}) {
        // Dropping the table leaves its 500000 bytes as free pages in the database. A result below
        // 100'000 bytes shows that compaction gave them back.
        Open().ExecuteScript("PRAGMA main.journal_mode = " + mode +
                             "; CREATE TABLE air AS SELECT zeroblob(500000); DROP TABLE air");
        CompactDatabase("main.mdb", "work.mdb");
        EXPECT_LT(QFileInfo("main.mdb").size(), 100'000);
        EXPECT_EQ(QFile::permissions("main.mdb"), permissions);
        EXPECT_EQ(QDir().entryList({"work*"}), QStringList());
        EXPECT_EQ(Count(Open(), "horses"), "2");
        EXPECT_EQ(First(Open(), "PRAGMA journal_mode"), mode);
    }
}

} // namespace
} // namespace qv::test
