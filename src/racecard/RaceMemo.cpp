#include "racecard/RaceMemo.h"

namespace qv {

void RaceMemo::Show(const RaceKey& key)
{
    if (key.isEmpty())
        return;
    if (!Loaded(window_))
        Open(key);
    window_->Show();
}

bool RaceMemo::Follow(const RaceKey& key, bool showNew)
{
    if (key == race_)
        return false;
    if (!showNew || key.isEmpty()) {
        Close();
        return false;
    }
    if (!Loaded(window_)) {
        Open(key);
        return true;
    }
    // A new window for each race would flicker while the user steps through the list.
    if (window_->MoveTo(key))
        race_ = key;
    return false;
}

void RaceMemo::Close()
{
    if (Loaded(window_) && window_->Save())
        window_->Unload();
}

void RaceMemo::Open(const RaceKey& key)
{
    race_ = key;
    window_ = new frmQVMemo(key);
    window_->setAttribute(Qt::WA_ShowWithoutActivating);
    window_->show();
}

} // namespace qv
