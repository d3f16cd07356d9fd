/*
 * Writes INI files byte by byte, reads and changes them through the functions under test, and
 * compares values or whole files. Most names are given in another case than the file on disk has,
 * so path lookup is exercised along the way. The files are in CP932 with loose syntax, as other
 * programs leave them, while the settings store at the end keeps UTF-8.
 */
#include "platform/os/IniFile.h"

#include "platform/Error.h"
#include "platform/os/SettingsStore.h"
#include "platform/text/Cp932.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <random>

namespace qv::test {
namespace {

class IniFile : public testing::Test {
protected:
    // Must stay ahead of the path below, which is built from it when the fixture is made.
    const TempFolder folder;
    const QString file = folder.Path("QV.INI");
};

TEST_F(IniFile, ReadsWhatOtherProgramsWrite)
{
    // Lines before the first section belong to none, the first of two equal keys wins, and one
    // pair of quotes is taken off with the spaces inside it kept. A semicolon starts a comment
    // only at the head of a line. An empty value counts as found, so the default is not used.
    folder.Write("qv.ini", ToCp932("Stray=outside\r\n"
                                   " [ Main ] remark\r\n"
                                   "\tName = 東京 表示 \r\n"
                                   "name=second\r\n"
                                   ";Hidden=1\r\n"
                                   "Quoted=\" a \"\n"
                                   "Sum=a=b;c\r\n"
                                   "Empty=\r\n"
                                   "[ゾーン]\r\n" // the second byte of ゾ is "]"
                                   "ア=1\r\n"     // ア and ヂ differ as "A" and "a" do
                                   "ヂ=2"));
    const struct {
        QString section, key, value;
    } cases[] = {
        {"MAIN", "NAME", "東京 表示"}, {"main", "Stray", "default"}, {"main", ";Hidden", "default"},
        {"main", "Quoted", " a "},     {"main", "Sum", "a=b;c"},     {"main", "Empty", ""},
        {"main", "ア", "default"},     {"ゾーン", "ヂ", "2"},        {"none", "Name", "default"},
    };
    for (const auto& [section, key, value] : cases)
        EXPECT_EQ(ReadIniText(file, section, key, "default"), value) << section << " " << key;
}

TEST_F(IniFile, ReadingsTakeEachFileOnceUntilAWrite)
{
    folder.Write("QV.INI", "[s]\r\nk=1\r\nm=1");
    {
        // While this lives, a file is read once and then answered from memory. A write through
        // WriteIniText drops what was remembered, even under another spelling of the name, and so
        // does the end of the scope.
        const IniReadings once;
        EXPECT_EQ(ReadIniText(file, "s", "k"), "1");
        folder.Write("QV.INI", "[s]\r\nk=2\r\nm=2");
        EXPECT_EQ(ReadIniText(file, "s", "k"), "1") << "as it was at the first read";
        WriteIniText(folder.Path("qv.ini"), "s", "n", "3"); // the same file under another name
        EXPECT_EQ(ReadIniText(file, "s", "m"), "2");
        EXPECT_EQ(ReadIniNumber(file, "s", "n", 0), 3);
        // Changed behind the readings' back and inside the scope, so that only the scope's end can
        // bring the 4 to light.
        folder.Write("QV.INI", "[s]\r\nk=4");
    }
    EXPECT_EQ(ReadIniText(file, "s", "k"), "4");
}

TEST_F(IniFile, ANameWithoutAFolderLiesInTheHomeFolder)
{
    folder.Write("WEXO.INI", "[s]\r\nk=here");
    folder.Write("home/WEXO.INI", "[s]\r\nk=home");
    EXPECT_EQ(ReadIniText("wexo.ini", "s", "k"), "home");
    EXPECT_EQ(ReadIniText(R"(.\wexo.ini)", "s", "k"), "here");
}

TEST_F(IniFile, LongValuesAreCutAtAWholeCharacter)
{
    // At most 127 bytes of a value are returned. 126 letters and "b" just fit, but 馬 takes two
    // bytes in CP932 and would end at 128, so it is left out whole. For the same reason 64 of them
    // are cut to 63, or 126 bytes.
    const QString a126(126, u'a');
    const std::pair<QString, QString> cases[] = {
        {a126 + "b", a126 + "b"},
        {a126 + "bc", a126 + "b"},
        {a126 + "馬", a126},
        {QString(64, u'馬'), QString(63, u'馬')},
    };
    for (const auto& [stored, read] : cases) {
        folder.Write("QV.INI", ToCp932("[s]\r\nk=" + stored));
        EXPECT_EQ(ReadIniText(file, "s", "k"), read);
    }
}

TEST_F(IniFile, NumbersAndFlags)
{
    // A number is read from its leading digits, so "12pt" gives 12. One without any gives 0 and
    // not the default, which is for missing keys only, and one too large stops at the largest int.
    // A flag is true only for "ON" in capitals.
    folder.Write("QV.INI", "[s]\na=12pt\nb=x12\nc=99999999999999999999999\nd=ON\ne=On\n");
    EXPECT_EQ(ReadIniNumber(file, "s", "a", 9), 12);
    EXPECT_EQ(ReadIniNumber(file, "s", "b", 9), 0);
    EXPECT_EQ(ReadIniNumber(file, "s", "c", 9), 2147483647);
    EXPECT_EQ(ReadIniNumber(file, "s", "missing", 9), 9);
    EXPECT_TRUE(ReadIniFlag(file, "s", "d", false));
    EXPECT_FALSE(ReadIniFlag(file, "s", "e", true));
    EXPECT_TRUE(ReadIniFlag(file, "s", "missing", true));
}

TEST_F(IniFile, WritingKeepsEveryOtherByte)
{
    // The value 馬 is written as the bytes "\x94n". An existing key keeps its spelling and spacing,
    // a new one goes after the section's last entry and before the blank line, and a missing
    // section is added at the end, after a line break if the file lacks one. Bytes that are no
    // valid text pass through unchanged.
    const std::pair<QByteArray, QByteArray> cases[] = {
        {"", "[S]\r\nKey=\x94n\r\n"},
        {"[a]\nKey=1\n[s]\n; \xFF\x81\nKEY =old\nx=\x87\x90\n",
         "[a]\nKey=1\n[s]\n; \xFF\x81\nKEY =\x94n\nx=\x87\x90\n"},
        {"[s]\r\nx=1\r\n\r\n[t]\r\nKey=2\r\n", "[s]\r\nx=1\r\nKey=\x94n\r\n\r\n[t]\r\nKey=2\r\n"},
        {"[s]", "[s]\r\nKey=\x94n\r\n"},
        {"[a]\r\nx=1", "[a]\r\nx=1\r\n[S]\r\nKey=\x94n\r\n"},
        {"\xEF\xBB\xBF[s]\r\nKey=", "\xEF\xBB\xBF[s]\r\nKey=\x94n"},
    };
    for (const auto& [before, after] : cases) {
        folder.Write("qv.ini", before);
        WriteIniText(file, "S", "Key", "馬");
        EXPECT_EQ(folder.Read("qv.ini"), after);
    }
}

TEST_F(IniFile, ARefusedWriteChangesNothing)
{
    folder.Write("QV.INI", "[s]\r\nk=1\r\n");
    // The line break in the value would turn it into a second entry, so it is refused before the
    // file is touched.
    EXPECT_EQ(ErrorOf([&] { WriteIniText(file, "s", "k", "2\r\nother=3"); }), err::kInvalidArgument);
    folder.MakeReadOnly("QV.INI");
    EXPECT_EQ(ErrorOf([&] { WriteIniFlag(file, "s", "k", true); }), err::kFileAccess);
    EXPECT_EQ(folder.Read("QV.INI"), "[s]\r\nk=1\r\n");
}

TEST_F(IniFile, AValueWrittenIntoAnyBytesReadsBack)
{
    const QByteArray pieces[] = {"[s]",  "[",  "]", "k", "k=",   "=",    "\r",  "\n",
                                 "\r\n", "\"", ";", " ", "\x81", "\xFF", {1, 0}};
    // The fixed seed gives the same 200 files on every run, so a failure can be repeated.
    std::mt19937 random(1);
    for (int round = 0; round < 200; ++round) {
        QByteArray bytes;
        for (auto count = random() % 24; count > 0; --count)
            bytes += pieces[random() % std::size(pieces)];
        folder.Write("QV.INI", bytes);

        // The result does not matter here. The read only has to cope with whatever bytes there
        // are.
        ReadIniText(file, "s", "k");
        WriteIniText(file, "s", "k", "値");
        ASSERT_EQ(ReadIniText(file, "s", "k"), "値") << testing::PrintToString(bytes);
    }
}

TEST(SettingsStore, KeepsPlainUtf8ForEachApplication)
{
    const TempFolder folder;
    SaveSettings("ビューワ", "窓_Settings", {{"Left", "15"}, {"馬名", "髙🐎, \\x"}});
    // Replaces Left in its place and leaves the other key alone. The file has plain line feeds and
    // neither quotes nor escapes, and holds 🐎, which CP932 cannot express.
    SaveSettings("ビューワ", "窓_Settings", {{"Left", "-30"}});

    EXPECT_EQ(folder.Read("home/settings/ビューワ.ini"), "[窓_Settings]\nLeft=-30\n馬名=髙🐎, \\x\n");
    EXPECT_EQ(GetSetting("ビューワ", "窓_Settings", "馬名"), "髙🐎, \\x");
    EXPECT_EQ(GetSetting("other", "窓_Settings", "Left", "0"), "0");
}

} // namespace
} // namespace qv::test
