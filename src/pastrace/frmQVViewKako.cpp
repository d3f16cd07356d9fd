/*
 * Shows the card of a past race in a window that is built before it has one. ShowRace stores the
 * key, clears flgFirstView and calls Form_Activate, which then loads the card through ViewData.
 * ViewData finds the race, shows its name and fills the card inside Rebuild; if Rebuild reports
 * failure, the window is unloaded and ShowRace does not show it.
 */
#include "pastrace/frmQVViewKako.h"

#include "card/Commands.h"
#include "card/CopyCommands.h"
#include "card/NoteCommands.h"
#include "platform/engine/Errors.h"
#include "platform/forms/Placement.h"

#include <utility>

namespace qv {

frmQVViewKako::frmQVViewKako()
    : CardWindow("frmQVViewKako", TableFamily::D), lblDate(SelectionBand::MakeBox("lblDate", "0000/00/00")),
      lblJomei(SelectionBand::MakeBox("lblJomei", "中山")), lblRace(SelectionBand::MakeBox("lblRace", "000"))
{
    Picture1.SetControls(lblDate, lblJomei, lblRace);
    AddMenus();
    LayOut(MakeMainToolBar(*this, {kQuitButton}), MakeSubToolBar(*this, {kPayoutButton}));
    Guard("Form_Load", [this] {
        RestorePlacement(*this, Keep::Both);
        AddColumnSetTabs();
    });
}

void frmQVViewKako::AddMenus()
{
    const MenuItems<frmQVViewKako> item{*this};
    // clang-format off
    FillMenuBar(*menuBar(), {
        SubMenu("mnuFile", "ファイル(&F)", {
            item("mnuExcel", "Excelへ出力(&E)", mnuExcel_Click, Qt::CTRL | Qt::Key_E),
            item("mnuQuit", "閉じる(&Q)", mnuQuit_Click),
        }),
        SubMenu("mnuEdit", "編集(&E)", {
            item("mnuClipCopy", "一覧表をクリップボードにコピー(&C)", mnuClipCopy_Click, Qt::CTRL | Qt::Key_C),
        }),
        SubMenu("mnuView", "表示(&V)", {
            item("mnuHarai", "払戻情報(&H)", mnuHarai_Click),
            kSeparator,
            item("mnuDefault", "標準の大きさ･位置に戻す(&D)", mnuDefault_Click),
        }),
    });
    MakeMenu(*this, SubMenu("mnu馬名", "馬名", {
        item("mnuCheckUma", "「注目馬」データ入力(&C)", mnuCheckUma_Click),
        kSeparator,
        item("mnuCopy1", "コピー(&C)", mnuCopy1_Click),
    }));
    MakeMenu(*this, SubMenu("mnuその他", "その他", {
        item("mnuCopy", "コピー(&C)", mnuCopy_Click),
    }));
    // clang-format on
    MakeMenu(*this, UserMarkMenu(*this));
}

void frmQVViewKako::ShowRace(const RaceKey& key)
{
    gViewState[1] = true;
    RACE_KEY = key;
    // Cleared before Form_Activate, which would otherwise take the new key for one already loaded.
    flgFirstView = false;
    Form_Activate(); // the desktop may never do it, and the old card would stand under the new key
    // ViewData may have unloaded the window by now.
    if (IsLoaded())
        Show();
}

void frmQVViewKako::Form_Activate()
{
    CardWindow::Form_Activate();
    // The flag is set before the load, so an activation that arrives while ViewData is at work
    // does not start a second load, and later ones leave the card alone.
    if (!std::exchange(flgFirstView, true))
        ViewData();
}

void frmQVViewKako::ViewData()
{
    if (!IsEnabled(*this))
        return;
    const bool built = Rebuild([this](const Database& database) {
        const auto name = FindRace(database, family, RACE_KEY);
        // Thrown before ShowName, so the boxes and the title do not change for a race that was not
        // found.
        if (!name)
            throw Error(err::kNoCurrentRow, "過去の番組データにないレースです: " + RACE_KEY);
        ShowName(*name);
        FillCard(database);
    });
    if (!built)
        Unload();
}

void frmQVViewKako::ShowName(const RaceName& name)
{
    lblDate->setText(name.date);
    lblJomei->setText(name.venue);
    lblRace->setText(name.race);
    setWindowTitle(name.Title() + " - 過去データ");
}

bool frmQVViewKako::Form_Unload()
{
    gViewState[1] = false;
    return CardWindow::Form_Unload();
}

} // namespace qv
