/*
 * Starts scripts named Zeller.exe and checks which one is chosen, whether the caller waits for it,
 * and what is reported when none can start. Register writes the App Paths entry, and the scripts'
 * arguments are read back afterwards.
 */
#include "app/mdlZeller.h"

#include "platform/os/Process.h"
#include "support/ProgramFolder.h"

#include <QFile>
#include <gtest/gtest.h>

namespace qv::test {
namespace {

class Zeller : public testing::Test {
protected:
    void Register(const QByteArray& path) const
    {
        folder.Write("home/registry.ini",
                     "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\Zeller.exe]\n@=" +
                         path);
    }

    ProgramFolder folder{Data::None};
};

TEST_F(Zeller, ADownloadReturnsWhenTheOneBesideTheViewerHasEnded)
{
    folder.AddProgram("Zeller.exe", "sleep 0.2");
    // This registered copy must lose to the one in the program folder, so it may leave no argument
    // file.
    folder.AddProgram("installed/Zeller.exe");
    Register("installed\\Zeller.exe");

    DownloadWexoData("TYBR", "20191208");

    EXPECT_EQ(folder.Read("Zeller.exe.args"), "TYBR\n0\n20191208\n");
    EXPECT_FALSE(QFile::exists("installed/Zeller.exe.args"));
}

TEST_F(Zeller, TheRegisteredOneStartsFromAPathWithBlanksAndNeedNotBeWaitedFor)
{
    const QString program = "home/drives/D/Program Files/Zeller.exe";
    // The script runs until the file go exists, so it is still running when HasEnded asks; if
    // ExecZeller waited, the test would hang.
    folder.AddProgram(program, "until [ -e go ]; do sleep 0.01; done");
    Register("D:\\Program Files\\Zeller.exe");

    ExecZeller(false);

    EXPECT_FALSE(HasEnded(gZellerPid));
    folder.Write("go", "");
    EXPECT_EQ(folder.ArgumentsOf(program), QStringList());
}

TEST_F(Zeller, NotInstalledIsAMessageAndNotStartingIsLogged)
{
    DownloadWexoData("WEXO", "20191208");
    ASSERT_EQ(folder.messages.size(), 1);
    EXPECT_EQ(folder.messages[0].text, "Zeller がインストールされていません\nインストール後、再度実施してください");
    EXPECT_EQ(folder.messages[0].icon, MsgIcon::Critical);
    EXPECT_EQ(folder.Log(), QStringList());

    // A registered path without a file is not reported as missing: each call adds a log entry and
    // no message.
    Register("gone\\Zeller.exe");
    DownloadWexoData("WEXO", "20191208");
    ExecZeller(true);
    EXPECT_EQ(folder.messages.size(), 1);
    ASSERT_EQ(folder.Log().size(), 2);
    EXPECT_TRUE(folder.Log()[0].contains("\tDownloadWexoData\t"));
    EXPECT_TRUE(folder.Log()[1].contains("\tExecZeller\t"));
}

} // namespace
} // namespace qv::test
