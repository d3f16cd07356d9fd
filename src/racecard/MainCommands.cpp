#include "racecard/MainCommands.h"

#include "app/frmQVAbout.h"
#include "card/CopyCommands.h"
#include "card/NoteCommands.h"
#include "racecard/BetCommands.h"
#include "racecard/ColumnSetCommand.h"
#include "racecard/Download.h"
#include "racecard/FontCommands.h"
#include "racecard/PrintCommands.h"
#include "racecard/Requests.h"
#include "racecard/frmQVView.h"
#include "tools/frmQVBrowse.h"

#include <QActionGroup>

namespace qv {
namespace {

using Items = MenuItems<frmQVView>;

void mnuMemo_Click(frmQVView& view)
{
    view.memo.Show(view.RACE_KEY);
}

void mnuAsimoto_Click(frmQVView& view)
{
    // The paddock window cannot outlive `view`, which closes it when it goes.
    frmQVBrowse::Open([&view] { return frmQVBrowse::Race{view.RACE_KEY, view.Selection().date}; });
}

void mnuVersion_Click(frmQVView& view)
{
    frmQVAbout(&view).exec();
}

} // namespace

void AddMenus(frmQVView& view)
{
    const Items item{view};
    const auto odds = [](int index) { return [index](frmQVView& window) { mnuViewOdds_Click(window, index); }; };
    // clang-format off
    FillMenuBar(*view.menuBar(), {
        SubMenu("mnuFile", "ファイル(&F)", {
            item("mnuDownload", "WEXOデータ取得(&W)", mnuDownload_Click),
            item("mnuGetOdds", "オッズ取得(&O)", mnuGetOdds_Click),
            item("mnuGetOddsAll", "全レースオッズ取得(&O)", mnuGetOddsAll_Click),
            item("mnuGetKakuteiAll", "全レース確定オッズ取得(&K)", mnuGetKakuteiAll_Click),
            item("mnuBatyu", "馬柱印刷(&B)", mnuBatyu_Click),
            kSeparator,
            item("mnuUser", "ページ設定(&U)", mnuUser_Click),
            item("mnuPreview", "印刷プレビュー(&V)", mnuPreview_Click),
            item("mnuPrint", "印刷(&P)", mnuPrint_Click, Qt::CTRL | Qt::Key_P),
            item("mnuPrintJo", "この場をすべて印刷", mnuPrintJo_Click),
            item("mnuPrintToday", "この日を全て印刷", mnuPrintToday_Click),
            kSeparator,
            item("mnuExcel", "Excelへ出力(&E)", mnuExcel_Click, Qt::CTRL | Qt::Key_E),
            kSeparator,
            item("mnuQuit", "閉じる(&Q)", mnuQuit_Click),
        }),
        SubMenu("mnuEdit", "編集(&E)", {
            item("mnuClipCopy", "一覧表をクリップボードにコピー", mnuClipCopy_Click, Qt::CTRL | Qt::Key_C),
            item("mnuMemo", "メモの入力", mnuMemo_Click),
        }),
        SubMenu("mnuView", "表示(&V)", {
            SubMenu("mnuFont", "文字のサイズ(&X)", {
                item("mnuFontL", "大(&L)", mnuFontL_Click),
                item("mnuFontM", "中(&M)", mnuFontM_Click),
                item("mnuFontS", "小(&S)", mnuFontS_Click),
                item("mnuFontE", "任意サイズ設定(&E)", mnuFontE_Click),
            }),
            kSeparator,
            item("mnuViewOdds_0", "単複枠オッズ(&W)", odds(0)),
            item("mnuViewOdds_1", "馬連オッズ(&U)", odds(1)),
            item("mnuViewOdds_2", "ワイドオッズ(&P)", odds(2)),
            item("mnuViewOdds_3", "セットオッズ(&S)", odds(3)),
            item("mnuViewOdds_4", "馬単オッズ(&E)", odds(4)),
            item("mnuViewOdds_5", "３連複オッズ(&T)", odds(5)),
            item("mnuViewOdds_6", "３連単オッズ(&F)", odds(6)),
            item("mnuHarai", "払戻情報(&H)", mnuHarai_Click),
            kSeparator,
            item("mnuAsimoto", "パドック詳細情報(&P)", mnuAsimoto_Click),
            kSeparator,
            item("mnuReplace", "最新の情報に更新(&R)", mnuReplace_Click, Qt::Key_F5),
            item("mnuDefault", "標準の大きさ･位置に戻す(&D)", mnuDefault_Click),
        }),
        SubMenu("mnuTools", "ツール(&T)", {
            item("mnuSirusi", "印より投票(&S)", mnuSirusi_Click),
            item("mnuVorm", "Vorm表示(&V)", mnuVorm_Click),
            kSeparator,
            item("mnuOption", "オプション(&O)", mnuOption_Click),
        }),
        SubMenu("mnuHelp", "ヘルプ(&H)", {
            item("mnuTopic", "トピックの検索(&S)"),
            kSeparator,
            item("mnuVersion", "バージョン情報(&V)", mnuVersion_Click),
        }),
    });
    MakeMenu(view, UserMarkMenu(view));
    MakeMenu(view, SubMenu("mnu馬名", "馬名", {
        item("mnuInputComment", "ユーザコメント入力(&U)", mnuInputComment_Click),
        item("mnuCheckUma", "「注目馬」データ入力(&E)", mnuCheckUma_Click),
        kSeparator,
        item("mnuCopy", "コピー(&C)", mnuCopy_Click),
    }));
    MakeMenu(view, SubMenu("mnuその他", "その他", {
        item("mnuCopy1", "コピー(&C)", mnuCopy1_Click),
    }));
    // clang-format on

    view.Command("mnuTopic").setEnabled(false);
    auto* sizes = new QActionGroup(&view);
    for (QAction* size : view.findChild<QMenu*>("mnuFont")->actions())
        sizes->addAction(size)->setCheckable(true);
}

std::vector<CommandButton> MainButtons()
{
    const std::vector<DropDownItem> oddsWindows = {
        {"bmnuWin", "単複枠", "mnuViewOdds_0"},      {"bmnuUma", "馬連", "mnuViewOdds_1"},
        {"bmnuWide", "ワイド", "mnuViewOdds_2"},     {"bmnuSet", "セット", "mnuViewOdds_3"},
        {"bmnuUmatan", "馬単", "mnuViewOdds_4"},     {"bmnuTrio", "３連複", "mnuViewOdds_5"},
        {"bmnuTrifecta", "３連単", "mnuViewOdds_6"},
    };
    const std::vector<DropDownItem> oddsRequests = {
        {"bmnuOddsGetAll", "全レースオッズ取得", "mnuGetOddsAll"},
        {"bmnuOddsGetKakutei", "全レース確定オッズ取得", "mnuGetKakuteiAll"},
    };
    return {
        {"tlbTYRT", "mnuDownload", "download", "最新直前情報を取得します"},
        {"tlbOddsView", "mnuViewOdds_0", "odds", "オッズを表示します", {}, oddsWindows},
        {"tlbOddsGet", "mnuGetOdds", "odds-fetch", "最新オッズを取得します", {}, oddsRequests},
        {"tlbAsimoto", "mnuAsimoto", "paddock", "パドック詳細情報（馬体・脚元）を表示します"},
        {"tlbVorm", "mnuVorm", "vote", "投票画面(Vorm)を表示します"},
        kQuitButton,
    };
}

std::vector<CommandButton> SubButtons()
{
    return {{"tlbSirusi", "mnuSirusi", "marks", {}, "印より投票"}, kPayoutButton};
}

} // namespace qv
