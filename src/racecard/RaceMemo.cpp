#include "racecard/RaceMemo.h"

#include <QEvent>
#include <QTimer>

namespace qv {
namespace {

/// Runs `then` from the event loop after the widget's next paint, when the picture has gone to the screen.
class AfterPaint : public QObject {
public:
    AfterPaint(QWidget& widget, std::function<void()> then) : QObject(&widget), then_(std::move(then))
    {
        widget.installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && then_) {
            QTimer::singleShot(0, this, [this, then = std::exchange(then_, {})] {
                deleteLater();
                then();
            });
        }
        return false;
    }

private:
    std::function<void()> then_;
};

} // namespace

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
    delete waiting_;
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

void RaceMemo::FollowOncePainted(QWidget& card, const RaceKey& key, bool showNew, std::function<void()> opened)
{
    if (Loaded(window_)) { // what the user typed goes to its race at once
        if (Follow(key, showNew))
            opened();
        return;
    }
    delete waiting_;
    waiting_ = new AfterPaint(card, [=, this] {
        waiting_.clear(); // it goes by itself
        if (Follow(key, showNew))
            opened();
    });
}

void RaceMemo::Close()
{
    delete waiting_;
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

} // namespace qv
