#pragma once

#include "tools/frmQVMemo.h"

namespace qv {

/// The main window's hold on the memo window. A memo that cannot be saved keeps that window open on its own race,
/// whatever is asked here.
class RaceMemo {
public:
    /// Opens the window for that race, or brings an open one to the front as it is. Nothing for the empty key.
    void Show(const RaceKey& key);

    /// After a rebuild. When the race has changed, the memo is saved, and the window goes on to the new race if
    /// `showNew` and closes if not. It does not take the focus. True when it had to be opened.
    bool Follow(const RaceKey& key, bool showNew);

    /// The same, but a window that is not open yet waits until `card` has been painted and its picture is on the
    /// screen: the first card comes before its memo. `opened` runs when the window had to be opened. A later call
    /// takes the place of one that waits.
    void FollowOncePainted(QWidget& card, const RaceKey& key, bool showNew, std::function<void()> opened);

    /// When the main window goes. A memo that has to stay comes to the front: it is what keeps the program running.
    void Close();

private:
    void Open(const RaceKey& key);

    /// Saves and closes. False when the window has to stay.
    bool Leave() { return !Loaded(window_) || (window_->Save() && window_->Unload()); }

    QPointer<frmQVMemo> window_;
    QPointer<QObject> waiting_; ///< For the paint of a card.
    RaceKey race_;              ///< Outlives the window: one that the user has closed stays closed for that race.
};

} // namespace qv
