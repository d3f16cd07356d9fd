/*
 * Lets the user label a race or a horse with a few characters in chosen colours, next to a comment
 * and a memo. The two concrete dialogs differ in their texts, their remembered colours and the row
 * that Row names; WatchDialog does the rest. The stored record is split into memo text and tags on
 * opening, and OtherFields puts text, colours and dates together again for saving. The working
 * colours live in colours_, while the colours last chosen are kept outside the dialog, through the
 * references in Kind.
 */
#include "tools/WatchDialog.h"

#include "app/Guard.h"
#include "app/mdlQVCommon.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Look.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Placement.h"
#include "platform/os/Clock.h"
#include "platform/text/Dates.h"
#include "platform/text/Text.h"

#include <QBoxLayout>
#include <QColorDialog>

namespace qv {
namespace {

constexpr int kLabelLength = 4;
constexpr int kButtonPadding = 12;

} // namespace

// The two colours are references to variables outside the dialog. A choice is written through them
// although the table is const, and it is there when the next dialog of this kind opens. Races and
// horses have separate pairs.
const WatchDialog::Kind frmQVCheckRace::kKind = {
    "frmQVCheckRace",
    {
        "「注目レース」に指定する場合に入力します。",
        "●「一言コメント」のデータは、出走馬一覧表画面の左上に強調表示されます。",
        "●この入力データは当レースのみに有効です。翌年の同一レースでは表示されません。",
        "●ユーザ短評・ユーザコメントは、当レースに対するデータとなります。（「T/D番組データ」へ格納）",
    },
    "このレースを一言で表すと・・・（「勝負」「見送」など）",
    gCheckRaceForeColor,
    gCheckRaceBackColor,
};

const WatchDialog::Kind frmQVCheckUma::kKind = {
    "frmQVCheckUma",
    {
        "「注目馬」に指定する場合に入力します。",
        "●この入力データは、今後この馬が出走する度に表示されるようになります。"
        "お気に入りの馬を登録してチェック漏れを無くすようにしてください。",
        "●入力されたデータは全てこの馬に対するデータとなります。（「T馬基本データ」へ格納）",
    },
    "この馬を一言で表すと・・・",
    gCheckUmaForeColor,
    gCheckUmaBackColor,
};

frmQVCheckRace::frmQVCheckRace(TableFamily family, const RaceKey& key, const FieldRecord& race,
                               const QStringList& labelsInUse, QWidget* owner)
    : WatchDialog(kKind, "【注目レース】データ入力", race, labelsInUse, owner), flgTD(family),
      lblRaceKey(MakeKeyLabel("lblRaceKey", key))
{
}

NoteRow frmQVCheckRace::Row() const
{
    // The key is read back from its label, where this class keeps it. Changing the label's text
    // would therefore change which row is named.
    return NoteRow::OfRace(flgTD, lblRaceKey->text());
}

frmQVCheckUma::frmQVCheckUma(const QString& pedigreeNumber, const FieldRecord& horse, const QStringList& labelsInUse,
                             QWidget* owner)
    : WatchDialog(kKind, horse.Item("馬名") + " - 【注目馬】データ入力", horse, labelsInUse, owner),
      lblKetto(MakeKeyLabel("lblKetto", pedigreeNumber))
{
}

NoteRow frmQVCheckUma::Row() const
{
    return NoteRow::OfHorse(lblKetto->text());
}

// Keeps a reference to `kind`, which must outlive the dialog; both subclasses pass a static one.
WatchDialog::WatchDialog(const Kind& kind, const QString& caption, const FieldRecord& stored,
                         const QStringList& labelsInUse, QWidget* owner)
    : NoteDialog(kind.name, caption, owner), kind_(kind),
      cmbCheck(MakeEditableList("cmbCheck", labelsInUse, stored.Item("チェック")))
{
    // Must come before the stored tags are looked at: it fills colours_ with the starting pair,
    // which only an existing label replaces. Called later, it would overwrite the stored colours.
    Form_Load();

    // Without a label the tags are left over from one that was cleared, and the next label starts afresh.
    const TaggedMemo memo = SplitMemo(stored.Item("ユーザメモ"));
    if (!IsBlank(stored.Item("チェック"))) {
        tags_ = memo;
        colours_ = memo.Colours();
    }

    txtUser->SetText(stored.Item("ユーザ短評"));
    txtUserMemo->SetText(memo.text);
    cmbCheck->setFont(Font(kProportionalFont, 9, true));
    ShowColours();
    // MakeControls reads the dates in tags_ and places cmbCheck, so it is called after both are
    // set.
    LayOut(Twips(4080, 6825), kind.help, MakeControls());
}

// Two zeros mean that no colours were chosen in this run yet. White on red is then also written to
// the variables behind kind_, so later dialogs of this kind start from it as well.
void WatchDialog::Form_Load()
{
    if (kind_.foreColor == 0 && kind_.backColor == 0) {
        kind_.foreColor = kWhite;
        kind_.backColor = kRed;
    }
    colours_ = {kind_.foreColor, kind_.backColor};
}

QLayout* WatchDialog::MakeControls()
{
    auto* dates = new QHBoxLayout;
    dates->addWidget(MakeLabel({}, "■登録日"));
    dates->addWidget(MakeBoxedLabel("lblAddDate", ShownDate(tags_.added)), 1);
    dates->addWidget(MakeLabel({}, "■変更日"));
    dates->addWidget(MakeBoxedLabel("lblEditDate", ShownDate(tags_.edited)), 1);

    // The handler's name is built from the button's, as in cmdForeColor_Click, and `click` is the
    // member function bound to this dialog.
    const auto button = [this](const QString& name, const QString& caption, void (WatchDialog::*click)()) {
        QPushButton* narrow = MakeButton(name, caption, Guarded(name + "_Click", std::bind_front(click, this)));
        Remeasure(*narrow, [narrow, caption] {
            // Just wide enough for the caption, which leaves the rest of the line to the label's
            // box.
            narrow->setFixedWidth(narrow->fontMetrics().horizontalAdvance(caption) + kButtonPadding);
        });
        return narrow;
    };
    auto* label = new QHBoxLayout;
    label->setSpacing(3);
    label->addWidget(MakeRemark("（４文字以内）"));
    label->addWidget(cmbCheck, 1);
    label->addWidget(button("cmdForeColor", "文字色", &WatchDialog::cmdForeColor_Click));
    label->addWidget(button("cmdBackColor", "背景色", &WatchDialog::cmdBackColor_Click));

    auto* controls = new QVBoxLayout;
    controls->addLayout(dates);
    controls->addWidget(MakeLabel({}, "■一言コメント"));
    controls->addWidget(MakeLabel({}, kind_.prompt));
    controls->addLayout(label);
    return controls;
}

void WatchDialog::cmdForeColor_Click()
{
    ChooseColour(colours_.fore, kind_.foreColor);
}

void WatchDialog::cmdBackColor_Click()
{
    ChooseColour(colours_.back, kind_.backColor);
}

// `shown` is this dialog's colour and `ofThisRun` the remembered one behind kind_. An accepted
// choice sets both at once, even if the dialog itself is cancelled later; a cancelled colour
// dialog leaves both alone.
void WatchDialog::ChooseColour(Colour& shown, Colour& ofThisRun)
{
    QColorDialog cdlMain(ToQColor(shown), this);
    cdlMain.setObjectName("cdlMain");
    if (cdlMain.exec() != QDialog::Accepted)
        return;
    shown = ofThisRun = ToColour(cdlMain.selectedColor());
    ShowColours();
}

void WatchDialog::ShowColours()
{
    SetFieldColours(*cmbCheck, colours_.fore, colours_.back);
}

// A label of four characters passes and one of five is refused. The focus then goes to the box, so
// that the user can shorten it.
bool WatchDialog::Validate()
{
    if (CharacterCount(cmbCheck->currentText()) <= kLabelLength)
        return true;
    MsgBox("一言コメントは４文字以下にして下さい ", MsgIcon::Critical);
    cmbCheck->setFocus();
    return false;
}

NoteRow::Fields WatchDialog::OtherFields() const
{
    // The date of the first entry is carried over from tags_, which is empty for a new or cleared
    // label. The old date of change is not copied; today's date is handed to ComposeMemo instead.
    TaggedMemo memo = {.added = tags_.added, .text = txtUserMemo->Text()};
    memo.SetColours(colours_);
    return {{"チェック", NullIfEmpty(Trim(cmbCheck->currentText()))}, {"ユーザメモ", ComposeMemo(memo, Today())}};
}

} // namespace qv
