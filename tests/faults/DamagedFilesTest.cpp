/*
 * Runs the main window on damaged settings, requests, bets and web answers and checks that it goes
 * on working. In each round Dice spoils some bytes, they are put where the program reads them, and
 * a menu, click or timer call makes it do so. Damage() keeps the spoiled bytes in `damaged`, so
 * that two of the tests can hold the outcome against them. The loops stop at the first failure,
 * while the trace still names the damage that caused it.
 */
#include "app/mdlQVCommon.h"
#include "ext/BetFile.h"
#include "faults/Dice.h"
#include "platform/forms/Application.h"
#include "platform/os/IniFile.h"
#include "platform/os/SettingsStore.h"
#include "platform/text/Cp932.h"
#include "racecard/MainWindow.h"
#include "support/WebServer.h"

#include <QPlainTextEdit>

namespace qv::test {
namespace {

const QByteArrayList kIniWords = {"[", "]", "=", ";", "\"", "\r\n", "\xEF\xBB\xBF", "\\", "D:", "hex(", "[QVView]"};

// The log's own name is left out: damaged, it could lead outside the test's folder.
const std::pair<QString, QByteArray> kConfiguration[] = {
    {"home/WEXO.INI", ToCp932("[main]\r\nDBDir=data\r\nLzhDir=D:\\圧縮\r\nUserID=会員\r\nPasswd=#4B6F7A31\r\n"
                              "[FILENAME]\r\nLOGMAX=100\r\n[PAT]\r\nPassword=#0123456789\r\nSyurui=1\r\n"
                              "[QVMngr]\r\nOddsInterval=20\r\nSEDAI=3\r\n")},
    {"QV.INI",
     "[QVView]\r\nFontSize=12\r\n[QVMemo]\r\nEnabled=ON\r\n[QVPrintSetting]\r\nPrintMarginTop=1400\r\n"
     "PrintMarginLeft=20\r\n[Velmora]\r\nPasswd='#31323334'\r\n[WEXO]\r\nMEMBER_SERVER=http://127.0.0.1:1\r\n"},
    {"home/registry.ini", "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\ZEZ98.exe]\n"
                          "@=D:\\Orvanta\\ZEZ98.exe\nPath=D:\\Orvanta\nCount=dword:00000002\n"},
    {"home/settings/QV データビューワ.ini", "[frmQVView_Settings]\nMainLeft=150\nMainTop=300\nMainWidth=12000\n"
                                            "MainHeight=9000\n[frmQVMemo_Settings]\nMainLeft=15\nMainWidth=4800\n"},
};

/// Whatever a file holds, the program goes on; the sanitizer build also sees what goes wrong silently.
class DamagedFiles : public MainWindowTest {
protected:
    DamagedFiles()
    {
        AddRace(kRace1);
        AddRace(kRace2);
        AddRace(kPastRace, 3, "20191124", TableFamily::D);
    }

    /// Writes a damaged form of `sound`. A failure shows it for as long as the result lives.
    [[nodiscard]] testing::ScopedTrace Damage(const QString& file, const QByteArray& sound, const QByteArrayList& words)
    {
        damaged = dice.Damaged(sound, words);
        folder.Write(file, damaged);
        return {__FILE__, __LINE__, file.toStdString() + ": " + testing::PrintToString(damaged.toStdString())};
    }

    // Row 1 must hold the race key followed by 01, so rows left over from another race fail here.
    // ASSERT_EQ leaves only this helper: the calling test runs on until its loop sees
    // HasFailure().
    void ExpectRunnersOf(const RaceKey& key) const
    {
        const Sheet& card = view->sprData.Cells();
        ASSERT_EQ(card.MaxRows(), 3);
        EXPECT_EQ(card.GetText(GetFixedCol(card, "血統登録番号"), 1), key + "01");
    }

    Dice dice;
    QByteArray damaged;
};

TEST_F(DamagedFiles, TheProgramStartsOnAnyConfigurationAndCanStillChangeIt)
{
    for (int round = Rounds(30); round > 0 && !HasFailure(); --round) {
        // All the files are made sound again, since the last round damaged one and then changed
        // settings through the menu and the close. A failure thus comes from a single damaged
        // file.
        for (const auto& [file, sound] : kConfiguration)
            folder.Write(file, sound);
        const auto [file, sound] = dice.Pick(kConfiguration);
        const auto trace = Damage(file, sound, kIniWords);

        GetIniFile();
        ReadMemoOption();
        Open().grab();
        ExpectRunnersOf(kRace1);
        // Starting up must not write to the file. This has to be checked before the font change
        // and the close, which store settings.
        EXPECT_EQ(folder.Read(file), damaged);

        Choose(*view, "mnuFontL");
        EXPECT_EQ(ReadFontSize(), 15);
        // Taken before close(), as view becomes null after it. The setting counts 15 for each
        // pixel, so a window at x = 10 is stored as 150.
        const QString left = QString::number(view->x() * 15);
        view->close();
        EXPECT_EQ(GetSetting(kAppTitle, "frmQVView_Settings", "MainLeft"), left);
        EXPECT_TRUE(WaitFor([this] { return !view; }));
    }
}

TEST_F(DamagedFiles, ARaceRequestIsTakenAwayAndShowsNoRaceButItsOwn)
{
    // With the timer stopped, only the direct call below takes a request, so none can vanish
    // between the write and the checks.
    Open().handOver.timView.stop();
    for (int round = Rounds(150); round > 0 && !HasFailure(); --round) {
        const RaceKey before = view->RACE_KEY;
        const RaceKey key = dice.Pick(std::array{kRace1, kRace2, kPastRace});
        const auto trace = Damage("QVView.ini", "[QVView]\r\nRACE_KEY=" + key.toLatin1() + "\r\n; 2019\r\n", kIniWords);

        view->handOver.timView_Timer();
        EXPECT_FALSE(HandOverWaits());
        // A spoiled key may still be a key, so the new race need not be the one picked. It must
        // stand in the damaged bytes as it is, or the view keeps the race it had.
        EXPECT_TRUE(view->RACE_KEY == before || damaged.contains(view->RACE_KEY.toLatin1()));
        ExpectRunnersOf(view->RACE_KEY);
    }
}

TEST_F(DamagedFiles, ABetFileTakesAPickAndKeepsItsOthersOrIsLeftAlone)
{
    const QString bets = "QVBET" + kRace1;
    const QByteArray soundBets = "1,03,4.2,3.9\r\n3,12,8,7\r\n4,0102,14.5,13\r\n6,0301,120.5,98.1\r\n7,010203,0,0\r\n";
    const QByteArray soundLayout = ToCp932("式別\r\n馬枠\r\nオッズ\r\n基準オッズ\r\n");
    const QByteArrayList words = {",", "\r\n", "-", "e", "1,02,1,1\r\n", ToCp932("馬枠\r\n")};
    // Counts through BetFile itself, so the program's own reader decides which damaged lines are
    // still bets.
    const auto picks = [] { return BetFile::OfRace(gAppDir, kRace1).Recordset().Rows().size(); };

    folder.Execute({"INSERT INTO T基準オッズ単複 VALUES (?, '02', 2.5, 1.2)", {kRace1}});
    folder.Execute({"INSERT INTO Tオッズ馬連 VALUES (?, '01', '02', 14.5)", {kRace1}});
    Choose(Open(kRace1Name, "馬別オッズ"), "mnuViewOdds_1");
    for (int round = Rounds(100); round > 0 && !HasFailure(); --round) {
        folder.Write(bets, soundBets);
        folder.Write("QVBET.FL", soundLayout);
        view->ViewData();
        const auto trace = dice.OneIn(4) ? Damage("QVBET.FL", soundLayout, words) : Damage(bets, soundBets, words);
        // Read after the damage: these are the sound bets if the layout was hit, and the damaged
        // ones otherwise.
        const QByteArray before = folder.Read(bets);
        size_t count = 0;
        const bool readable = ErrorOf([&] { count = picks(); }) == 0;

        ClickCell(*view, "単基", 2);
        view->ViewData();
        ExpectRunnersOf(kRace1);
        if (readable)
            EXPECT_THAT(picks(), testing::AnyOf(count + 1, count - 1));
        else
            EXPECT_EQ(folder.Read(bets), before);
    }
}

TEST_F(DamagedFiles, ThePaddockWindowComesToAnEndWithAnyAnswer)
{
    const QByteArray head = "HTTP/1.0 200 OK\r\nContent-Type: text/html\r\n\r\n";
    const QByteArray page = ToCp932("<HTML><TITLE>12月8日 パドック</TITLE>\r\n<BODY><PRE>\r\n" +
                                    QString(" 1R 10番 ウマ　馬体 良　表～能\r\n").repeated(5) + "</PRE></BODY></HTML>");
    // In the head, the last three contradict the page, which is longer than 90 bytes, not cut into
    // chunks and not compressed.
    const QByteArrayList words = {"<PRE>",
                                  "</PRE>",
                                  "<TITLE>",
                                  "</TITLE>",
                                  "[*]",
                                  "\r\nContent-Length: 90\r\n",
                                  "\r\nTransfer-Encoding: chunked\r\n",
                                  "\r\nContent-Encoding: gzip\r\n"};
    // The script opens the file when it answers, so a round changes the answer by rewriting the
    // file while the server keeps running.
    const WebServer server("out.write(open('" + folder.Path("answer") + "', 'rb').read())");
    gMemberServer = server.Address();

    Open();
    for (int round = Rounds(60); round > 0 && !HasFailure(); --round) {
        const auto trace = Damage("answer", head + page, words);
        Choose(*view, "mnuAsimoto");
        QWidget& window = *ShownWindow("frmQVBrowse");
        // The placeholder goes once the request is over, whatever came of it; a window still
        // waiting fails here.
        EXPECT_TRUE(WaitFor([&] { return Find<QPlainTextEdit>(window, "Text1").placeholderText().isEmpty(); }));
        window.grab();
    }
    EXPECT_THAT(folder.Log(), testing::IsEmpty());
}

} // namespace
} // namespace qv::test
