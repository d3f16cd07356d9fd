#pragma once

#include "platform/Error.h"

#include <QApplication>

#include <functional>

namespace qv {

/// Qt set up for forms: Japanese, 96 logical dots per inch, a lifetime counted by loaded forms, and input held back
/// from disabled windows.
class Application : public QApplication {
public:
    Application(int& argc, char** argv, const QString& title);
    Q_DISABLE_COPY_MOVE(Application)

    /// Hears of an error that no handler caught; it goes no further.
    void OnStrayError(std::function<void(const Error&)> listener) { strayError_ = std::move(listener); }

    bool notify(QObject* receiver, QEvent* event) override;

private:
    std::function<void(const Error&)> strayError_;
};

QString AppTitle();

/// Lets pending window events run.
void DoEvents();

} // namespace qv
