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
    void tabSirusi_Click();
    void cmdOK_Click();
    void cmdSirusi_Click();

    void Build();
    Ticket SelectedTicket() const;

    /// Stores the bets; on a failure it logs, tells the user and gives false.
    bool Store(const QString& procedure, const std::function<std::vector<Bet>()>& bets);

    RaceKey key_;
    MarkedRunners runners_;
    bool flgWakuren = false; ///< The field is so small that pairs are bet as 枠連.

    QTabBar* tabSirusi = nullptr;
    QStackedWidget* frames_ = nullptr;       ///< By MethodGroup.
    std::array<QButtonGroup*, 3> options_{}; ///< By MethodGroup.
};

} // namespace qv
