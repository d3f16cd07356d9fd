/*
 * Runs GetIniFile on setting files written into a temporary program folder and compares the global
 * variables that it fills. Each test writes the files it needs, calls GetIniFile, then reads the
 * globals and the folder's log. The globals outlive a test, so one that must be seen to change, or
 * not to, is set beforehand.
 */
#include "app/PackageSettings.h"
#include "app/mdlQVCommon.h"
#include "app/mdlQVView.h"
#include "support/ProgramFolder.h"

#include <gmock/gmock.h>

namespace qv::test {
namespace {

class Configuration : public testing::Test {
protected:
    // gLog is global, so the log name and limit that a test has loaded would otherwise carry over
    // into the next one.
    ~Configuration() override { gLog = {}; }

    ProgramFolder folder{Data::None};
};

TEST_F(Configuration, DefaultsApplyWithoutAnyFile)
{
    EXPECT_TRUE(GetIniFile());

    EXPECT_EQ(gQVDB, folder.Path("QV.mdb"));
    EXPECT_EQ(gViewDB, folder.Path("QVViewD.mdb"));
    // The joined text is empty only if all four strings are.
    EXPECT_EQ(gDBDir + gWexoThisDB + gLzhDir + gZez98Dir, "");
    EXPECT_EQ(gQVFavoGetAfter, "True");
    EXPECT_TRUE(gPrintSmartPrint && gPrintColor && gMemoEnabled);
    EXPECT_FALSE(gAutoUpdate);
    EXPECT_EQ(gPrintMarginTop, 1400);
    EXPECT_EQ(gPatSyurui, 2);
    EXPECT_EQ(ReadFontSize(), 9);
    EXPECT_EQ(folder.Log(), QStringList());
}

TEST_F(Configuration, StoredValuesReachTheirVariables)
{
    folder.Write("home/wexo.ini", "[main]\r\nDBDir=data\r\nLzhDir=D:\\lzh\\\r\nUserID=taro\r\nPasswd=#W84NW1\r\n"
                                  "[FILENAME]\r\nLOGDAT=other.log\r\nLOGMAX=50\r\n"
                                  "[QVMngr]\r\nOddsInterval=007min\r\n");
    // Only the spelling ON counts as true here: On and on turn settings off that are on by
    // default.
    folder.Write("QV.INI", "[QVA]\r\nQVFavoGetAfter=OFF\r\n[QVMemo]\r\nEnabled=on\r\n"
                           "[QVPrintSetting]\r\nPrintColor=On\r\nPrintSmartPrint=ON\r\n"
                           "PrintMarginTop=1\r\nPrintMarginBottom=2\r\nPrintMarginLeft=3\r\nPrintMarginRight=4\r\n");

    EXPECT_TRUE(GetIniFile());
    ReadMemoOption();

    EXPECT_EQ(gWexoThisDB, "data/wexo_this.mdb");
    EXPECT_EQ(gLzhDir, "D:\\lzh\\");
    EXPECT_EQ(gWexoUserID, "taro");
    EXPECT_EQ(gWexoPasswd, "Az0");
    EXPECT_EQ(gLog.LogFile, "other.log");
    EXPECT_EQ(gLog.LogMax, 50);
    EXPECT_EQ(gOddsInterval, "7");
    EXPECT_EQ(gQVFavoGetAfter, "False");
    EXPECT_TRUE(gPrintSmartPrint);
    EXPECT_FALSE(gPrintColor || gMemoEnabled);
    EXPECT_EQ(std::tie(gPrintMarginTop, gPrintMarginBottom, gPrintMarginLeft, gPrintMarginRight),
              std::tuple(1, 2, 3, 4));
}

TEST_F(Configuration, SomeValuesAreAdjusted)
{
    // A stored 1 becomes 2, while 3 and 32767 pass unchanged.
    for (const auto& [stored, kind] : {std::pair{1, 2}, {3, 3}, {32767, 32767}}) {
        folder.Write("home/WEXO.INI", "[PAT]\r\nSyurui=" + QByteArray::number(stored));
        EXPECT_TRUE(GetIniFile());
        EXPECT_EQ(gPatSyurui, kind);
    }
    // Quotes and the blanks within them go and a slash is added, but a bare drive such as D: gets
    // none.
    for (const auto& [stored, path] : {std::pair<QByteArray, QString>{"\" /opt/zez \"", "/opt/zez/"}, {"D:", "D:"}}) {
        folder.Write("home/registry.ini",
                     "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\ZEZ98.exe]\n"
                     "@=zez.exe\nPath=" +
                         stored);
        EXPECT_TRUE(GetIniFile());
        EXPECT_EQ(gZez98Dir, path);
        EXPECT_EQ(gZez98Exe, "zez.exe");
    }
}

TEST_F(Configuration, ReadingStopsAtTheFirstFailure)
{
    // The first fault has no section header and so continues [main]. Text for a number gives 13,
    // and 32768, one past the 16-bit range, gives 6.
    const std::pair<QByteArray, QString> cases[] = {
        {"Passwd=#zq", "5"},
        {"[FILENAME]\r\nLOGMAX=many", "13"},
        {"[PAT]\r\nSyurui=32768", "6"},
    };
    for (const auto& [fault, number] : cases) {
        folder.Write("home/WEXO.INI", "[main]\r\nUserID=taro\r\n" + fault);
        folder.Write("QV.log", "");
        gWexoUserID.clear();
        // The default would be 1400, so a 0 that survives shows that nothing after the fault was
        // read.
        gPrintMarginTop = 0;

        EXPECT_FALSE(GetIniFile());

        EXPECT_EQ(gWexoUserID, "taro");
        EXPECT_EQ(gPrintMarginTop, 0);
        ASSERT_EQ(folder.Log().size(), 1);
        EXPECT_TRUE(folder.Log()[0].contains("\tGetIniFile\t" + number + "\t")) << folder.Log()[0];
        // The entry must not repeat the stored password.
        EXPECT_FALSE(folder.Log()[0].contains("zq"));
    }
}

} // namespace
} // namespace qv::test
