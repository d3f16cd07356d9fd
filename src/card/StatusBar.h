#pragma once

#include "platform/forms/Busy.h"

#include <QLabel>
#include <QProgressBar>
#include <QStatusBar>

#include <functional>
#include <optional>

namespace qv {

/// A status text, a progress bar, the date and the time. The bar appears only once the work has lasted
/// long enough to be noticed, so that quick work leaves no flicker.
class StatusBar : public QStatusBar {
public:
    StatusBar();

    QString Text() const { return text_->text(); }
    void SetText(const QString& text) { text_->setText(text); }

    void ShowProgress(bool visible);
    void StartProgress(int steps);
    /// Shows the step once the work has lasted long enough, and lets events run; `beforeEvents` runs just before.
    void StepProgress(const std::function<void()>& beforeEvents = {});

private:
    void ShowClock();

    QLabel* text_;
    QProgressBar* prgbWait;
    QLabel* date_;
    QLabel* time_;

    int step_ = 0;
    std::optional<Pacer> pacer_; ///< While progress is to be shown.
};

} // namespace qv
