/*
 * Checks transactions that belong to the workspace and span several files. Work done through any
 * handle of that workspace joins the open transaction, and a Transaction destroyed without Commit
 * undoes its work. OtherProgram reads or locks the files from outside to show what is pending,
 * what is committed and which files are locked.
 */
#include "LinkedFiles.h"

namespace qv::test {
namespace {

using namespace std::chrono_literals;
using TransactionTest = LinkedFiles;

TEST_F(TransactionTest, CoversEveryHandleAndOutlivesThem)
{
    // The undone round runs first, because the committed one empties horses for good.
    for (const bool commit : {false, true}) {
        {
            Transaction transaction(workspace);
            // Each Open() here yields a handle that is gone at the end of the statement, and its
            // work must stay pending regardless.
            Open().Execute("DELETE FROM horses");
            Open().Execute("INSERT INTO bets VALUES ('through the link')");
            Open(kBets).Execute("INSERT INTO bets VALUES ('directly')");
            EXPECT_EQ(Count(Open(), "horses"), "0");
            EXPECT_EQ(Count(Open(), "bets"), "2");
            EXPECT_EQ(Open(kBets).OpenRecordset("bets").RecordCount(), 2);
            EXPECT_EQ(OtherProgram(kBets).Run("SELECT count(*) FROM bets"), "0");
            if (commit)
                transaction.Commit();
        }
        EXPECT_EQ(Count(Open(), "horses"), commit ? "0" : "2");
        EXPECT_EQ(OtherProgram(kBets).Run("SELECT count(*) FROM bets"), commit ? "2" : "0");
    }
}

TEST_F(TransactionTest, LocksNoFileThatItOnlyReads)
{
    const Database database = Open();
    Transaction transaction(workspace);
    database.Execute("INSERT INTO sets VALUES ('a')");
    EXPECT_EQ(Count(database, "horses"), "2");
    EXPECT_EQ(Count(database, "bets"), "0");

    // An exclusive lock can be had although the transaction has read horses, so that read left no
    // lock behind.
    OtherProgram loader("main.mdb", "BEGIN EXCLUSIVE");
    EXPECT_EQ(ErrorOf([&] { database.Execute("DELETE FROM horses", 0ms); }), err::kLocked);
    loader.Run("COMMIT");
    // The failed DELETE did not end the transaction: it can still read, write and commit.
    EXPECT_EQ(Count(database, "horses"), "2");

    EXPECT_EQ(loader.Run("BEGIN EXCLUSIVE"), "");
    // Both files that were only read are now locked by others, and the commit must succeed with
    // sets.mdb alone.
    EXPECT_EQ(OtherProgram(kBets).Run("BEGIN EXCLUSIVE"), "");
    database.Execute("INSERT INTO sets VALUES ('b')");
    transaction.Commit();
    EXPECT_EQ(Count(database, "sets"), "2");
}

TEST_F(TransactionTest, AStatementAcrossFilesNeverMissesPendingRows)
{
    const Database database = Open();
    Transaction transaction(workspace);
    database.Execute("INSERT INTO bets SELECT id FROM horses");
    database.Execute("INSERT INTO bets VALUES ('3')");
    // Three rows: '1' and '2' find their horses and '3' stays unmatched, all of them still
    // pending.
    EXPECT_EQ(Count(database, "bets LEFT JOIN horses ON pick = id"), "3");
    database.Execute("INSERT INTO sets VALUES ('a')");
    // An error is required here, since a count without the pending 'a' would be wrong. After the
    // commit the same join gives 1 times 2 rows.
    EXPECT_EQ(ErrorOf([&] { Count(database, "sets JOIN horses"); }), err::kNotInTransaction);
    transaction.Commit();
    EXPECT_EQ(Count(database, "sets JOIN horses"), "2");
}

TEST_F(TransactionTest, ACommitThatOneFileRefusesChangesNone)
{
    const Database database = Open();
    Transaction transaction(workspace);
    database.Execute("DELETE FROM horses");
    database.Execute("INSERT INTO bets VALUES ('0105')");
    OtherProgram reader(kBets, "BEGIN");
    // A plain BEGIN takes no lock until the first read. From then on the reader's shared lock
    // stops the commit in bets, and the deletion in main.mdb has to be undone with it.
    reader.Run("SELECT * FROM bets");

    EXPECT_EQ(ErrorOf([&] { transaction.Commit(); }), err::kLocked);
    EXPECT_EQ(Count(database, "horses"), "2");
    EXPECT_EQ(Count(database, "bets"), "0");
}

TEST_F(TransactionTest, OneThatSqliteRolledBackTakesNoMoreWritesAndDoesNotCommit)
{
    const Database database = Open();
    Transaction transaction(workspace);
    database.Execute("DELETE FROM horses");
    database.Execute("INSERT INTO sets VALUES ('a')");
    // The duplicate breaks the UNIQUE rule, and OR ROLLBACK makes SQLite end the whole
    // transaction, not just the statement.
    EXPECT_EQ(ErrorOf([&] { database.Execute("INSERT OR ROLLBACK INTO sets VALUES ('a')"); }), err::kRowRefused);
    // Without this refusal the statement would be committed on its own, outside the transaction
    // the caller believes in.
    EXPECT_EQ(ErrorOf([&] { database.Execute("INSERT INTO sets VALUES ('b')"); }), err::kNoTransaction);
    EXPECT_EQ(ErrorOf([&] { transaction.Commit(); }), err::kNoTransaction);
    EXPECT_EQ(Count(database, "horses"), "2");
    EXPECT_EQ(Count(database, "sets"), "0");
    // The failed Commit has closed the transaction, so this write stands alone even though the
    // object is still in scope.
    EXPECT_EQ(database.Execute("INSERT INTO sets VALUES ('c')"), 1);
}

TEST_F(TransactionTest, AnInnerOneUndoesOnlyItsOwnWork)
{
    const Database database = Open();
    Transaction outer(workspace);
    database.Execute("INSERT INTO sets VALUES ('outer')");
    for (const QString name : {"dropped", "kept"}) {
        Transaction inner(workspace);
        database.Execute({"INSERT INTO sets VALUES (?)", {name}});
        database.Execute({"INSERT INTO bets VALUES (?)", {name}});
        if (name == "kept")
            inner.Commit();
    }
    // The inner commit only hands its work to the outer transaction, so another program sees
    // nothing yet.
    EXPECT_EQ(OtherProgram(kBets).Run("SELECT count(*) FROM bets"), "0");
    outer.Commit();
    EXPECT_EQ(First(database, "SELECT group_concat(name) FROM (SELECT name FROM sets ORDER BY rowid)"), "outer,kept");
    EXPECT_EQ(First(database, "SELECT group_concat(pick) FROM bets"), "kept");
}

TEST_F(TransactionTest, WaitsForAWriterThatHoldsItsLockForHalfASecond)
{
    const Database database = Open();
    OtherProgram other(kBets, "BEGIN IMMEDIATE");
    other.Run("INSERT INTO bets VALUES ('theirs')");
    Transaction transaction(workspace);
    // Read while the other's row is uncommitted. The read must not keep a shared lock, or the
    // other could not commit and both would wait.
    Recordset bets = database.OpenRecordset("bets", RecordsetKind::Dynaset);
    other.CommitAfter(500ms);
    bets.AddNew();
    // No field was set, so a row of defaults is added once the other program has committed. With
    // 'theirs' that makes 2.
    bets.Update();
    transaction.Commit();
    EXPECT_EQ(Count(database, "bets"), "2");
}

} // namespace
} // namespace qv::test
