#pragma once

#include "platform/Error.h"

#include <QApplication>

#include <functional>
#include <future>

namespace qv {

/// Qt set up for forms: Japanese, 96 logical dots per inch, a lifetime counted by loaded forms, and input held back
/// from disabled windows.
class Application : public QApplication {
public:
    Application(int& argc, char** argv, const QString& title);
    Q_DISABLE_COPY_MOVE(Application)

    /// Hears of an error that no handler caught; it goes no further.
    void OnStrayError(std::function<void(const Error&)> listener);

    bool notify(QObject* receiver, QEvent* event) override;

private:
    /// Once Qt is up, waits for `fontConfig`, which has read fontconfig's configuration meanwhile.
    Application(int& argc, char** argv, const QString& title, std::future<void> fontConfig);

    std::function<void(const Error&)> strayError_;
};

QString AppTitle();

/// Lets pending window events run.
void DoEvents();

/// Deletes the object once every event handler now running has returned. deleteLater alone would do it under a handler
/// that lets events run, such as a button's that waits for another program.
void DeleteAfterHandlers(QObject& object);

} // namespace qv
