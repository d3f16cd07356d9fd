#pragma once

#include "platform/forms/Form.h"

class QLabel;

namespace qv {

/// Sets the grid's font size in QV.INI.
class frmQVFont : public Dialog {
public:
    explicit frmQVFont(QWidget* owner);

private:
    void UpDown1_Change(int step);
    void cmdOK_Click();

    QLabel* lblFont;
};

} // namespace qv
