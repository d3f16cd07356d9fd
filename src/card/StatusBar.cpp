#include "card/StatusBar.h"

#include "platform/forms/Application.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Placement.h"
#include "platform/os/Clock.h"

#include <QTimer>

namespace qv {

StatusBar::StatusBar()
    : text_(MakeLabel("lblStatus")), prgbWait(Make<QProgressBar>("prgbWait")), date_(MakeLabel("lblToday")),
      time_(MakeLabel("lblClock"))
{
    text_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    text_->setIndent(6);
    prgbWait->setTextVisible(false);
    Remeasure(*prgbWait, [this] { prgbWait->setFixedSize(Twips(2540), fontMetrics().height()); });
    addWidget(new FrameWithoutLayout(text_), 1);
    addPermanentWidget(prgbWait);
    addPermanentWidget(date_);
    addPermanentWidget(time_);
    prgbWait->hide();

    auto* clock = new QTimer(this);
    connect(clock, &QTimer::timeout, this, &StatusBar::ShowClock);
    clock->start(1000);
    ShowClock();
}

void StatusBar::ShowProgress(bool visible)
{
    if (visible) {
        pacer_.emplace();
        return;
    }
    pacer_.reset();
    prgbWait->hide();
}

void StatusBar::StartProgress(int steps)
{
    step_ = 0;
    prgbWait->setRange(0, steps);
}

void StatusBar::StepProgress(const std::function<void()>& beforeEvents)
{
    ++step_;
    if (!pacer_ || !pacer_->Due())
        return;
    if (beforeEvents)
        beforeEvents();
    prgbWait->setValue(step_);
    prgbWait->show();
    DoEvents();
}

void StatusBar::ShowClock()
{
    const QDateTime now = Now();
    date_->setText(now.toString(u"yyyy/MM/dd"));
    time_->setText(now.toString(u"H:mm"));
}

} // namespace qv
