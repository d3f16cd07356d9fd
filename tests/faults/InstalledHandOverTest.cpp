#include "platform/os/Files.h"
#include "support/ProgramFolder.h"

#include <QDirIterator>
#include <QProcess>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

namespace qv::test {
namespace {

/// Installed by root where the user cannot write: the hand-over takes the program folder's temp/.
TEST(InstalledHandOver, AUserWhoCannotWriteBesideTheProgramHandsOverFromTheProgramFolder)
{
    const passwd* user = ::getpwnam("nobody");
    if (::geteuid() != 0 || !user)
        GTEST_SKIP() << "takes root, to run the viewer as another user";
    ProgramFolder folder;
    folder.AddProgram("addin.exe", R"(for file; do :; done; cat "$file" > received; echo "$file" > where)");
    folder.Insert("Sアドイン管理", {{"ソフトID", "Pellorin"}, {"パス", "addin.exe"}});
    for (QDirIterator entry(folder.Path(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                            QDirIterator::Subdirectories);
         entry.hasNext();)
        ASSERT_EQ(::chown(QFile::encodeName(entry.next()).constData(), user->pw_uid, user->pw_gid), 0);
    ASSERT_EQ(::chown(QFile::encodeName(folder.Path()).constData(), user->pw_uid, user->pw_gid), 0);

    // Installed as root installs it: where any user may run it, which the build folder need not be, and not write.
    QTemporaryDir installation(QDir::tempPath() + "/installed-XXXXXX"); // in ASCII, as Qt reads its platform's name
    const QString program = installation.path() + "/handover";
    constexpr auto kEveryoneRuns = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                   QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
    ASSERT_TRUE(QFile::copy(ExecutableDir() + "handover", program));
    ASSERT_TRUE(QFile::setPermissions(installation.path(), kEveryoneRuns));
    ASSERT_TRUE(QFile::setPermissions(program, kEveryoneRuns));
    // So is the off-screen desktop's description, which lies in the sources otherwise.
    const QString desktop = installation.path() + "/desktop.json";
    ASSERT_TRUE(QFile::copy(QV_SOURCE_DIR "/tests/support/desktop.json", desktop));
    ASSERT_TRUE(QFile::setPermissions(desktop, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));

    QProcess viewer;
    viewer.setWorkingDirectory(folder.Path());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen:configfile=" + desktop);
    viewer.setProcessEnvironment(environment);
    viewer.setChildProcessModifier([uid = user->pw_uid, gid = user->pw_gid] {
        if (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0)
            ::_exit(126);
    });
    viewer.start(program, {"--installed", "7"});
    ASSERT_TRUE(viewer.waitForFinished(60'000));
    EXPECT_EQ(viewer.readAllStandardOutput(), "ready\n7 Started\n") << viewer.readAllStandardError().toStdString();
    folder.ArgumentsOf("addin.exe");
    EXPECT_THAT(folder.Read("where").toStdString(), testing::StartsWith(folder.Path("temp/QV_").toStdString()));
    EXPECT_EQ(folder.Read("received").left(8), "00000007");
}

} // namespace
} // namespace qv::test
