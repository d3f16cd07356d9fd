#pragma once

#include "platform/forms/Busy.h"

#include <QString>

namespace qv {

/// A race-card window as the floors below it see it.
class CardForm {
public:
    virtual QString Name() const = 0;
    virtual QWidget& Window() = 0;

    /// The first panel of the status bar.
    virtual void SetStatus(const QString& text) = 0;

    // The progress bar over the status bar.
    virtual void ShowProgress(bool visible) = 0;
    virtual void StartProgress(int steps) = 0;

    /// Cheap: the bar moves and window events run only once the work has lasted a frame or two.
    virtual void StepProgress() = 0;

protected:
    ~CardForm() = default;
};

/// The window at work for as long as this lives: disabled, under the hourglass, with a status text.
/// At the end the status text is emptied and the progress bar hidden.
class Working {
public:
    Working(CardForm& form, const QString& status);
    ~Working();
    Q_DISABLE_COPY_MOVE(Working)

private:
    CardForm& form_;
    QPointer<QWidget> window_; ///< Events run during the work, and one of them may unload the window.
    Disabled disabled_;
    Hourglass hourglass_;
};

} // namespace qv
