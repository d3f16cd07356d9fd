#pragma once

#include <QProcess>

namespace qv::test {

/// A child process in the current directory. It ends with the test, also with one that fails or crashes.
class Child : public QProcess {
public:
    Child(const QString& program, const QStringList& arguments,
          const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());
    ~Child() override;

    /// Its exit code; -1 when it was killed or still runs after a long while.
    int WaitForExit();

    /// Its next line of output, without the line break. Raises when none comes.
    QString WaitForLine();
};

} // namespace qv::test
