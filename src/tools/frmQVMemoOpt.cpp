/*
 * Asks with a single check box whether the memo window opens by itself. The box starts from
 * gMemoEnabled, and OK copies it back and writes it to the INI file.
 */
#include "tools/frmQVMemoOpt.h"

#include "app/Guard.h"
#include "app/mdlQVCommon.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Placement.h"
#include "platform/os/IniFile.h"

#include <QBoxLayout>
#include <QCheckBox>

namespace qv {

frmQVMemoOpt::frmQVMemoOpt(QWidget* owner)
    : Dialog("frmQVMemoOpt", "メモ画面オプション設定", owner),
      chkMemoEnabled(Make<QCheckBox>("chkMemoEnabled", "メモ画面を自動で表示する"))
{
    QPushButton* cmdOK = MakeButton("cmdOK", "OK", [this] { cmdOK_Click(); });
    QPushButton* cmdCancel = MakeButton("cmdCancel", "キャンセル", [this] { cmdCancel_Click(); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(chkMemoEnabled);
    layout->addStretch();
    layout->addLayout(MakeButtonRow({cmdOK, cmdCancel}));
    RemoveCloseBox();
    FixSize(*this, Twips(4680, 3195));
    Form_Load();
}

void frmQVMemoOpt::Form_Load()
{
    // Read when the dialog is built, and the memo window builds a new one for each use, so the box
    // shows the setting now in force.
    chkMemoEnabled->setChecked(gMemoEnabled);
}

void frmQVMemoOpt::cmdOK_Click()
{
    // A file that cannot be written still leaves the choice in force for this run.
    gMemoEnabled = chkMemoEnabled->isChecked();
    Guard("cmdOK_Click", [] { WriteIniFlag(QVIni(), "QVMemo", "Enabled", gMemoEnabled); });
    accept();
}

void frmQVMemoOpt::cmdCancel_Click()
{
    // Nothing has to be undone, since ticking the box alone does not touch gMemoEnabled.
    reject();
}

} // namespace qv
