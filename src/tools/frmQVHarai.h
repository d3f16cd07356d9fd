#pragma once

#include "db/Racing.h"
#include "tools/BoardForm.h"

#include <vector>

class QLabel;

namespace qv {

/// The payouts of one race. The program has one such window; every opening replaces its race.
class frmQVHarai : public BoardForm {
public:
    /// `race` names it in the caption: "2019/12/08 中山11R". After an Error nothing has changed.
    static void Open(TableFamily family, const RaceKey& key, const QString& race);

    /// Unloads the window if there is one.
    static void Close();

private:
    frmQVHarai();
    void Form_Load();
    bool Form_Unload() override;

    QWidget* MakeBoard();

    std::vector<QLabel*> entries_; ///< Combination and payout by turns, in the order of the pools.
};

} // namespace qv
