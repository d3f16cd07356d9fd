#pragma once

#include "program/Child.h"

#include <QRect>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace qv::test {

/// A real X display of 1600 x 1000 with a window manager, and a user at its keyboard and mouse.
///
/// Make it after the program folder, whose home its programs get. A window is named by any part of its title; each
/// action waits for that window to show, and raises when it never does.
class Desktop {
public:
    enum class Button { Left = 1, Right = 3 };

    Desktop();

    /// As DISPLAY gives it.
    QString Display() const { return environment_.value("DISPLAY"); }

    // On this display, in the current directory
    Child Start(const QString& program, const QStringList& arguments = {}) const;
    Child StartViewer(const QStringList& arguments = {}) const;

    /// The titles of the visible windows, the oldest first.
    QStringList Titles() const;

    /// Waits until there is one visible window for each of these, in any order, and no other.
    testing::AssertionResult ShowsOnly(const QStringList& windows) const;

    /// Waits for the window and gives its X id. Of several, the oldest.
    QString WaitForWindow(const QString& window) const;

    /// Brings the window to the front and waits until it has the keyboard.
    void Activate(const QString& window) const;

    /// Keys as xdotool names them: {"alt+f", "q"}.
    void Press(const QString& window, const QStringList& keys) const;

    /// Characters that the keyboard has keys for.
    void Type(const QString& window, const QString& text) const;

    /// Empty while no program offers a text.
    QString Clipboard() const;
    /// Offers an empty text until a program takes the clipboard.
    void ClearClipboard() const;

    // The point is in the window's client area.
    void Click(const QString& window, QPoint point, Button button = Button::Left) const;
    void DoubleClick(const QString& window, QPoint point) const;
    /// As a hand does it: the first click held down for `heldMs`, the second `gapMs` after it.
    void DoubleClick(const QString& window, QPoint point, int heldMs, int gapMs) const;

    // On the screen
    /// A click at each point in turn, `gapMs` from press to press.
    void ClickInTurn(const QList<QPoint>& points, int gapMs) const;
    void Move(const QString& window, QPoint corner) const;
    QRect Geometry(const QString& window) const;

    /// What the close box does.
    void Close(const QString& window) const;

private:
    struct Window {
        QString id;
        QString title;
    };

    QList<Window> Windows() const;
    void PointAt(const QString& window, QPoint point) const;
    void Run(const QString& tool, const QStringList& arguments) const;
    QString Ask(const QString& command) const; ///< What it prints; it may fail.

    QTemporaryDir home_; ///< Keeps the developer's own desktop settings out.
    Child server_;
    QProcessEnvironment environment_;
    Child windowManager_;
};

} // namespace qv::test
