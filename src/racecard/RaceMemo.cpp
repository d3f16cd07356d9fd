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
    const bool wanted = showNew && !key.isEmpty();

    // A new window for each race would flicker while the user steps through the list. But one in which the user is
    // typing has to go, or the rest of the sentence would land in the next race; and a minimised one is to come back.
    if (wanted && Loaded(window_) && !window_->isActiveWindow() && !window_->isMinimized()) {
        if (window_->MoveTo(key))
            race_ = key;
        return false;
    }
    if (!Leave() || !wanted)
        return false;
    Open(key);
    return true;
}

void RaceMemo::Close()
{
    if (!Leave())
        window_->Show();
}

void RaceMemo::Open(const RaceKey& key)
{
    race_ = key;
    window_ = new frmQVMemo(key);
    window_->setAttribute(Qt::WA_ShowWithoutActivating);
    window_->show();
}

bool RaceMemo::Leave()
{
    return !Loaded(window_) || (window_->Save() && window_->Unload());
}

} // namespace qv
