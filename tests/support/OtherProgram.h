#pragma once

#include <QProcess>

#include <chrono>

namespace qv::test {

/// A second process with a database open, for as long as this lives. It never waits for a lock.
class OtherProgram {
public:
    /// Runs `first`, such as "BEGIN EXCLUSIVE"; the test fails when that does.
    explicit OtherProgram(const QString& database, const QString& first = {});
    ~OtherProgram();

    /// Runs one statement; gives the first value of its result, "" without one, or "error: " and SQLite's words.
    QString Run(const QString& statement);

    /// From its first commit on, which this waits for, another connection of the program writes a row, holds its lock a
    /// moment and commits, once every `period`, until the program ends.
    void WriteEvery(std::chrono::milliseconds period);

    /// Returns at once; the other program commits after that time, waiting for locks up to `wait`.
    void CommitAfter(std::chrono::milliseconds time, std::chrono::milliseconds wait = std::chrono::seconds(10));

private:
    QProcess process_;
};

} // namespace qv::test
