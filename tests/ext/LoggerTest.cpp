/*
 * Writes tab-separated log entries to a file, limits how many are kept and falls back to the error
 * stream when the file can't be written. The fixture stops the clock so that whole lines can be
 * compared, and runs in a temporary folder.
 */
#include "ext/Logger.h"

#include "platform/os/Clock.h"
#include "support/TempFolder.h"

#include <QFile>
#include <gtest/gtest.h>

namespace qv::test {
namespace {

class Logging : public testing::Test {
protected:
    Logging() { FixClock(QDateTime({2019, 12, 8}, {15, 45, 1})); }
    // The clock is shared by the whole process, so it must be released for later tests.
    ~Logging() override { FixClock(std::nullopt); }

    QStringList Lines() const { return QString::fromUtf8(folder.Read("QV.log")).split(u'\n', Qt::SkipEmptyParts); }

    const TempFolder folder;
    Logger log;
};

TEST_F(Logging, AnEntryIsOneLineWhateverItHolds)
{
    // The file ends without a line break, as after a broken write. The next entry must start on
    // its own line instead of joining this one.
    folder.Write("QV.log", "cut off by a cra");
    log.ExeName = "QVView";
    log.FormName = "frmQVView";
    log.WriteLog(Error(0, "起動しました"), "Main", 0, true);
    // The carriage return and line feed together become one space, while the escape and null
    // characters become one each, hence the two spaces before "f".
    log.WriteLog(Error(3075, "a\r\nb\nc\td\u2028e\x1B" + QString(QChar::Null) + "f"), "TBOpn");

    EXPECT_EQ(folder.Read("QV.log"), "cut off by a cra\n"
                                     "2019/12/08 15:45:01\tQVView\tfrmQVView\tMain\t0\town\t起動しました\n"
                                     "2019/12/08 15:45:01\tQVView\tfrmQVView\tTBOpn\t3075\tsystem\ta b c d e  f\n");
}

TEST_F(Logging, KeepsTheNewestEntriesWithinItsLimitBesideAnotherWriter)
{
    Logger sibling;
    for (const int limit : {1, 3, 20}) {
        QFile::remove("QV.log");
        log.LogMax = sibling.LogMax = limit;
        // Every seventh entry comes from the second logger, so neither can rely on its own count
        // of what is in the file.
        for (int entry = 1; entry <= 50; ++entry) {
            (entry % 7 == 0 ? sibling : log).WriteLog(Error(5, QString::number(entry)), "Test");

            const QStringList lines = Lines();
            ASSERT_LE(lines.size(), limit);
            // Trimming may go a tenth below the limit: 18 lines for a limit of 20, but no slack
            // for 1 or 3, where the division gives 0.
            ASSERT_GE(lines.size(), std::min(entry, limit - limit / 10));
            // The kept entries must be an unbroken run: with 19 lines after entry 50, the first is
            // 32.
            ASSERT_EQ(lines.front().section(u'\t', -1).toInt(), entry - lines.size() + 1);
            ASSERT_EQ(lines.back().section(u'\t', -1).toInt(), entry);
        }
    }
}

TEST_F(Logging, AnEntryThatTheFileRefusesGoesToTheErrorStream)
{
    folder.Write("closed.log", "");
    folder.MakeReadOnly("closed.log");
    // /dev/full can be opened but refuses the data, so a check made only on opening would lose
    // this entry.
    for (const char* file : {"closed.log", R"(missing\QV.log)", "home", "/dev/full"}) {
        log.LogFile = file;
        testing::internal::CaptureStderr();
        log.WriteLog(Error(5, "not lost"), "Test");
        EXPECT_TRUE(testing::internal::GetCapturedStderr().ends_with("not lost\n")) << file;
    }
    EXPECT_EQ(folder.Read("closed.log"), "");
}

} // namespace
} // namespace qv::test
