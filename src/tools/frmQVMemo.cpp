/*
 * Shows and edits the memo of one race, along with its label and short comment. LoadMemo fills the
 * window for RACE_KEY, typing sets flgChange, and SaveMemo writes back only if that flag is set.
 * Closing, Save and MoveTo all go through SaveMemo and differ in what they do after a failure. The
 * flag stays set until a save succeeds, so an unsaved text is tried again the next time.
 */
#include "tools/frmQVMemo.h"

#include "app/Guard.h"
#include "app/mdlQVCommon.h"
#include "db/MemoTags.h"
#include "db/mdlKTAccess.h"
#include "platform/engine/Failure.h"
#include "platform/forms/Look.h"
#include "platform/forms/Menus.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Placement.h"
#include "platform/text/Text.h"
#include "tools/Notes.h"
#include "tools/frmQVMemoOpt.h"

#include <QGridLayout>

namespace qv {
namespace {

constexpr QSize kSmallest = Twips(4800, 3600);

QString RaceTitle(const RaceKey& key)
{
    // The key's characters from the seventh on are shown as the race number.
    return GetJyoName(key) + ' ' + key.mid(6) + 'R';
}

QString NotSaved(const RaceKey& key, const QString& cause)
{
    return RaceTitle(key) + " のメモを保存できませんでした。\r\n" + cause + "\r\n";
}

/// Of this window's failures only a save is worth a log entry; the access layer reports its own.
void Quietly(const std::function<void()>& step)
{
    try {
        step();
    } catch (const Error&) {
    }
}

} // namespace

frmQVMemo::frmQVMemo(const RaceKey& key)
    : Form("frmQVMemo"), RACE_KEY(key), lblCheck(MakeBoxedLabel("lblCheck")), lblUser(MakeBoxedLabel("lblUser")),
      txtMemo(Make<MemoBox>("txtMemo"))
{
    const auto mnuQuit_Click = Guarded("mnuQuit_Click", [this] { Unload(); });
    const auto mnuOption_Click = Guarded("mnuOption_Click", [this] { frmQVMemoOpt(this).exec(); });
    FillMenuBar(*menuBar(), {SubMenu("mnuFile", "ファイル(&F)", {{"mnuQuit", "閉じる(&Q)", mnuQuit_Click}}),
                             SubMenu("mnuTools", "ツール(&T)", {{"mnuOption", "オプション(&O)", mnuOption_Click}})});
    // Connected before the first load, so filling the box also reports a change. LoadMemo clears
    // the flag afterwards for that reason.
    connect(txtMemo, &MemoBox::textChanged, this, &frmQVMemo::txtMemo_Change);
    LayOut();
    Form_Load();
}

void frmQVMemo::LayOut()
{
    lblCheck->setFont(Font(kProportionalFont, 9.75, true));
    lblCheck->setFixedWidth(Twips(1215));
    lblUser->setFont(Font(kProportionalFont, 9.75));
    lblUser->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    lblUser->setWordWrap(true);

    constexpr int kMargin = Twips(120);
    setCentralWidget(new QWidget);
    auto* layout = new QGridLayout(centralWidget());
    layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    layout->setSpacing(kMargin);
    layout->addWidget(lblCheck, 0, 0);
    layout->addWidget(lblUser, 0, 1);
    layout->addWidget(txtMemo, 1, 0, 1, 2);
    setMinimumSize(kSmallest);
    resize(kSmallest);
}

void frmQVMemo::Form_Load()
{
    Quietly([this] { RestorePlacement(*this, Keep::Both); });
    LoadMemo();
}

bool frmQVMemo::Form_Unload()
{
    Quietly([this] { SavePlacement(*this, Keep::Both); });
    // With nothing to save, or after a successful save, the window closes without a question.
    // After a failure the user decides: yes discards the text, no returns false.
    return SaveMemo() ||
           AskYesNo(NotSaved(RACE_KEY, cause_) + "入力した内容を破棄して閉じますか？", MsgIcon::Exclamation);
}

void frmQVMemo::txtMemo_Change()
{
    flgChange = true;
    // Any edit makes it a different text, so the next failure is reported again.
    told_ = false;
}

bool frmQVMemo::Save()
{
    if (SaveMemo())
        return true;
    // exchange sets the flag and returns its old value, so repeated failures with the same text
    // show one message. The return value is still false each time.
    if (!std::exchange(told_, true))
        MsgBox(NotSaved(RACE_KEY, cause_) + "入力した内容はメモ画面に残っています。", MsgIcon::Exclamation);
    return false;
}

bool frmQVMemo::MoveTo(const RaceKey& key)
{
    Quietly([this] { SavePlacement(*this, Keep::Both); });
    // Has to run while RACE_KEY is still the old race, because SaveMemo writes to the row of that
    // key.
    if (!Save())
        return false;
    RACE_KEY = key;
    LoadMemo();
    return true;
}

void frmQVMemo::LoadMemo()
{
    setWindowTitle(RaceTitle(RACE_KEY) + " - QVMEMO");

    // After a failure the box is empty. What the user then types is added to the stored text, not put in its place.
    FieldRecord race;
    Quietly([&] {
        const NoteRow row = NoteRow::OfRace(TableFamily::T, RACE_KEY);
        // A race without a row gives the blank record, so every field below is shown empty.
        race = row.Read(DBOpn(gQVDB), "チェック, ユーザ短評, ユーザメモ").value_or(race);
    });
    const TaggedMemo memo = SplitMemo(race.Item("ユーザメモ"));

    lblCheck->setText(race.Item("チェック"));
    // Takes away the previous race's colours first; a race without a label would otherwise keep
    // them.
    DropColours(*lblCheck);
    if (!IsBlank(lblCheck->text())) {
        SetForeColor(*lblCheck, memo.Colours().fore);
        SetBackColor(*lblCheck, memo.Colours().back);
    }
    lblUser->setText(race.Item("ユーザ短評"));
    // Kept for SaveRaceMemo, which is given both the text the user began with and the text as it
    // is now.
    loaded_ = memo.text;
    txtMemo->SetText(loaded_);
    // Must follow SetText, which has just set the flag through txtMemo_Change.
    flgChange = false;
}

bool frmQVMemo::SaveMemo()
{
    // Comes before the test of the flag, so that a change it brings about in the box is still
    // saved.
    FinishTyping();
    if (!flgChange)
        return true;
    // A failure is kept as text in cause_ and not shown here; Save and Form_Unload word their own
    // messages around it.
    if (const std::optional<Error> failure =
            GuardFailure("SaveMemo", [this] { SaveRaceMemo(DBOpn(gQVDB), RACE_KEY, loaded_, txtMemo->Text()); }))
        cause_ = Cause(*failure);
    else
        flgChange = false;
    return !flgChange;
}

} // namespace qv
