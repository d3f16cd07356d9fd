#include "tools/mdlQVtoKaime.h"

#include "app/mdlQVCommon.h"
#include "platform/Error.h"
#include "platform/engine/Workspace.h"
#include "platform/os/Clock.h"
#include "platform/os/IniFile.h"
#include "support/ProgramFolder.h"

#include <QDir>
#include <gmock/gmock.h>

namespace qv::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const QByteArray kTokyo11 = "\x93\x8c\x8b\x9e"
                            "11R";
const QByteArray kNakayama01 = "\x92\x86\x8e\x52"
                               "01R";
const QString kFile = "my temp/QV_191208143005.pnq";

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
        FixClock(QDateTime({2019, 12, 8}, {14, 30, 5}));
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
    void SetHeader(int number) const
    {
        DefaultWorkspace()
            .OpenDatabase(folder.Path("data/wexo_this.mdb"))
            .ExecuteScript("PRAGMA user_version = " + QString::number(number));
    }

    /// The bytes that the add-in found in the file.
    QByteArray Received() const
    {
        EXPECT_THAT(folder.ArgumentsOf("bet addin.exe"), ElementsAre("-nml", folder.Path(kFile)));
        EXPECT_THAT(folder.Log(), IsEmpty());
        return folder.Read("received");
    }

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
    Add("05195211", "6", "12 5");
    Add("06195201", "1", "03");
    HandOver();

    EXPECT_EQ(Received(), Record("05195211", kTokyo11, {"40105", "7030512", "61205"}) +
                              Record("06195201", kNakayama01, {"337", "103"}));
    EXPECT_THAT(Waiting(), ElementsAre("0|NULL", "4|NULL", "NULL|0102"));
}

TEST_F(BetHandOver, MoreThanFiftyBetsGoOnInFurtherRecords)
{
    QByteArrayList bets;
    for (int i = 0; i < 101; ++i) {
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
    EXPECT_EQ(Received(), Record("        ", "R", {}));
}

TEST_F(BetHandOver, TheRegisteredCommandMayCarryArgumentsOfItsOwn)
{
    for (const char* program : {"bet addin.exe", "addin"})
        folder.AddProgram(program, R"(for file; do :; done; cp "$file" received)");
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
        for (const QString& name : {program + ".args", QString("received"), kFile})
            QFile::remove(folder.Path(name));
    }
}

TEST_F(BetHandOver, HandOversWithinOneSecondLeaveEachOthersFilesAlone)
{
    folder.Execute("UPDATE Sアドイン管理 SET パス = 'true'");
    for (const char* horses : {"0105", "0206"}) {
        Add("05195211", "4", horses);
        EXPECT_EQ(HandOver(), HandOverResult::Started);
    }
    folder.Execute("UPDATE Sアドイン管理 SET パス = 'missing.exe'");
    EXPECT_EQ(HandOver(), HandOverResult::Failed);

    EXPECT_EQ(QDir(folder.Path("my temp")).entryList(QDir::Files).size(), 2);
    EXPECT_EQ(folder.Read(kFile), Record("05195211", kTokyo11, {"40105"}));
    EXPECT_EQ(folder.Read("my temp/QV_191208143006.pnq"), Record("05195211", kTokyo11, {"40206"}));
}

TEST_F(BetHandOver, ARowThatAnotherProgramAppendsMeanwhileStays)
{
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
    EXPECT_FALSE(QFile::exists(folder.Path("my temp")));
}

TEST_F(BetHandOver, BetsKeptAfterAFailedStartLeaveOnceWithTheNextHandOver)
{
    Add("05195211", "4", "0105");
    QFile::rename(folder.Path("bet addin.exe"), folder.Path("away"));
    HandOverInVain();

    QFile::rename(folder.Path("away"), folder.Path("bet addin.exe"));
    HandOver();
    folder.ArgumentsOf("bet addin.exe");
    EXPECT_EQ(folder.Read("received"), Record("05195211", kTokyo11, {"40105"}));
    EXPECT_THAT(Waiting(), IsEmpty());
}

TEST_F(BetHandOver, BetsWhoseStartFailedAfterTheCommitWaitInTheirFileForTheNextHandOver)
{
    Add("05195211", "4", "0105");
    const auto permissions = QFile::permissions(folder.Path("bet addin.exe"));
    QFile::setPermissions(folder.Path("bet addin.exe"), QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_EQ(HandOver(), HandOverResult::Failed);
    EXPECT_THAT(Waiting(), IsEmpty());
    EXPECT_THAT(TempFiles(), ElementsAre("QV_191208143005.pnq.1"));

    QFile::setPermissions(folder.Path("bet addin.exe"), permissions);
    Add("06195201", "3", "37");
    EXPECT_EQ(HandOver(), HandOverResult::Started);
    EXPECT_THAT(folder.ArgumentsOf("bet addin.exe"), ElementsAre("-nml", folder.Path(kFile)));
    EXPECT_EQ(folder.Read("received"),
              Record("05195211", kTokyo11, {"40105"}) + Record("06195201", kNakayama01, {"337"}));
    EXPECT_THAT(Waiting(), IsEmpty());
    EXPECT_THAT(TempFiles(), ElementsAre("QV_191208143005.pnq"));
}

/// As a kill leaves them: files of the last hand-over that committed, taken by a later one or not, and of one that did
/// not.
TEST_F(BetHandOver, OnlyTheWaitingFilesOfTheHandOverThatCommittedLastGoOutAgain)
{
    SetHeader(5);
    folder.Write("my temp/QV_191208120000.pnq.5",
                 Record("06195201", kNakayama01, {"337"}) + Record("05195211", kTokyo11, {"40105"}));
    folder.Write("my temp/QV_191208120001.pnq.5~", Record("05195211", kTokyo11, {"7030512"}));
    folder.Write("my temp/QV_191208120002.pnq.6", Record("06195201", kNakayama01, {"103"}));
    folder.Write("my temp/QV_191208120003.pnq", Record("06195201", kNakayama01, {"40203"}));
    Add("05195211", "6", "1205");
    HandOver();

    EXPECT_EQ(Received(),
              Record("06195201", kNakayama01, {"337"}) + Record("05195211", kTokyo11, {"40105", "7030512", "61205"}));
    EXPECT_THAT(TempFiles(), ElementsAre("QV_191208120003.pnq", "QV_191208143005.pnq"));
}

/// Another program has replaced the exchange file, or reset its header, since the add-in could not be started.
TEST_F(BetHandOver, AWaitingFileThatTheHeaderNoLongerTellsAboutGoesByItsBets)
{
    const auto permissions = QFile::permissions(folder.Path("bet addin.exe"));
    for (const bool replaced : {false, true}) {
        Add("05195211", "4", "0105");
        QFile::setPermissions(folder.Path("bet addin.exe"), QFile::ReadOwner | QFile::WriteOwner);
        EXPECT_EQ(HandOver(), HandOverResult::Failed);
        ASSERT_EQ(TempFiles().size(), 1);
        if (replaced) {
            QFile::copy(folder.Path("data/wexo_this.mdb"), folder.Path("data/new.mdb"));
            DefaultWorkspace().OpenDatabase(folder.Path("data/new.mdb")).ExecuteScript("PRAGMA user_version = 0");
            QFile::rename(folder.Path("data/new.mdb"), folder.Path("data/wexo_this.mdb"));
        } else {
            SetHeader(0);
        }
        QFile::setPermissions(folder.Path("bet addin.exe"), permissions);
        Add("06195201", "3", "37");
        EXPECT_EQ(HandOver(), HandOverResult::Started);
        folder.ArgumentsOf("bet addin.exe");
        EXPECT_EQ(folder.Read("received"),
                  Record("05195211", kTokyo11, {"40105"}) + Record("06195201", kNakayama01, {"337"}))
            << "replaced: " << replaced;
        QFile::remove(folder.Path("received"));
        QFile::remove(folder.Path("bet addin.exe.args"));
        QFile::remove(folder.Path(kFile));
    }

    // Of a file whose bets all still wait in the table none go from it, and of one whose bets wait in part, the rest.
    SetHeader(3);
    folder.Write("my temp/QV_191208120000.pnq.8", Record("05195211", kTokyo11, {"40105"}));
    folder.Write("my temp/QV_191208120001.pnq.9~", Record("05195211", kTokyo11, {"40105", "40206"}));
    Add("05195211", "4", "0105");
    Add("05195211", "4", "0105");
    Add("05195211", "4", "0307");
    HandOver();
    folder.ArgumentsOf("bet addin.exe");
    EXPECT_EQ(folder.Read("received"), Record("05195211", kTokyo11, {"40206", "40105", "40105", "40307"}));
    EXPECT_THAT(TempFiles(), ElementsAre("QV_191208143005.pnq"));
}

/// As hand-overs killed before their commit leave them, one after another, each taking what the one before left: after
/// a reset of the header, and where the header tells but the files are numbered above the one after it. The bets of a
/// file that a later one took go once, however many files hold them.
TEST_F(BetHandOver, BetsThatSeveralWaitingFilesHoldGoOnce)
{
    const struct {
        int header;
        QStringList files;
    } cases[] = {
        {0, {"QV_191208120000.pnq.1~", "QV_191208120001.pnq.2"}},
        {5, {"QV_191208110000.pnq.5~", "QV_191208120000.pnq.7~", "QV_191208120001.pnq.8"}},
    };
    for (const auto& test : cases) {
        SetHeader(test.header);
        QByteArrayList bets;
        if (test.header != 0) {
            bets += "40102"; // of the hand-over that committed last, which every later one took
            folder.Write("my temp/" + test.files.front(), Record("05195211", kTokyo11, bets));
        }
        Add("05195211", "4", "0105");
        for (qsizetype file = test.header != 0; file < test.files.size(); ++file) {
            bets += "4020" + QByteArray::number(file + 6);
            folder.Write("my temp/" + test.files[file], Record("05195211", kTokyo11, bets + QByteArrayList{"40105"}));
        }
        EXPECT_EQ(HandOver(), HandOverResult::Started);
        folder.ArgumentsOf("bet addin.exe");
        EXPECT_EQ(folder.Read("received"), Record("05195211", kTokyo11, bets + QByteArrayList{"40105"}))
            << "header " << test.header;
        EXPECT_THAT(TempFiles(), ElementsAre("QV_191208143005.pnq"));
        QFile::remove(folder.Path("received"));
        QFile::remove(folder.Path("bet addin.exe.args"));
        QFile::remove(folder.Path(kFile));
    }
}

TEST_F(BetHandOver, KeepsTheBetsWhenTheFileCannotBeWritten)
{
    Add("05195211", "4", "0105");
    folder.Write("my temp", "a file, not a folder");
    HandOverInVain();
}

TEST_F(BetHandOver, RefusesWhenTheDataFolderHasNoExchangeFile)
{
    Add("05195211", "4", "0105");
    WriteIniText(kWexoIni, "main", "DBDir", folder.Path("elsewhere"));
    bool stored = false;
    try {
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
    Workspace other;
    const Database reader = other.OpenDatabase(folder.Path("data/wexo_this.mdb"));
    reader.ExecuteScript("BEGIN; SELECT * FROM T分析結果テーブル");
    HandOverInVain();
}

} // namespace
} // namespace qv::test
