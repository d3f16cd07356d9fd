/*
 * Puts bets into a table, hands them over to a shell script that plays the add-in, and checks the
 * bytes it received, the rows left in the table, the files left in the temporary folder and the
 * numbers recorded in the exchange file. A hand-over that fails before its commit leaves the rows
 * in the table; one that fails after it leaves a waiting file for the next hand-over. The later
 * tests plant such waiting files by hand and check which bets go out. The clock stands still, so
 * file names are known beforehand.
 */
#include "tools/mdlQVtoKaime.h"

#include "app/mdlQVCommon.h"
#include "platform/Error.h"
#include "platform/engine/Workspace.h"
#include "platform/os/Clock.h"
#include "platform/os/IniFile.h"
#include "support/ProgramFolder.h"

#include <QDir>
#include <gmock/gmock.h>

#include <cstdio>

namespace qv::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The literal is split because a hex escape takes in all hex digits that follow, and would swallow
// the race number.
const QByteArray kTokyo11 = "\x93\x8c\x8b\x9e"
                            "11R";
const QByteArray kNakayama01 = "\x92\x86\x8e\x52"
                               "01R";
// The digits are the stopped clock's date and time, 2019/12/08 14:30:05, as the fixture sets it.
const QString kFile = "my temp/QV_191208143005.pnq";
// GiveRecord stores this in the exchange file, and the planted waiting files carry it in their
// names.
const QString kToken = "0123456789abcdef";

// Builds the expected bytes of one record: a key of 8, the name padded to 60, the number of bets
// padded to 2, 50 places of 15 bytes and a line end, 822 bytes together. Bets are padded with
// blanks, while unused places are zero bytes. It takes at most 50 bets; more have to be split over
// several calls.
QByteArray Record(const QByteArray& key, const QByteArray& name, const QByteArrayList& bets)
{
    QByteArray record = key + name.leftJustified(60) + QByteArray::number(bets.size()).leftJustified(2);
    for (const QByteArray& bet : bets)
        record += bet.leftJustified(15);
    return record + QByteArray(15 * (50 - bets.size()), '\0') + "\r\n";
}

class BetHandOver : public testing::Test {
protected:
    BetHandOver()
    {
        // The folder is a member, so its constructor has already stopped the clock at noon; this
        // moves it to the time in kFile.
        FixClock(QDateTime({2019, 12, 8}, {14, 30, 5}));
        // The file is copied before the script records its arguments, so once ArgumentsOf returns,
        // "received" is complete.
        folder.AddProgram("bet addin.exe", R"(cp "$2" received)");
        folder.Insert("Sアドイン管理", {{"ソフトID", "Pellorin"}, {"パス", folder.Path("bet addin.exe")}});
    }

    void Add(const QString& key, const Value& type, const Value& horses) const
    {
        folder.Insert("T分析結果テーブル", {{"レースキー", key}, {"種類", type}, {"買い目", horses}});
    }
    QStringList Waiting() const { return folder.Rows("SELECT 種類, 買い目 FROM T分析結果テーブル"); }
    QStringList TempFiles() const { return QDir(folder.Path("my temp")).entryList(QDir::Files | QDir::Hidden); }
    HandOverResult HandOver() const { return ExecBetHandOver({}, folder.Path("my temp/")); }
    // Opens the exchange file directly. It holds the table that Add and Waiting reach through the
    // main database.
    Database Exchange() const { return DefaultWorkspace().OpenDatabase(folder.Path("data/wexo_this.mdb")); }
    QString Here() const
    {
        // The folder has to exist first, because the canonical path of a missing one is empty.
        QDir().mkpath(folder.Path("my temp"));
        return QFileInfo(folder.Path("my temp")).canonicalFilePath();
    }
    /// The exchange file's own record, as hand-overs leave it: its token and the numbers of those that committed.
    void GiveRecord(const std::vector<std::pair<int, QString>>& committed = {}) const
    {
        // Number 0 is kept for the token; the rows of committed hand-overs have their own number
        // and the folder they ran in.
        Exchange().ExecuteScript("CREATE TABLE QV受け渡し (番号 INTEGER PRIMARY KEY, 識別子 TEXT NOT NULL); "
                                 "INSERT INTO QV受け渡し VALUES (0, '" +
                                 kToken + "')");
        for (const auto& [number, place] : committed)
            Exchange().Execute({"INSERT INTO QV受け渡し VALUES (?, ?)", {number, place}});
    }
    QStringList Recorded() const
    {
        QStringList rows;
        for (Recordset row = Exchange().OpenRecordset("SELECT 番号, 識別子 FROM QV受け渡し ORDER BY 1"); !row.Eof();
             row.MoveNext())
            rows += row[0].Text() + '|' + row[1].Text();
        return rows;
    }

    /// The bytes that the add-in found in the file.
    QByteArray Received() const
    {
        // The wait must come before the read below. The empty log makes this fit only for tests in
        // which no hand-over has failed.
        EXPECT_THAT(folder.ArgumentsOf("bet addin.exe"), ElementsAre("-nml", folder.Path(kFile)));
        EXPECT_THAT(folder.Log(), IsEmpty());
        return folder.Read("received");
    }

    // Needs exactly one bet waiting, type 4 with horses 0105, and a log still empty. It checks
    // that a failure before the commit leaves the bet in the table, no file behind and one line in
    // the log.
    void HandOverInVain() const
    {
        EXPECT_EQ(HandOver(), HandOverResult::Failed);
        EXPECT_THAT(Waiting(), ElementsAre("4|0105"));
        EXPECT_THAT(TempFiles(), IsEmpty());
        EXPECT_EQ(folder.Log().size(), 1);
    }

    ProgramFolder folder;
};

TEST_F(BetHandOver, EachRaceGetsItsOwnRecordAndWhatIsNoBetStays)
{
    Add("05195211", "4", "0105");
    Add("06195201", "0", {});
    Add("06195201", "3", "37");
    Add("05195211", "7", "030512");
    Add("05195211", "4", {});
    Add("05195211", {}, "0102");
    // The blank in a horse number is filled with a zero, so type 6 with "12 5" goes out as
    // "61205".
    Add("05195211", "6", "12 5");
    Add("06195201", "1", "03");
    HandOver();

    EXPECT_EQ(Received(), Record("05195211", kTokyo11, {"40105", "7030512", "61205"}) +
                              Record("06195201", kNakayama01, {"337", "103"}));
    // A row lacking its type or its horses is no bet and is not deleted with the others.
    EXPECT_THAT(Waiting(), ElementsAre("0|NULL", "4|NULL", "NULL|0102"));
}

TEST_F(BetHandOver, MoreThanFiftyBetsGoOnInFurtherRecords)
{
    QByteArrayList bets;
    for (int i = 0; i < 101; ++i) {
        // Gives 101 different pairs, from 0110 for 0 to 0914 for 100. The first horse stays within
        // 1 to 9 and the second within 10 to 21, so the two never coincide. The records then hold
        // 50, 50 and 1.
        const QString horses = QString::asprintf("%02d%02d", 1 + i / 12, 10 + i % 12);
        Add("05195211", "6", horses);
        bets << '6' + horses.toLatin1();
    }
    HandOver();
    EXPECT_EQ(Received(), Record("05195211", kTokyo11, bets.mid(0, 50)) +
                              Record("05195211", kTokyo11, bets.mid(50, 50)) +
                              Record("05195211", kTokyo11, bets.mid(100)));
}

TEST_F(BetHandOver, AnEmptyTableGivesOneBlankRecord)
{
    HandOver();
    // The add-in is started even with no bets. Its record has a key of eight blanks, the bare "R"
    // as name and a count of 0.
    EXPECT_EQ(Received(), Record("        ", "R", {}));
}

TEST_F(BetHandOver, TheRegisteredCommandMayCarryArgumentsOfItsOwn)
{
    // The number of arguments differs from case to case, so the script runs through them all and
    // keeps the last, which is the file.
    for (const char* program : {"bet addin.exe", "addin"})
        folder.AddProgram(program, R"(for file; do :; done; cp "$file" received)");
    // A path with a blank is understood without quotes when it stands alone. With further
    // arguments it needs them, and a quoted "a b" stays one argument.
    const std::pair<QString, QStringList> commands[] = {
        {folder.Path("bet addin.exe"), {}},
        {'"' + folder.Path("bet addin.exe") + R"(" --auto "a b")", {"--auto", "a b"}},
        {"addin --auto", {"--auto"}},
    };
    for (const auto& [command, arguments] : commands) {
        folder.Execute({"UPDATE Sアドイン管理 SET パス = ?", {command}});
        Add("05195211", "4", "0105");
        EXPECT_EQ(HandOver(), HandOverResult::Started) << command;
        const QString program = command.contains("bet addin") ? "bet addin.exe" : "addin";
        EXPECT_EQ(folder.ArgumentsOf(program), (arguments + QStringList{"-nml", folder.Path(kFile)})) << command;
        EXPECT_EQ(folder.Read("received"), Record("05195211", kTokyo11, {"40105"}));
        // An old arguments file would end the next wait at once, and an old hand-over file would
        // push the next one to another name.
        for (const QString& name : {program + ".args", QString("received"), kFile})
            QFile::remove(folder.Path(name));
    }
}

TEST_F(BetHandOver, HandOversWithinOneSecondLeaveEachOthersFilesAlone)
{
    // This command ends at once and touches no file, so the hand-over files stay as they were
    // written.
    folder.Execute("UPDATE Sアドイン管理 SET パス = 'true'");
    for (const char* horses : {"0105", "0206"}) {
        Add("05195211", "4", horses);
        EXPECT_EQ(HandOver(), HandOverResult::Started);
    }
    folder.Execute("UPDATE Sアドイン管理 SET パス = 'missing.exe'");
    EXPECT_EQ(HandOver(), HandOverResult::Failed);

    // The failed third attempt adds no file. The second found the name for 14:30:05 taken and
    // moved on to 14:30:06, though the clock had not.
    EXPECT_EQ(QDir(folder.Path("my temp")).entryList(QDir::Files).size(), 2);
    EXPECT_EQ(folder.Read(kFile), Record("05195211", kTokyo11, {"40105"}));
    EXPECT_EQ(folder.Read("my temp/QV_191208143006.pnq"), Record("05195211", kTokyo11, {"40206"}));
}

TEST_F(BetHandOver, ARowThatAnotherProgramAppendsMeanwhileStays)
{
    // The row goes in before the script records its arguments, so Received() returns only after it
    // is stored. The timeout lets the insert wait out a lock on the exchange file.
    folder.AddProgram("bet addin.exe", R"sh(cp "$2" received; python3 -c "import sqlite3
with sqlite3.connect('data/wexo_this.mdb', timeout=30) as db:
    db.execute('INSERT INTO T分析結果テーブル VALUES (?, ?, ?, NULL)', ('05195211', '5', '0708'))")sh");
    Add("05195211", "4", "0105");
    HandOver();
    EXPECT_EQ(Received(), Record("05195211", kTokyo11, {"40105"}));
    EXPECT_THAT(Waiting(), ElementsAre("5|0708"));
}

TEST_F(BetHandOver, WithoutAnAddInNothingHappens)
{
    folder.Execute("DELETE FROM Sアドイン管理");
    Add("05195211", "4", "0105");
    EXPECT_EQ(HandOver(), HandOverResult::NoAddin);
    EXPECT_THAT(Waiting(), ElementsAre("4|0105"));
    // Without an add-in the hand-over stops before it even creates the temporary folder.
    EXPECT_FALSE(QFile::exists(folder.Path("my temp")));
}

TEST_F(BetHandOver, BetsKeptAfterAFailedStartLeaveOnceWithTheNextHandOver)
{
    Add("05195211", "4", "0105");
    // A program that is missing altogether is noticed before the commit, so the bets stay in the
    // table.
    QFile::rename(folder.Path("bet addin.exe"), folder.Path("away"));
    HandOverInVain();

    QFile::rename(folder.Path("away"), folder.Path("bet addin.exe"));
    HandOver();
    // Received() would not do here, since it expects an empty log and the failed attempt has
    // written to it.
    folder.ArgumentsOf("bet addin.exe");
    EXPECT_EQ(folder.Read("received"), Record("05195211", kTokyo11, {"40105"}));
    EXPECT_THAT(Waiting(), IsEmpty());
}

TEST_F(BetHandOver, BetsWhoseStartFailedAfterTheCommitWaitInTheirFileForTheNextHandOver)
{
    Add("05195211", "4", "0105");
    const auto permissions = QFile::permissions(folder.Path("bet addin.exe"));
    // The program is there but may not be executed, so only the start itself fails. By then the
    // commit is done and the table is empty.
    QFile::setPermissions(folder.Path("bet addin.exe"), QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_EQ(HandOver(), HandOverResult::Failed);
    EXPECT_THAT(Waiting(), IsEmpty());
    ASSERT_EQ(Recorded().size(), 2);
    // The waiting file's name ends in the token, the number 1 under which the hand-over was
    // recorded, and "!".
    EXPECT_THAT(TempFiles(), ElementsAre("QV_191208143005.pnq." + Recorded()[0].section(u'|', 1) + "-1!"));

    QFile::setPermissions(folder.Path("bet addin.exe"), permissions);
    Add("06195201", "3", "37");
    EXPECT_EQ(HandOver(), HandOverResult::Started);
    // The waiting file has been used up, so the plain name is free again. Its bets come before the
    // new ones.
    EXPECT_THAT(folder.ArgumentsOf("bet addin.exe"), ElementsAre("-nml", folder.Path(kFile)));
    EXPECT_EQ(folder.Read("received"),
              Record("05195211", kTokyo11, {"40105"}) + Record("06195201", kNakayama01, {"337"}));
    EXPECT_THAT(Waiting(), IsEmpty());
    EXPECT_THAT(TempFiles(), ElementsAre("QV_191208143005.pnq"));
}

/// As kills leave them: of a hand-over that committed, taken by a later one that did not; of that later one; and of
/// an earlier one, taken by one that committed. The exchange file's record alone tells which count.
TEST_F(BetHandOver, OnlyTheWaitingFilesThatTheExchangeFileRecordsAsCommittedGoOutAgain)
{
    // Number 5 is recorded for this folder, so only the file ending in -5~ goes out again. The
    // bets 40203 of -4~ and 7030512 of -6 are dropped, and the file without a suffix is left
    // alone. The new hand-over gets 10, one above the highest number. The row of 5 goes along with
    // its file, while 9 belongs to another folder and stays.
    GiveRecord({{5, Here()}, {9, "/elsewhere/temp"}});
    const QString waiting = "my temp/QV_191208120000.pnq." + kToken;
    folder.Write(waiting + "-4~", Record("06195201", kNakayama01, {"40203"}));
    folder.Write(waiting + "-5~", Record("06195201", kNakayama01, {"337"}) + Record("05195211", kTokyo11, {"40105"}));
    folder.Write(waiting + "-6",
                 Record("06195201", kNakayama01, {"337"}) + Record("05195211", kTokyo11, {"40105", "7030512"}));
    folder.Write("my temp/QV_191208120003.pnq", Record("06195201", kNakayama01, {"40203"}));
    Add("05195211", "6", "1205");
    HandOver();

    EXPECT_EQ(Received(), Record("06195201", kNakayama01, {"337"}) + Record("05195211", kTokyo11, {"40105", "61205"}));
    EXPECT_THAT(TempFiles(), ElementsAre("QV_191208120003.pnq", "QV_191208143005.pnq"));
    EXPECT_THAT(Recorded(), ElementsAre("0|" + kToken, "9|/elsewhere/temp", "10|" + Here()));
}

/// The user enters the bets of an OK whose hand-over was killed before its commit once more: on a new exchange file,
/// and after kills in a row, where each killed hand-over took what the one before had left.
TEST_F(BetHandOver, BetsOfAnOkThatNeverCommittedGoOnlyWithTheOkThatEntersThemAgain)
{
    // `earlier` holds the bets of a hand-over that committed, `entered` those now in the table,
    // and `killed` what a hand-over had that took both and never committed.
    const QByteArray earlier = Record("05195211", kTokyo11, {"40102"});
    const QByteArray entered = Record("05195211", kTokyo11, {"40105"});
    const QByteArray killed = Record("05195211", kTokyo11, {"40102", "40105"});
    const struct {
        std::vector<std::pair<int, QString>> committed;
        std::vector<std::pair<QString, QByteArray>> files;
    } cases[] = {
        {{}, {{"-1", entered}}},
        {{}, {{"-1", entered}, {"-2", entered}}},
        {{{5, Here()}}, {{"-5~", earlier}, {"-6", killed}, {"-7", killed}, {"-8", killed}}},
    };
    for (const auto& test : cases) {
        folder.Execute("DELETE FROM T分析結果テーブル");
        // Each case starts with a record of its own, so no number of the previous round can make a
        // file count.
        Exchange().ExecuteScript("DROP TABLE IF EXISTS QV受け渡し");
        GiveRecord(test.committed);
        for (const auto& [name, content] : test.files)
            folder.Write("my temp/QV_191208120000.pnq." + kToken + name, content);
        Add("05195211", "4", "0105");
        EXPECT_EQ(HandOver(), HandOverResult::Started);
        folder.ArgumentsOf("bet addin.exe");
        // Without a recorded number only the table's 40105 goes, once, however many files repeat
        // it. With number 5 recorded, its file adds 40102 in front; the files of 6, 7 and 8 add
        // nothing.
        EXPECT_EQ(folder.Read("received"), test.committed.empty() ? entered : killed) << test.files.size() << " files";
        EXPECT_THAT(TempFiles(), ElementsAre("QV_191208143005.pnq"));
        QFile::remove(folder.Path("received"));
        QFile::remove(folder.Path("bet addin.exe.args"));
        QFile::remove(folder.Path(kFile));
    }
}

/// Another program has reset the exchange file's header, or put a copy of the file or a new one in its place, since
/// the add-in could not be started, or put back a copy from before the hand-over: only a new file, which holds no
/// token, or the copy from before, which lacks its number, leaves the waiting file to its bets.
TEST_F(BetHandOver, AWaitingFileOfAReplacedExchangeFileGoesByItsBets)
{
    const auto permissions = QFile::permissions(folder.Path("bet addin.exe"));
    const QString replacement = folder.Path("data/new.mdb");
    for (const char* change : {"reset", "copied", "put back", "new"}) {
        // This copy is made before the hand-over, so it lacks the new number. The one for "copied"
        // is made after it and has both token and number.
        if (change == std::string_view("put back"))
            QFile::copy(folder.Path("data/wexo_this.mdb"), replacement);
        Add("05195211", "4", "0105");
        QFile::setPermissions(folder.Path("bet addin.exe"), QFile::ReadOwner | QFile::WriteOwner);
        // The start fails after the commit, which is what leaves a waiting file with the bet
        // 40105.
        EXPECT_EQ(HandOver(), HandOverResult::Failed);
        ASSERT_EQ(TempFiles().size(), 1);
        if (change == std::string_view("reset")) {
            Exchange().ExecuteScript("PRAGMA user_version = 0");
        } else {
            if (change == std::string_view("copied"))
                QFile::copy(folder.Path("data/wexo_this.mdb"), replacement);
            else if (change == std::string_view("new"))
                DefaultWorkspace()
                    .CreateDatabase(replacement)
                    .ExecuteScript(
                        "CREATE TABLE T分析結果テーブル (レースキー TEXT, 種類 TEXT, 買い目 TEXT, 金額 INTEGER)");
            // In one step, as another program replaces it.
            ASSERT_EQ(std::rename(QFile::encodeName(replacement), QFile::encodeName(folder.Path("data/wexo_this.mdb"))),
                      0);
        }
        QFile::setPermissions(folder.Path("bet addin.exe"), permissions);
        Add("06195201", "3", "37");
        EXPECT_EQ(HandOver(), HandOverResult::Started);
        folder.ArgumentsOf("bet addin.exe");
        // After each kind of change the waiting bet goes out exactly once, ahead of the new one.
        EXPECT_EQ(folder.Read("received"),
                  Record("05195211", kTokyo11, {"40105"}) + Record("06195201", kNakayama01, {"337"}))
            << change;
        QFile::remove(folder.Path("received"));
        QFile::remove(folder.Path("bet addin.exe.args"));
        QFile::remove(folder.Path(kFile));
    }

    // Of a file whose bets all still wait in the table none go from it, and of one whose bets wait in part, the rest.
    // An older version of the program gave its files no token.
    folder.Write("my temp/QV_191208120000.pnq.8", Record("05195211", kTokyo11, {"40105"}));
    folder.Write("my temp/QV_191208120001.pnq.9~", Record("05195211", kTokyo11, {"40105", "40206"}));
    Add("05195211", "4", "0105");
    Add("05195211", "4", "0105");
    Add("05195211", "4", "0307");
    HandOver();
    folder.ArgumentsOf("bet addin.exe");
    // The table holds 40105 twice and 40307. Both files contain 40105, which still waits in the
    // table and is therefore not taken from them; only 40206 comes from a file. The two equal rows
    // are two bets, and both go.
    EXPECT_EQ(folder.Read("received"), Record("05195211", kTokyo11, {"40206", "40105", "40105", "40307"}));
    EXPECT_THAT(TempFiles(), ElementsAre("QV_191208143005.pnq"));
}

/// As hand-overs of an older version, which gave their files no token, leave them when killed before their commit one
/// after another, each taking what the one before left, with or without a file of one that committed before them. The
/// bets of a file that a later one took go once, however many files hold them.
TEST_F(BetHandOver, BetsThatSeveralWaitingFilesHoldGoOnce)
{
    const struct {
        bool committed;
        QStringList files;
    } cases[] = {
        {false, {"QV_191208120000.pnq.1~", "QV_191208120001.pnq.2"}},
        {true, {"QV_191208110000.pnq.5~", "QV_191208120000.pnq.7~", "QV_191208120001.pnq.8"}},
    };
    for (const auto& test : cases) {
        QByteArrayList bets;
        if (test.committed) {
            bets += "40102"; // of the hand-over that committed last, which every later one took
            folder.Write("my temp/" + test.files.front(), Record("05195211", kTokyo11, bets));
        }
        Add("05195211", "4", "0105");
        // The flag serves as the starting index: with a committed hand-over, file 0 is already
        // written and the loop begins at 1.
        for (qsizetype file = test.committed; file < test.files.size(); ++file) {
            bets += "4020" + QByteArray::number(file + 6);
            // Each file repeats the bets of those before it, adds one of its own and ends with the
            // table's 40105. In the first case the files hold 40206, 40105 and 40206, 40207,
            // 40105, and the add-in must get 40206, 40207, 40105.
            folder.Write("my temp/" + test.files[file], Record("05195211", kTokyo11, bets + QByteArrayList{"40105"}));
        }
        EXPECT_EQ(HandOver(), HandOverResult::Started);
        folder.ArgumentsOf("bet addin.exe");
        EXPECT_EQ(folder.Read("received"), Record("05195211", kTokyo11, bets + QByteArrayList{"40105"}))
            << "committed " << test.committed;
        EXPECT_THAT(TempFiles(), ElementsAre("QV_191208143005.pnq"));
        QFile::remove(folder.Path("received"));
        QFile::remove(folder.Path("bet addin.exe.args"));
        QFile::remove(folder.Path(kFile));
    }
}

TEST_F(BetHandOver, KeepsTheBetsWhenTheFileCannotBeWritten)
{
    Add("05195211", "4", "0105");
    // A plain file under the folder's name keeps the folder from being created. The hand-over
    // reports this through its third argument and leaves the table as it was.
    folder.Write("my temp", "a file, not a folder");
    QString trouble;
    EXPECT_EQ(ExecBetHandOver({}, folder.Path("my temp/"), &trouble), HandOverResult::Failed);
    EXPECT_EQ(trouble, "フォルダを作成できません: " + folder.Path("my temp/") + " (同じ名前のファイルがあります)");
    EXPECT_THAT(Waiting(), ElementsAre("4|0105"));
}

TEST_F(BetHandOver, RefusesWhenTheDataFolderHasNoExchangeFile)
{
    Add("05195211", "4", "0105");
    // The data folder now points to a place without an exchange file.
    WriteIniText(kWexoIni, "main", "DBDir", folder.Path("elsewhere"));
    bool stored = false;
    try {
        // This case raises an Error where others return Failed. The callback must not have run by
        // then, so `stored` stays false and nothing is half done.
        ExecBetHandOver([&] { stored = true; }, folder.Path("my temp/"));
        ADD_FAILURE() << "handed over";
    } catch (const Error& error) {
        EXPECT_TRUE(error.Description().contains(folder.Path("elsewhere/wexo_this.mdb")));
    }
    EXPECT_FALSE(stored);
    EXPECT_THAT(Waiting(), ElementsAre("4|0105"));
    EXPECT_FALSE(QFile::exists(folder.Path("my temp")));
}

TEST_F(BetHandOver, StartsNothingWhileAReaderWouldKeepTheRowsFromBeingDeleted)
{
    Add("05195211", "4", "0105");
    // A second workspace gives the reader a connection apart from the one the hand-over uses.
    Workspace other;
    const Database reader = other.OpenDatabase(folder.Path("data/wexo_this.mdb"));
    // The transaction is left open on purpose: its read lock lasts as long as `reader` does, and
    // the rows cannot be deleted meanwhile. The add-in must not be started then, or the same bets
    // would go out again later.
    reader.ExecuteScript("BEGIN; SELECT * FROM T分析結果テーブル");
    HandOverInVain();
}

} // namespace
} // namespace qv::test
