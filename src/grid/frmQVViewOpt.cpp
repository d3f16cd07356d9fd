/*
 * Lets the user pick a column set, tick its fields and change their order, all on one draft that
 * is written back by Apply. Selecting a set drops the draft and ViewKomoku() reads a new one; each
 * edit goes through Edit(), which changes the draft and redraws both lists from it. While the
 * draft has pending edits, EnableControls() locks the choice, adding and deleting of sets, so the
 * draft cannot be swapped for another set's.
 */
#include "grid/frmQVViewOpt.h"

#include "app/Guard.h"
#include "app/mdlQVCommon.h"
#include "db/mdlKTAccess.h"
#include "grid/ColumnSetLists.h"
#include "grid/OfferedFields.h"
#include "grid/frmQVViewAdd.h"
#include "platform/engine/Failure.h"
#include "platform/forms/Controls.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Placement.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QTabWidget>

namespace qv {
namespace {

// `doing` is the noun in front of "できませんでした": with "削除" and a set named A the first line reads
// "表示設定「A」を削除できませんでした。", and the cause follows on the second.
QString NotDone(const QString& name, const QString& doing, const Error& failure)
{
    return "表示設定「" + name + "」を" + doing + "できませんでした。\r\n" + Cause(failure);
}

} // namespace

frmQVViewOpt::frmQVViewOpt(QWidget* owner)
    : Dialog("frmQVViewOpt", "表示項目の設定", owner), cmbViewName(Make<QComboBox>("cmbViewName")),
      cmdAdd(MakeButton("cmdAdd", "新規追加", Guarded("cmdAdd_Click", [this] { cmdAdd_Click(); }))),
      cmdDelete(MakeButton("cmdDelete", "削除", Guarded("cmdDelete_Click", [this] { cmdDelete_Click(); }))),
      cmdApply(MakeButton("cmdApply", "適用", Guarded("cmdApply_Click", [this] { Apply("cmdApply_Click"); }))),
      SSTab1(Make<QTabWidget>("SSTab1"))
{
    const auto toggle = [this](const SetColumn& column) { Edit("sprKomoku1_Click", [&] { draft_->Toggle(column); }); };
    // The list counts rows from 1, the draft from 0: moving row 3 up to row 2 calls Swap(2, 1) and
    // is logged as "cmdUp_Click".
    const auto move = [this](int from, int to) {
        return Edit(to < from ? "cmdUp_Click" : "cmdDown_Click", [&] { draft_->Swap(from - 1, to - 1); });
    };
    fields_ = new FieldList([this] { ViewKomoku(); }, toggle);
    order_ = new OrderList(move);
    LayOut();

    // Connected before Form_Load() fills the box, because the selection of the first name is what
    // loads the first draft.
    connect(cmbViewName, &QComboBox::currentIndexChanged, this,
            Guarded("cmbViewName_Click", [this] { cmbViewName_Click(); }));
    connect(SSTab1, &QTabWidget::currentChanged, this, Guarded("SSTab1_Click", [this] { order_->Select(1); }));
    Form_Load();
}

void frmQVViewOpt::LayOut()
{
    cmbViewName->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    auto* sets = new QHBoxLayout;
    sets->addWidget(MakeLabel({}, "表示設定"));
    sets->addWidget(cmbViewName, 1);
    sets->addWidget(cmdAdd);
    sets->addWidget(cmdDelete);

    SSTab1->addTab(fields_, "表示・非表示");
    SSTab1->addTab(order_, "項目表示順");
    QSizePolicy keepsItsRoom = SSTab1->sizePolicy();
    // Without any set the tabs are hidden; keeping their room stops the rest of the dialog from
    // shifting.
    keepsItsRoom.setRetainSizeWhenHidden(true);
    SSTab1->setSizePolicy(keepsItsRoom);

    QPushButton* cmdOK = MakeButton("cmdOK", "OK", Guarded("cmdOK_Click", [this] { cmdOK_Click(); }));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(sets);
    layout->addWidget(SSTab1);
    layout->addLayout(MakeButtonRow({cmdOK, MakeCancelButton(), cmdApply}));
    setMinimumSize(Twips(8190, 5340).expandedTo(minimumSizeHint()));
    resize(minimumSize());
}

void frmQVViewOpt::Form_Load()
{
    gViewOptCancel = true;
    Guard("Form_Load", [this] {
        RestorePlacement(*this, Keep::Size);
        cmbViewName->addItems(ColumnSetNames(DBOpn(gQVDB))); // selects the first
    });
    // Needed here as well: with no names to add, or after a failure, no selection change has set
    // the buttons.
    EnableControls();
    CentreOnScreen();
}

void frmQVViewOpt::Form_Unload()
{
    draft_.reset();
    Guard("Form_Unload", [this] { SavePlacement(*this, Keep::Size); });
}

void frmQVViewOpt::ViewKomoku()
{
    const Hourglass hourglass;
    // Emptied first, so that a failure below leaves no fields of the previous page on show.
    fields_->Fill({});
    Guard("ViewKomoku", [this] {
        const Database database = SharedWorkspace().OpenDatabase(gQVDB);
        // A pending draft survives a reload, so turning to another table page loses no edits.
        // Otherwise the set is read afresh, and if that throws, draft_ is left empty and
        // ShowDraft() clears the lists.
        if (!draft_ || !draft_->IsPending())
            draft_.emplace(database, cmbViewName->currentText());
        fields_->Fill(OfferedFields(database, fields_->Page()));
    });
    ShowDraft();
    order_->Select(1);
}

void frmQVViewOpt::cmbViewName_Click()
{
    // Without this, ViewKomoku() would keep a draft that is still pending, though it belongs to
    // another set.
    draft_.reset();
    ViewKomoku();
}

void frmQVViewOpt::cmdAdd_Click()
{
    frmQVViewAdd dialog(this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Emitted before the new name is selected, so directly connected slots have run by the time
    // ViewKomoku() reads that set.
    Q_EMIT SetAdded(dialog.ViewName());
    cmbViewName->addItem(dialog.ViewName());
    cmbViewName->setCurrentIndex(cmbViewName->count() - 1);
}

void frmQVViewOpt::cmdDelete_Click()
{
    const QString name = cmbViewName->currentText();
    const QString question = "表示設定「" + name + "」を削除してよろしいですか？\r\n" +
                             "（この削除は、元に戻すことはできません。注意してください。）";
    if (!AskYesNo(question, MsgIcon::Question, "表示設定の削除"))
        return;
    // On failure the name stays in the box and no signal goes out.
    if (const auto failure = GuardFailure("cmdDelete_Click", [&] { DeleteColumnSet(DBOpn(gQVDB), name); }))
        return MsgBox(NotDone(name, "削除", *failure), MsgIcon::Exclamation);
    Q_EMIT SetDeleted(name);
    {
        // Removing the current item and then going to index 0 could load a draft for each change.
        // With the signals blocked, the single call below loads it once, even where the index ends
        // up unchanged, as after deleting the first of several sets.
        const QSignalBlocker oneSelection(cmbViewName);
        cmbViewName->removeItem(cmbViewName->currentIndex());
        cmbViewName->setCurrentIndex(0);
    }
    cmbViewName_Click();
}

bool frmQVViewOpt::Apply(const QString& procedure)
{
    order_->Select(1);
    // Having no draft counts as success, so OK can still close the dialog when there is no set.
    if (const auto failure = draft_ ? GuardFailure(procedure, [this] { draft_->Apply(); }) : std::nullopt) {
        MsgBox(NotDone(cmbViewName->currentText(), "保存", *failure) + "\r\n変更した内容は画面に残っています。",
               MsgIcon::Exclamation);
        return false;
    }
    gViewOptCancel = false;
    EnableControls();
    return true;
}

void frmQVViewOpt::cmdOK_Click()
{
    if (Apply("cmdOK_Click"))
        accept();
}

bool frmQVViewOpt::Edit(const QString& procedure, const std::function<void()>& edit)
{
    const std::optional<Error> failure = GuardFailure(procedure, edit);
    // Redrawn after a failure too, and before the message, so that the lists show the draft's
    // state and not the attempted change.
    ShowDraft();
    if (failure)
        MsgBox(NotDone(cmbViewName->currentText(), "変更", *failure), MsgIcon::Exclamation);
    return !failure;
}

void frmQVViewOpt::ShowDraft()
{
    const std::vector<SetColumn> columns = draft_ ? draft_->Columns() : std::vector<SetColumn>();
    fields_->ShowTicks(columns);
    order_->Fill(columns, draft_ ? draft_->StoredPlaces() : QStringList());
    EnableControls();
}

void frmQVViewOpt::EnableControls()
{
    const bool anySet = cmbViewName->count() > 0;
    const bool pending = draft_ && draft_->IsPending();
    SSTab1->setVisible(anySet);
    cmbViewName->setEnabled(!pending);
    cmdAdd->setEnabled(!pending);
    cmdDelete->setEnabled(anySet && !pending);
    cmdApply->setEnabled(pending);
}

} // namespace qv
