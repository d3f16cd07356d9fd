/*
 * Opens the paddock report window against a local web server and checks the page it asks for, the
 * text and title it shows, and its replacement and closing. The region code of the selected race
 * picks the east or the west page, or none at all. UseServer must run before the window is opened,
 * because it supplies the address, user and password for the fetch.
 */
#include "app/mdlQVCommon.h"
#include "racecard/MainWindow.h"
#include "support/WebServer.h"

#include <QPlainTextEdit>
#include <QTest>

namespace qv::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const QString kEastPage = "/member/20191208/tyokuzen/p_p/padock_e.html";
const QString kWestPage = "/member/20191208/tyokuzen/p_p/padock_w.html";

class Paddock : public MainWindowTest {
protected:
    Paddock()
    {
        AddRace(kRace1);
        AddRace(kRace2);
        SetRegion(kRace2, "2");
        Open(kRace1Name);
    }

    void SetRegion(const RaceKey& key, const char* code) const
    {
        folder.Execute({"UPDATE T番組データ SET 開催区分 = ? WHERE レースキー = ?", {code, key}});
    }

    // The address goes the way of a real setting, through QV.INI and GetIniFile, while the user
    // and password are put straight into the globals.
    void UseServer(const QString& address) const
    {
        folder.Write("QV.INI", "[WEXO]\r\nMEMBER_SERVER=" + address.toLatin1() + "\r\n");
        GetIniFile();
        gWexoUserID = "member";
        gWexoPasswd = "secret";
    }

    static QWidget& Window() { return *ShownWindow("frmQVBrowse"); }
    static QPlainTextEdit& Box() { return Find<QPlainTextEdit>(Window(), "Text1"); }

    static QString ArrivedText()
    {
        // The fetch ends later, so this waits for text. After a refresh it works only because the
        // box is emptied when the new fetch starts; otherwise it would return the old report.
        EXPECT_TRUE(WaitFor([] { return !Box().toPlainText().isEmpty(); }));
        return Box().toPlainText();
    }
};

TEST_F(Paddock, ShowsTheReportOfTheRaceOnShowAtOpeningAndAtF5)
{
    WebServer server(R"(side = "東" if "_e." in path else "西"; )"
                     R"(send(200, f"<TITLE>パドック{side}</TITLE><PRE>\r\n①{side}～\r\nﾊﾟﾄﾞｯｸ<b>\n髙</PRE>"))");
    UseServer(server.Address() + '/');

    Click(*view, "tlbAsimoto");
    // The line break right after PRE is dropped, CR LF becomes a plain line break, and the tag
    // inside the report stays as text.
    EXPECT_EQ(ArrivedText(), "①東～\nﾊﾟﾄﾞｯｸ<b>\n髙");
    ChooseRace(*view, kRace2Name);
    // Choosing another race doesn't touch the open report; the new race counts from the next F5,
    // with or without Ctrl.
    EXPECT_EQ(Window().windowTitle(), "パドック東");

    Window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
    QTest::keyClick(&Box(), Qt::Key_F5, Qt::ControlModifier);
    EXPECT_EQ(Window().windowTitle(), "処理中です。しばらくお待ちください");
    EXPECT_TRUE(ArrivedText().startsWith("①西"));
    EXPECT_EQ(Window().windowTitle(), "パドック西");

    SetRegion(kRace2, "3");
    QTest::keyClick(&Box(), Qt::Key_F5);
    EXPECT_EQ(Window().windowTitle(), "ローカルの情報はありません");
    EXPECT_EQ(Box().toPlainText(), "");
    // Two requests in all: region "3" is answered without asking the server. The slash at the end
    // of the address isn't doubled in the path.
    EXPECT_THAT(server.Requests(), ElementsAre(kEastPage + " member:secret", kWestPage + " member:secret"));
}

TEST_F(Paddock, SaysWhatToSetOrWhatWentWrong)
{
    // An empty address, one without a scheme and one that isn't for the web.
    for (const char* unusable : {"", "members.example", "file:///etc"}) {
        UseServer(unusable);
        Choose(*view, "mnuAsimoto");
        EXPECT_TRUE(Box().toPlainText().contains("MEMBER_SERVER")) << unusable;
    }

    const WebServer server("send(401, '<TITLE>Denied</TITLE>')");
    UseServer(server.Address());
    Choose(*view, "mnuAsimoto");
    EXPECT_TRUE(ArrivedText().contains("ログインできません"));
    EXPECT_EQ(Window().windowTitle(), "パドック詳細情報");
    EXPECT_THAT(folder.Log(), IsEmpty());
}

TEST_F(Paddock, IsReplacedInPlaceAndClosedWithTheMainWindowEvenDuringAFetch)
{
    // The answer takes far longer than the test, so both windows are replaced or closed while
    // their fetch is still running.
    WebServer server("time.sleep(600)");
    UseServer(server.Address());
    Choose(*view, "mnuAsimoto");
    ASSERT_TRUE(WaitFor([&] { return server.Requests().size() == 1; }));
    const QPointer first = &Window();
    first->move(40, 50);
    first->resize(100, 600);

    Choose(*view, "mnuAsimoto");
    ASSERT_TRUE(WaitFor([&] { return !first && server.Requests().size() == 2; }));
    EXPECT_EQ(Window().pos(), QPoint(40, 50));
    // The new window takes over the position and the height, but the width goes from 100 to 516.
    EXPECT_EQ(Window().size(), QSize(516, 600));

    const QPointer second = &Window();
    Choose(*view, "mnuQuit");
    EXPECT_TRUE(WaitFor([&] { return !second; }));
    EXPECT_THAT(folder.Log(), IsEmpty());
}

} // namespace
} // namespace qv::test
