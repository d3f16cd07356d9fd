#pragma once

#include "platform/forms/Form.h"

class QLineEdit;

namespace qv {

/// Asks for the name of a new column set.
class frmQVViewAdd : public Dialog {
public:
    explicit frmQVViewAdd(QWidget* owner);

    /// Not empty once the dialog is accepted.
    QString ViewName() const;

private:
    void cmdOK_Click();

    QLineEdit* txtViewName;
};

} // namespace qv
