#pragma once

#include "platform/forms/Form.h"

#include <vector>

class QCheckBox;
class QLineEdit;

namespace qv {

/// The page setup: edits the print settings, in their variables and in QV.INI.
class frmQVPrintOption : public Dialog {
public:
    explicit frmQVPrintOption(QWidget* owner);

private:
    bool CheckMargins();
    void WriteKeys() const;
    void cmdOK_Click();

    std::vector<QCheckBox*> flags_;
    std::vector<QLineEdit*> margins_;
};

} // namespace qv
