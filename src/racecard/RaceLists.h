#pragma once

#include "card/Bands.h"
#include "platform/engine/Database.h"
#include "platform/forms/Controls.h"

#include <QComboBox>

#include <optional>

namespace qv {

/// One of the three lists. While its window is disabled no card can follow it, so it takes back a selection made then,
/// as by a held arrow that repeats during a slow build.
class ChoiceList : public QComboBox {
public:
    ChoiceList(const QString& name, int twips, const Handler& changed);

    /// Also while the window is disabled, and without telling `changed`.
    void SelectQuietly(int index);

private:
    int accepted_ = -1;
};

/// The date, venue and race lists of this week's programme. They are independent of each other: a combination may name
/// no race.
class RaceLists {
public:
    /// Puts the lists into the band. `changed` hears of every selection but those made through this class.
    RaceLists(SelectionBand& band, const Handler& changed);

    /// Refills the lists and leaves them without a selection. False when the programme could not be read, which is
    /// logged.
    bool SetCombo();

    /// Whether the last SetCombo read the programme.
    bool IsRead() const { return read_; }

    /// Why the programme cannot be read now; nothing when it can. It does not log.
    static std::optional<Error> Trouble(LockWait wait);

    RaceName Selection() const { return {cmbDate->currentText(), cmbJomei->currentText(), cmbRace->currentText()}; }
    void SelectFirst();

    /// All three or, when a list lacks its text, none.
    bool Select(const RaceName& name);

    /// The list in which the arrow keys step through the races.
    QWidget& RaceList() const { return *cmbRace; }

private:
    ChoiceList* cmbDate;
    ChoiceList* cmbJomei;
    ChoiceList* cmbRace;
    bool read_ = false;
};

} // namespace qv
