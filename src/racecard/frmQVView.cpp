#include "racecard/frmQVView.h"

#include "app/Guard.h"
#include "app/mdlQVCommon.h"
#include "card/BuiltInTabs.h"
#include "db/mdlKTAccess.h"
#include "platform/engine/Failure.h"
#include "platform/engine/FileId.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Placement.h"
#include "platform/os/Clock.h"
#include "platform/os/Files.h"
#include "platform/text/Dates.h"
#include "racecard/BetCommands.h"
#include "racecard/FontCommands.h"
#include "racecard/MainCommands.h"
#include "racecard/ViewKako.h"
#include "tools/frmQVBrowse.h"
#include "tools/frmQVHarai.h"

#include <QAction>
#include <QWindow>

#include <utility>

namespace qv {
namespace {

/// Up to the owner's name, beside which the records scroll.
constexpr int kRecordTabFrozenCols = 12;

const QString kNoDatabase = "データベースが見つかりません。\r\n%1\r\n"
                            "プログラムのフォルダで起動してください。\r\n"
                            "空のプログラムのフォルダは次のコマンドで作れます。\r\n"
                            "qv-sample フォルダ --empty\r\n"
                            "ファイルができ次第、レースを表示します。";

/// The program's databases that its folder lacks. The program never makes them: an empty one would only stand in the
/// way of the real one.
QStringList MissingDatabases()
{
    QStringList missing;
    for (const QString& path : {gQVDB, gViewDB}) {
        if (!IdOfFile(NativePath(path)))
            missing << path;
    }
    return missing;
}

/// Tells why the start cannot read the races.
void TellTrouble(const QStringList& missing, const std::optional<Error>& trouble)
{
    if (!missing.isEmpty()) {
        gLog.WriteLog(Error(err::kDatabaseMissing, "データベースが見つかりません。: " + missing.join(", ")),
                      "SetCombo");
        MsgBox(kNoDatabase.arg(missing.join("\r\n")), MsgIcon::Exclamation);
        return;
    }
    gLog.WriteLog(*trouble, "SetCombo"); // with the engine's own words, which the user is spared
    MsgBox("データベースを読み込めませんでした。(" + gQVDB + ")\r\n" + Cause(*trouble) +
               "\r\n読み込めるようになり次第、レースを表示します。",
           MsgIcon::Exclamation);
}

} // namespace

frmQVView& frmQVView::Open()
{
    frmQVView& view = *new frmQVView;
    Database database; // stays open for the first card
    const bool complete = Guard("Form_Load", [&] {
        if (MissingDatabases().isEmpty())
            database = DBOpn(gQVDB);
        view.Form_Load(database);
    });
    if (!view.IsLoaded())
        return view; // it was started only to host a past race, which has failed

    // The main window may be shown ([0]) unless it was started only to host a race in the past-race window ([1]).
    gViewState[0] = gViewState[0] || !gViewState[1];
    view.handOver.timView.start();
    if (complete)
        view.ViewData();
    view.ShowOrHide();
    if (view.unread_)
        view.ReadAgain(LockWait{}, true); // the load has waited already
    return view;
}

frmQVView::frmQVView()
    : CardWindow("frmQVView", TableFamily::T), handOver(*this), Favo(gQVDB), lists_(Picture1, [this] { ViewData(); })
{
    AddMenus(*this);
    LayOut(MakeMainToolBar(*this, MainButtons()), MakeSubToolBar(*this, SubButtons()));
    lists_.RaceList().setFocus();

    AddBetColumns(*this);
    interaction.OnDblClick({"５走詳細"}, [this](int, int row) { ViewKako(*this, row); });
    interaction.OnDblClickEdit(kCommentColumns, [this] { Command("mnuInputComment").trigger(); });
}

void frmQVView::Form_Load(const Database& database)
{
    const Disabled disabled(*this);
    RestorePlacement(*this, Keep::Both);
    unread_ = !database || !lists_.SetCombo();
    // Without its database the start waits for nothing more: the user is told at once, and what the load reads comes
    // with the races.
    if (!database)
        return;
    if (handOver.GetViewRace().isEmpty() && !gViewState[1])
        lists_.SelectFirst();
    AddColumnSetTabs();
    setsShown_ = true;
    EnableTodaysCommands(database);
    TickFontSize(*this, ReadFontSize());
}

void frmQVView::EnableTodaysCommands(const Database& database)
{
    const bool racing = !TBOpr(database, {"SELECT 1 FROM T番組データ WHERE 年月日 = ?", {DateKey(Today())}}).Eof();
    Command("mnuDownload").setEnabled(racing);
    Command("mnuVorm").setEnabled(racing);
}

void frmQVView::ReadAgain(LockWait wait, bool tell)
{
    const QStringList missing = MissingDatabases();
    const std::optional<Error> trouble = missing.isEmpty() ? RaceLists::Trouble(wait) : std::nullopt;
    if (!missing.isEmpty() || trouble) {
        if (tell)
            TellTrouble(missing, trouble);
        return;
    }
    {
        const Disabled disabled(*this);
        if (!lists_.IsRead()) {
            if (!lists_.SetCombo())
                return;
            if (!gViewState[1])
                lists_.SelectFirst();
        }
        unread_ = false; // whatever fails from here on is logged once, as at any start
        Guard("Form_Load", [this] {
            EnableTodaysCommands(DBOpn(gQVDB));
            TickFontSize(*this, ReadFontSize());
            if (!std::exchange(setsShown_, true))
                AddColumnSetTabs();
        });
    }
    ViewData();
}

void frmQVView::SelectRace(const RaceName& name)
{
    if (lists_.Select(name))
        return;
    const RaceName before = lists_.Selection();
    lists_.SetCombo();
    if (lists_.Select(name))
        return;
    lists_.Select(before);
    throw Error(err::kInvalidArgument, "一覧にないレースです: " + name.Title());
}

void frmQVView::ViewData()
{
    const RaceName name = Selection();
    if (!IsEnabled(*this) || !name.IsComplete())
        return;
    setWindowTitle(name.Title() + " - 今週データ");
    if (tabView.SelectedCaption() == kRecordTab)
        sprData.SetFrozenCols(kRecordTabFrozenCols);

    Database keptOpen; // the memo reads the same file, which stays open until it has
    const bool built = Rebuild([&](const Database& database) {
        keptOpen = database;
        RACE_KEY.clear();
        RACE_KEY = GetRaceKey(database, name);
        FillCard(database);
        if (tabView.SelectedCaption() == kOddsTab)
            ViewJikuOdds(*this, GetColByCaption(sprData.Cells(), "軸"), 1);
    });
    if (isHidden())
        ShowOrHide();
    const bool showMemo = built && gMemoEnabled;
    // A memo window that opens by itself is not to keep the keyboard, even where the desktop gives it the keyboard:
    // the next race would take it for one that the user is typing in, and close and open it again.
    const auto keepKeyboard = [this] {
        raise();
        activateWindow();
    };
    // The first card is painted before the memo window is made; a later one, say while the window is minimised, has
    // its memo at once.
    if (built && std::exchange(firstCard_, false) && isVisible() && !windowHandle()->isExposed())
        memo.FollowOncePainted(*sprData.viewport(), RACE_KEY, showMemo, keepKeyboard);
    else if (memo.Follow(RACE_KEY, showMemo))
        keepKeyboard();
    ShowOrHide();
}

void frmQVView::ShowOrHide()
{
    if (!gViewState[0])
        hide();
    else if (!isVisible() || !isActiveWindow())
        Show();
}

bool frmQVView::Form_Unload()
{
    CardWindow::Form_Unload();
    if (gViewState[1]) {
        gViewState[0] = false;
        hide();
        return false;
    }
    gMainUnload = true;
    handOver.timView.stop();
    Guard("Form_Unload", frmQVBrowse::Close);
    Guard("Form_Unload", frmQVHarai::Close);
    Guard("Form_Unload", [this] { memo.Close(); });
    Guard("Form_Unload", [] { gOdds.CloseAll(); });
    return true;
}

} // namespace qv
