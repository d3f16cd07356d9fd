#pragma once

#include "platform/forms/Form.h"

class QLabel;

namespace qv {

/// The about box.
class frmQVAbout : public Dialog {
public:
    explicit frmQVAbout(QWidget* owner);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QLayout* MakeTexts();
    QLayout* MakeFooter();

    /// The web address looks like a link while the pointer is on it.
    void ShowAsLink(bool hovered);

    void Label2_Click();
    void StartSysInfo();

    QLabel* Label2 = nullptr;
};

} // namespace qv
