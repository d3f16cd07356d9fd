/*
 * Prompts for one line of text and accepts the dialog once that text, trimmed, is not empty. The
 * OK check and the caller both read it through ViewName(), so the caller receives exactly what was
 * tested.
 */
#include "grid/frmQVViewAdd.h"

#include "app/Guard.h"
#include "platform/forms/Controls.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Placement.h"
#include "platform/text/Text.h"

#include <QBoxLayout>
#include <QLineEdit>

namespace qv {

frmQVViewAdd::frmQVViewAdd(QWidget* owner)
    : Dialog("frmQVViewAdd", "表示設定追加", owner), txtViewName(Make<QLineEdit>("txtViewName"))
{
    QPushButton* cmdOK = MakeButton("cmdOK", "OK", Guarded("cmdOK_Click", [this] { cmdOK_Click(); }));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(MakeLabel("lblPrompt", "追加する表示設定名を入力してください。"));
    layout->addWidget(txtViewName);
    layout->addLayout(MakeButtonRow({cmdOK, MakeCancelButton()}));
    cmdOK->setDefault(true);
    FixSize(*this, Twips(4500, 1500));
}

QString frmQVViewAdd::ViewName() const
{
    return Trim(txtViewName->text());
}

void frmQVViewAdd::cmdOK_Click()
{
    // An input of blanks alone counts as empty. The message leaves the dialog open, so the user
    // can type again or cancel.
    if (ViewName().isEmpty())
        MsgBox("表示設定名が入力されていません", MsgIcon::Critical);
    else
        accept();
}

} // namespace qv
