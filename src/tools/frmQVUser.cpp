/*
 * Fills a note dialog from one runner's row and tells the base class which row, and which column
 * besides its own, the edited text belongs to.
 */
#include "tools/frmQVUser.h"

#include "platform/forms/Placement.h"
#include "platform/text/Text.h"

#include <QLabel>

namespace qv {
namespace {

const QStringList kHelp = {
    "このレースにおける当馬のコメントを入力します。",
    "●この入力データは当レースのみに有効です。この馬の次走のレースでは表示されません。",
    "●ユーザ短評・ユーザコメントは、当レースに対するデータとなります。（「T/D競走馬データ」へ格納）",
};

} // namespace

frmQVUser::frmQVUser(TableFamily family, const RaceKey& key, const QString& horseNumber, const FieldRecord& runner,
                     QWidget* owner)
    : NoteDialog("frmQVUser", runner.Item("馬名"), owner), flgTD(family), lblRaceKey(MakeKeyLabel("lblRaceKey", key)),
      lblNo(MakeKeyLabel("lblNo", horseNumber))
{
    txtUser->SetText(runner.Item("ユーザ短評"));
    txtUserMemo->SetText(runner.Item("ユーザメモ"));
    LayOut(Twips(4080, 5730), kHelp);
}

NoteRow frmQVUser::Row() const
{
    // The row's key is read back from the labels' text, so what they show must stay the bare key.
    return NoteRow::OfRunner(flgTD, lblRaceKey->text(), lblNo->text());
}

NoteRow::Fields frmQVUser::OtherFields() const
{
    // A memo that trims to nothing becomes null.
    return {{"ユーザメモ", NullIfEmpty(Trim(txtUserMemo->Text()))}};
}

} // namespace qv
