#pragma once

#include "card/Bands.h"

#include <QComboBox>

namespace qv {

/// The date, venue and race lists of this week's programme. They are independent of each other: a combination may name
/// no race.
class RaceLists {
public:
    /// Puts the lists into the band. `changed` hears of every selection but those made through this class.
    RaceLists(SelectionBand& band, const Handler& changed);

    /// Refills the lists and leaves them without a selection. Failures are logged.
    void SetCombo();

    RaceName Selection() const;
    void SelectFirst();

    /// All three or, when a list lacks its text, none.
    bool Select(const RaceName& name);

    /// The list in which the arrow keys step through the races.
    QWidget& RaceList() const { return *cmbRace_; }

private:
    QComboBox* cmbDate_;
    QComboBox* cmbJomei_;
    QComboBox* cmbRace_;
};

} // namespace qv
