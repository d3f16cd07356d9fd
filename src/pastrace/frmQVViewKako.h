#pragma once

#include "card/CardWindow.h"

namespace qv {

/// The card of one race of a past week, which another program has handed over.
class frmQVViewKako : public CardWindow {
public:
    /// Loaded, but not shown before it has a race.
    frmQVViewKako();

    bool flgFirstView = false; ///< True once the race in RACE_KEY has been loaded.

    /// Shows that race on the selected tab. The window unloads itself when the card cannot be built.
    void ShowRace(const RaceKey& key);

    RaceName Selection() const override { return {lblDate->text(), lblJomei->text(), lblRace->text()}; }
    void ViewData() override;

private:
    void AddMenus();
    void ShowName(const RaceName& name);
    void Form_Activate() override;
    bool Form_Unload() override;

    QLabel* lblDate;
    QLabel* lblJomei;
    QLabel* lblRace;
};

} // namespace qv
