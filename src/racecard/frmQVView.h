#pragma once

#include "card/CardWindow.h"
#include "ext/FavoFetcher.h"
#include "racecard/HandOver.h"
#include "racecard/RaceLists.h"
#include "racecard/RaceMemo.h"

namespace qv {

/// The main window: the card of one race of this week, and the hub of every command.
class frmQVView : public CardWindow {
public:
    /// Makes, loads and shows the window. It stays hidden when it only hosts a past race that was handed over.
    static frmQVView& Open();

    RaceName Selection() const override { return lists_.Selection(); }
    void ViewData() override;

    /// Selects the race without building its card; the lists are refilled when it was loaded after them.
    /// An Error when they do not offer it even then.
    void SelectRace(const RaceName& name);

    /// True while the start's reading of its databases waits to be done again.
    bool Unread() const { return unread_; }

    /// Once the databases are there and QV.mdb can be read, does what the start could not and shows the card; until
    /// then, `tell` says why.
    void ReadAgain(LockWait wait, bool tell);

    HandOver handOver;
    RaceMemo memo;
    const FavoFetcher Favo;

private:
    frmQVView();

    void Form_Load(const Database& database);
    bool Form_Unload() override;
    void EnableTodaysCommands(const Database& database);
    void ShowOrHide();

    RaceLists lists_;
    bool unread_ = false;
    bool setsShown_ = false; ///< The tabs of the user's column sets.
    bool firstCard_ = true;  ///< Until a card has been built: its memo window comes once it has been painted.
};

} // namespace qv
