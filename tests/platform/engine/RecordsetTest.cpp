/*
 * Checks how a recordset moves, converts values and writes rows back. Writing follows one path:
 * AddNew or Edit, then Set for each field, then Update, with a dynaset as the source. Results are
 * read back through a fresh Open, so they show what reached the file and not what the recordset
 * remembers.
 */
#include "LinkedFiles.h"

namespace qv::test {
namespace {

class RecordsetTest : public LinkedFiles {
protected:
    Recordset Dynaset(const Sql& source) { return Open().OpenRecordset(source, RecordsetKind::Dynaset); }
};

TEST_F(RecordsetTest, WalksItsRowsAndKnowsWhereItsFieldsComeFrom)
{
    Recordset rows = Open().OpenRecordset("SELECT H.name, H.odds AS price, 1 + 1 AS two FROM horses AS H ORDER BY id");
    // Each entry gives name, type, source table, source field and size. The 4 comes from
    // VARCHAR(4), and a computed field has no source.
    EXPECT_THAT(rows.Fields(), testing::ElementsAre(testing::FieldsAre("name", FieldType::Text, "horses", "name", 4),
                                                    testing::FieldsAre("price", FieldType::Real, "horses", "odds", 0),
                                                    testing::FieldsAre("two", FieldType::Text, "", "", 0)));
    EXPECT_EQ(rows.RecordCount(), 2);
    EXPECT_EQ(rows["PRICE"].Text(), "85");
    rows.MoveNext();
    EXPECT_EQ(rows["price"].Number(), 2.5);
    EXPECT_EQ(ErrorOf([&] { rows["name"].Number(); }), err::kInvalidNull);
    // Fields are found by their alias, in any letter case, and no longer by the column name behind
    // it.
    EXPECT_EQ(ErrorOf([&] { rows["odds"]; }), err::kNoSuchField);
    EXPECT_EQ(ErrorOf([&] { rows[3]; }), err::kNoSuchField);
    rows.MoveNext();
    EXPECT_TRUE(rows.Eof());
    EXPECT_EQ(ErrorOf([&] { rows[0]; }), err::kNoCurrentRow);
    EXPECT_EQ(ErrorOf([&] { rows.MoveNext(); }), err::kNoCurrentRow);
    rows.MoveFirst();
    EXPECT_EQ(rows[0].Text(), "アオ");
    EXPECT_EQ(ErrorOf([] { Recordset().Eof(); }), err::kNotSet);
}

TEST_F(RecordsetTest, AnAddedRowGetsConvertedValuesAndDefaults)
{
    Recordset rows = Dynaset("SELECT * FROM horses WHERE id > 2");
    rows.AddNew();
    rows.Set("name", 105);
    rows.Set("odds", "1,200.5");
    // A refused Set leaves the row being added as it was: odds keeps 1200.5, name keeps 105, and
    // runs, never set, gets its default 7.
    EXPECT_EQ(ErrorOf([&] { rows.Set("odds", "abc"); }), err::kTypeMismatch);
    EXPECT_EQ(ErrorOf([&] { rows.Set("runs", 1e30); }), err::kOverflow);
    EXPECT_EQ(ErrorOf([&] { rows.Set("name", "アイウエオ"); }), err::kTooLong);
    rows.Update();
    EXPECT_EQ(ErrorOf([&] { rows.Update(); }), err::kNotEditing);
    EXPECT_EQ(First(Open(), "SELECT quote(name) || odds || '/' || runs FROM horses WHERE id = 3"), "'105'1200.5/7");

    // Adding does not move the position. The new row, with id 3, is reached by MoveFirst.
    EXPECT_TRUE(rows.Eof());
    rows.MoveFirst();
    EXPECT_EQ(rows["runs"].Text(), "7");
}

TEST_F(RecordsetTest, AnEditChangesItsOwnRowOrNone)
{
    Recordset rows = Dynaset("SELECT name, runs FROM horses ORDER BY id DESC");
    // The first row is id 2. The second edit must recognise the row its own first edit changed to
    // 4, and 5.5 is rounded to 6 for the INTEGER field.
    for (const char* runs : {"4", "5.5"}) {
        rows.Edit();
        rows.Set("runs", runs);
        rows.Update();
    }
    EXPECT_EQ(First(Open(), "SELECT group_concat(runs) FROM horses"), "3,6");

    Open().Execute("UPDATE horses SET runs = 9");
    Recordset twins = Dynaset("SELECT runs FROM horses");
    // One recordset remembers values that have since been overwritten, the other sees two rows
    // alike in their only field. Neither can name one certain row, so nothing is written.
    for (Recordset lost : {rows, twins}) {
        lost.Edit();
        lost.Set("runs", 0);
        EXPECT_EQ(ErrorOf([&] { lost.Update(); }), err::kRowChanged);
    }
    EXPECT_EQ(First(Open(), "SELECT group_concat(runs) FROM horses"), "9,9");
}

TEST_F(RecordsetTest, SnapshotsJoinsAndComputedFieldsCannotBeWritten)
{
    EXPECT_EQ(ErrorOf([&] { Open().OpenRecordset("horses").AddNew(); }), err::kReadOnly);
    EXPECT_EQ(ErrorOf([&] { Dynaset("SELECT * FROM horses LEFT JOIN bets").Edit(); }), err::kReadOnly);
    Recordset rows = Dynaset("SELECT id, odds * 2 AS twice FROM horses");
    // The row itself can be edited, so the refusal comes with the computed field.
    rows.Edit();
    EXPECT_EQ(ErrorOf([&] { rows.Set("twice", 1); }), err::kReadOnly);
}

} // namespace
} // namespace qv::test
