/*
 * Checks path lookup and atomic writing against real files in a temporary folder, which is also
 * the current folder, so relative names resolve there. Failures are compared by error number, and
 * the files are read again afterwards to show that a refused write left them alone.
 */
#include "platform/os/Files.h"

#include "platform/Error.h"
#include "support/FullDisk.h"
#include "support/TempFolder.h"

#include <QDir>
#include <gmock/gmock.h>

namespace qv::test {
namespace {

TEST(Files, StoredPathsFindTheirFiles)
{
    const TempFolder folder;
    folder.Write("Data/Wexo_This.MDB", "");
    folder.Write("twin", "");
    folder.Write("TWIN", "");
    folder.Write("home/drives/D/Program Files/Orvanta/QV.INI", "");
    const QString drive = folder.Path("home/drives/D/");

    // An exact spelling wins over one that differs in case, as the twins show. Parts that do not
    // exist, such as "New", keep their spelling, and a drive letter maps to a folder under
    // home/drives.
    const std::pair<QString, QString> cases[] = {
        {R"(data\wexo_this.mdb)", "Data/Wexo_This.MDB"},
        {R"(.\DATA\)", "./Data/"},
        {folder.Path(R"(data\New\file)"), folder.Path("Data/New/file")},
        {"twin", "twin"},
        {"TWIN", "TWIN"},
        {R"(d:\program files\ORVANTA\qv.ini)", drive + "Program Files/Orvanta/QV.INI"},
        {"D:", drive},
        {"D:x", drive + "x"},
        {"", ""},
    };
    for (const auto& [stored, native] : cases)
        EXPECT_EQ(NativePath(stored), native) << stored;
}

TEST(Files, HomeFolderDefaultsToTheUsersConfiguration)
{
    const TempFolder folder;
    // The variable would take precedence over the default that is tested here.
    qunsetenv("ORVANTA_HOME");
    qputenv("XDG_CONFIG_HOME", folder.Path("config").toUtf8());
    EXPECT_EQ(HomeDir(), folder.Path("config/orvanta/"));
    qunsetenv("XDG_CONFIG_HOME");
}

TEST(Files, ReplacingKeepsLinksAndPermissions)
{
    const TempFolder folder;
    folder.Write("private", "old");
    QFile::setPermissions("private", QFile::ReadOwner | QFile::WriteOwner);
    QFile::link("private", "link");

    // Reading "private" afterwards shows that the link's target was replaced. Putting a new file
    // in place of the link would leave the old text there.
    WriteFileAtomically("link", "new");

    EXPECT_EQ(ReadFile("private"), "new");
    EXPECT_FALSE(QFile::permissions("private") & QFile::ReadOther);
}

TEST(Files, RefusalsAreErrorsAndChangeNothing)
{
    const TempFolder folder;
    folder.Write("kept", "old");
    // Replacing a file by renaming needs rights on the folder only, so a read-only file has to be
    // refused on purpose.
    folder.MakeReadOnly("kept");
    QDir().mkdir("closed");
    folder.MakeReadOnly("closed");

    EXPECT_EQ(ErrorOf([] { WriteFileAtomically("kept", "new"); }), err::kFileAccess);
    EXPECT_EQ(ErrorOf([] { WriteFileAtomically("closed/file", "new"); }), err::kFileAccess);
    EXPECT_EQ(ErrorOf([] { WriteFileAtomically("nowhere/file", "new"); }), err::kPathNotFound);
    EXPECT_EQ(ErrorOf([] { ReadFile("missing"); }), err::kFileNotFound);
    EXPECT_EQ(ErrorOf([] { ReadFile("closed"); }), err::kFileAccess);
    EXPECT_EQ(folder.Read("kept"), "old");
}

TEST(Files, AFullDiskLeavesTheOldFileAndNoLitter)
{
    const TempFolder folder;
    folder.Write("file", "old");

    try {
        // Lasts only to the end of the try block, so the checks after it run with the disk usable
        // again.
        const FullDisk fullDisk(10);
        WriteFileAtomically("file", QByteArray(100, 'x'));
        ADD_FAILURE() << "written";
    } catch (const Error& error) {
        EXPECT_EQ(error.Number(), err::kFileAccess);
        EXPECT_THAT(error.Description().toStdString(), testing::HasSubstr("ディスクがいっぱいです"));
    }
    EXPECT_EQ(folder.Read("file"), "old");
    // Hidden files are listed too, since a leftover temporary file might be one.
    EXPECT_EQ(QDir().entryList(QDir::Files | QDir::Hidden), QStringList{"file"});
}

} // namespace
} // namespace qv::test
