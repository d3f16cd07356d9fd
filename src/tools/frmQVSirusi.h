#pragma once

#include "platform/forms/Form.h"
#include "tools/MarkBets.h"

#include <array>
#include <functional>

class QButtonGroup;
class QStackedWidget;
class QTabBar;

namespace qv {

/// Turns the user's marks into bets. It keeps the race that it was opened for, whatever the card shows meanwhile.
class frmQVSirusi : public Dialog {
public:
    frmQVSirusi(RaceKey key, MarkedRunners runners, QWidget* owner);

private:
    void Form_Load();
    void Form_Unload() override;
    void tabSirusi_BeforeClick();
    void tabSirusi_Click();
    void cmdOK_Click();
    void cmdSirusi_Click();
    void cmdCancel_Click();

    void Build();
    Ticket SelectedTicket() const;

    /// Runs `write`, once in the dialog's life, tells the user the trouble that it gives, if any, and closes.
    void Answer(const std::function<QString()>& write);

    RaceKey key_;
    MarkedRunners runners_;
    bool flgWakuren = false; ///< The field is so small that pairs are bet as 枠連.
    int OldTabIndex = 1;     ///< Counted from 1: where a click on a tab that is not offered snaps back to.
    bool answered_ = false;

    QTabBar* tabSirusi = nullptr;
    QStackedWidget* frames_ = nullptr;       ///< By MethodGroup.
    std::array<QButtonGroup*, 3> options_{}; ///< By MethodGroup.
};

} // namespace qv
