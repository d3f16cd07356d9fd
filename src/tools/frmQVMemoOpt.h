#pragma once

#include "platform/forms/Form.h"

class QCheckBox;

namespace qv {

/// Whether the memo window opens by itself for each new race.
class frmQVMemoOpt : public Dialog {
public:
    explicit frmQVMemoOpt(QWidget* owner);

private:
    void Form_Load();
    void cmdOK_Click();
    void cmdCancel_Click();

    QCheckBox* chkMemoEnabled;
};

} // namespace qv
