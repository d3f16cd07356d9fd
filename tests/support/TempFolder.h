#pragma once

#include "support/Print.h"

#include <QTemporaryDir>

#include <functional>

namespace qv::test {

/// A fresh folder that is the current directory while this lives, with its home/ as ORVANTA_HOME.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();

    /// The folder with its separator, followed by `name`.
    QString Path(const QString& name = {}) const;

    QByteArray Read(const QString& name) const; ///< Empty for a missing file.
    void Write(const QString& name, const QByteArray& content) const;
    void MakeReadOnly(const QString& name) const;

    /// A real executable that runs the shell lines of `body` and then writes its arguments, one a line, to
    /// "<name>.args".
    void AddProgram(const QString& name, const QByteArray& body = {}) const;

    /// Waits for that program to have run and gives its arguments; the test fails when it never does.
    QStringList ArgumentsOf(const QString& name) const;

private:
    QTemporaryDir folder_;
    QString previous_;
};

/// Runs window events until the condition holds; false when it still does not after a long while.
[[nodiscard]] bool WaitFor(const std::function<bool()>& condition);

/// The number of the Error that `body` raises, or 0.
int ErrorOf(const std::function<void()>& body);

} // namespace qv::test
