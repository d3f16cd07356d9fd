/*
 * Checks that reads under a Snapshot agree with one another, and when the snapshot gives its locks
 * up. A snapshot covers the reads made through its database until End, a write, a transaction or
 * the end of its scope. OtherProgram shows from outside whether a lock is still held.
 */
#include "LinkedFiles.h"

namespace qv::test {
namespace {

using namespace std::chrono_literals;
using SnapshotTest = LinkedFiles;

TEST_F(SnapshotTest, ReadsOneMomentOfTheFiles)
{
    const Database database = Open();
    OtherProgram loader("main.mdb");
    Snapshot snapshot(database);
    // This read comes before the other program's attempt, which is then refused by the lock the
    // snapshot keeps on main.mdb.
    EXPECT_EQ(Count(database, "horses"), "2");
    EXPECT_TRUE(loader.Run("DELETE FROM horses").startsWith("error")); // locked
    EXPECT_EQ(Count(database, "horses"), "2");

    snapshot.End();
    EXPECT_EQ(loader.Run("DELETE FROM horses"), "");
    EXPECT_EQ(Count(database, "horses"), "0");
}

TEST_F(SnapshotTest, LetsGoOfItsLocksRatherThanWaitForAnother)
{
    // A loader that commits to sets.mdb first and then to main.mdb: it holds sets.mdb while it waits for the
    // snapshot's lock on main.mdb, and the snapshot reads sets.mdb next. It gives up sooner than the snapshot would.
    OtherProgram loader("sets.mdb");
    for (const char* statement : {"ATTACH 'main.mdb' AS m", "BEGIN IMMEDIATE", "INSERT INTO sets VALUES ('new')",
                                  "INSERT INTO m.horses (id) VALUES (3)"})
        ASSERT_EQ(loader.Run(statement), "") << statement;
    const Database database = Open();
    Snapshot snapshot(database);
    EXPECT_EQ(Count(database, "horses"), "2");
    loader.CommitAfter(0ms, 1s);
    OtherProgram reader("sets.mdb");
    // Waits until the loader's commit has really locked sets.mdb. Reading sooner would miss the
    // conflict this test is about.
    ASSERT_TRUE(WaitFor([&] { return reader.Run("SELECT count(*) FROM sets").startsWith("error"); }))
        << "the loader holds sets.mdb";

    // The loader's row is visible in both files, 1 and 3, so its commit went through and the
    // snapshot began again after it, without mixing old and new.
    EXPECT_EQ(Count(database, "sets"), "1");
    EXPECT_EQ(Count(database, "horses"), "3");
}

TEST_F(SnapshotTest, EndsBeforeAWriteOrATransactionAndAttachesWhatItNeeds)
{
    const Database database = Open();
    {
        Snapshot snapshot(database);
        Count(database, "horses");
        database.Execute("DELETE FROM horses WHERE id = 1");
        // The DELETE is visible outside and the INSERT after it succeeds, although the snapshot is
        // still in scope: the write was committed and no lock was left.
        EXPECT_EQ(OtherProgram("main.mdb").Run("SELECT count(*) FROM horses"), "1");
        EXPECT_EQ(OtherProgram("main.mdb").Run("INSERT INTO horses (id) VALUES (1)"), "");
    }
    {
        Snapshot snapshot(database);
        Count(database, "horses");
        {
            // Never committed, so the row with id 4 is undone at the end of the block and the
            // count goes back to 2.
            const Transaction undone(workspace);
            database.Execute("INSERT INTO horses (id) VALUES (4)");
        }
        snapshot.End();
        EXPECT_EQ(Count(database, "horses"), "2");
    }
    {
        workspace.CreateDatabase("late.mdb").Execute("CREATE TABLE late (x)");
        // The link is added after the database was opened, so late.mdb is first needed while the
        // snapshot is already reading main.mdb.
        database.Execute("INSERT INTO Sリンク VALUES ('late', 'late.mdb')");
        Snapshot snapshot(database);
        Count(database, "horses");
        EXPECT_EQ(Count(database, "late"), "0");
    }
}

} // namespace
} // namespace qv::test
