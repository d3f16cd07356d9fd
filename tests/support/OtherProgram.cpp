/*
 * Drives a Python process that holds a SQLite connection, one line of text at a time over its
 * standard input and output. The script answers each line with one line, except the timed commit,
 * which gets none. Answers are matched to requests by order alone, so whatever prints an answer
 * must also have it read.
 */
#include "support/OtherProgram.h"

#include "support/Print.h"

#include <gtest/gtest.h>

namespace qv::test {
namespace {

// A line is "every" with a period, two numbers for a timed commit, or else SQL. The blank line is
// tested for first, as `all` holds for no words. The writer thread opens a connection of its own,
// so its locks compete with the main one's.
constexpr char kScript[] = R"py(
import sqlite3, sys, threading, time

def write_every(period, started):
    writer = sqlite3.connect(sys.argv[1], timeout=10, isolation_level=None)
    writer.execute("CREATE TABLE IF NOT EXISTS other_program_writes (at REAL)")
    while True:
        writer.execute("BEGIN IMMEDIATE")
        writer.execute("INSERT INTO other_program_writes VALUES (?)", (time.time(),))
        time.sleep(0.002)
        writer.execute("COMMIT")
        started.set()
        time.sleep(period / 1000)

database = sqlite3.connect(sys.argv[1], timeout=0, isolation_level=None)
for line in sys.stdin:
    if line.startswith("every "):
        started = threading.Event()
        threading.Thread(target=write_every, args=(int(line.split()[1]), started), daemon=True).start()
        started.wait()
        print("", flush=True)
        continue
    if line.split() and all(word.isdigit() for word in line.split()):
        pause, wait = map(int, line.split())
        time.sleep(pause / 1000)
        database.execute("PRAGMA busy_timeout = %d" % wait)
        database.execute("COMMIT")
        continue
    try:
        rows = database.execute(line).fetchall()
        print(rows[0][0] if rows else "", flush=True)
    except sqlite3.Error as error:
        print("error:", error, flush=True)
)py";

} // namespace

OtherProgram::OtherProgram(const QString& database, const QString& first)
{
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start("python3", {"-X", "utf8", "-c", kScript, database});
    // Even an empty statement is answered, so this also waits until the database is open.
    const QString answer = Run(first);
    EXPECT_FALSE(answer.startsWith("error")) << answer;
}

OtherProgram::~OtherProgram()
{
    // The end of its input ends the script's loop, and the daemon writer threads end with the
    // process.
    process_.closeWriteChannel();
    process_.waitForFinished();
}

QString OtherProgram::Run(const QString& statement)
{
    process_.write(statement.toUtf8() + '\n');
    // An answer may arrive in pieces; waiting fails when the process ends or stays silent too
    // long.
    while (!process_.canReadLine()) {
        if (!process_.waitForReadyRead())
            return "error: no answer";
    }
    return QString::fromUtf8(process_.readLine()).chopped(1);
}

void OtherProgram::WriteEvery(std::chrono::milliseconds period)
{
    Run("every " + QString::number(qint64{period.count()}));
}

void OtherProgram::CommitAfter(std::chrono::milliseconds time, std::chrono::milliseconds wait)
{
    // Sends "200 10000" for 200 ms and the default wait. Nothing is read back, and a later Run is
    // answered only after the commit.
    process_.write(QByteArray::number(qint64{time.count()}) + ' ' + QByteArray::number(qint64{wait.count()}) + '\n');
    process_.waitForBytesWritten();
}

} // namespace qv::test
