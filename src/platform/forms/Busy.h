#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <QWidget>

namespace qv {

/// While one lives, the window swallows keys, clicks, shortcuts and its close box. It does not grey out or lose its
/// focus, and the windows that it owns go on working. Scopes nest.
class Disabled {
public:
    explicit Disabled(QWidget& window);
    ~Disabled();
    Q_DISABLE_COPY_MOVE(Disabled)

private:
    QPointer<QWidget> window_;
};

/// False while a Disabled scope holds the window.
bool IsEnabled(const QWidget& window);

/// True while a modal dialog, a message box or a pop-up menu is open.
bool IsModalOpen();

/// The hourglass pointer, for as long as this lives.
class Hourglass {
public:
    Hourglass();
    ~Hourglass();
    Q_DISABLE_COPY_MOVE(Hourglass)
};

/// Keeps windows painting during long work, and costs quick work nothing.
class Pacer {
public:
    Pacer() { timer_.start(); }

    /// True once every two frames, counted from construction: time to show progress and call DoEvents.
    bool Due();

private:
    QElapsedTimer timer_;
};

} // namespace qv
