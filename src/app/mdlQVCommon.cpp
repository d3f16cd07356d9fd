#include "app/mdlQVCommon.h"

#include "app/Guard.h"
#include "app/PackageSettings.h"
#include "platform/os/Files.h"
#include "platform/os/IniFile.h"
#include "platform/text/Numbers.h"
#include "platform/text/Text.h"
#include "sys/mAngou.h"
#include "sys/mdlKTGetRegdata.h"

#include <QDir>

#include <functional>
#include <vector>

namespace qv {

QString gAppDir;
QString gQVDB;
QString gViewDB;

QString gWexoUserID;
QString gWexoPasswd;
QString gMemberServer;
QString gQVFavoGetAfter;

bool gPrintSmartPrint = false;
bool gPrintColor = false;
int gPrintMarginTop = 0;
int gPrintMarginBottom = 0;
int gPrintMarginLeft = 0;
int gPrintMarginRight = 0;

Colour gCheckRaceForeColor = 0;
Colour gCheckRaceBackColor = 0;
Colour gCheckUmaForeColor = 0;
Colour gCheckUmaBackColor = 0;

int gColWidthUnit = 0;

namespace {

/// One value of the configuration: how it is read, as text, and where that goes.
struct Setting {
    std::function<QString()> read;
    std::function<void(const QString&)> store;
};

// Ways to read

auto Text(const QString& file, const char* section, const char* key, const char* fallback = "")
{
    return [=] { return ReadIniText(file, section, key, fallback); };
}

auto Password(const QString& file, const char* section, const char* key)
{
    return [=] { return Unscramble(ReadIniText(file, section, key)); };
}

auto Number(const QString& file, const char* section, const char* key, int fallback)
{
    return [=] { return QString::number(ReadIniNumber(file, section, key, fallback)); };
}

auto Registered(const char* program, const char* name)
{
    return [=] { return GetRegString(kLocalMachine, AppPathsKey(program), name); };
}

// Ways to store

auto Into(QString& variable)
{
    return [&variable](const QString& value) { variable = value; };
}

auto Into(int& variable)
{
    return [&variable](const QString& value) { variable = ToInteger(value); };
}

auto Into(bool& variable)
{
    return [&variable](const QString& value) { variable = value == "ON"; };
}

void StoreDataFolder(const QString& folder)
{
    gDBDir = WithSeparator(folder);
    const auto inFolder = [](const char* name) { return gDBDir.isEmpty() ? QString() : gDBDir + name; };
    gWexoThisDB = inFolder("wexo_this.mdb");
    gWexoDataDB = inFolder("wexo_data.mdb");
    gWexoCodeDB = inFolder("wexo_code.mdb");
    gDataKakeiDB = inFolder("QVKakei.mdb");
}

void StoreArchiveFolder(const QString& folder)
{
    gLzhDir = WithSeparator(folder);
}

void StoreZez98Folder(const QString& stored)
{
    const QString folder = Trim(stored);
    gZez98Dir = folder.endsWith(u':') ? folder : WithSeparator(folder);
}

void StorePatKind(const QString& number)
{
    const std::int16_t kind = ToInteger16(number);
    gPatSyurui = kind == 1 ? 2 : kind;
}

void StoreFavoGetAfter(const QString& flag)
{
    gQVFavoGetAfter = flag == "ON" ? "True" : "False";
}

/// In the order of reading, which decides what a failure leaves unread.
std::vector<Setting> Configuration()
{
    const QString wexo = kWexoIni;
    const QString own = QVIni();
    return {
        {Text(wexo, "main", "DBDir"), StoreDataFolder},
        {Text(wexo, "main", "LzhDir"), StoreArchiveFolder},
        {Text(wexo, "main", "UserID"), Into(gWexoUserID)},
        {Password(wexo, "main", "Passwd"), Into(gWexoPasswd)},
        {Text(wexo, "FILENAME", "LOGDAT", "QV.log"), Into(gLog.LogFile)},
        {Text(wexo, "FILENAME", "LOGMAX", "10000"), Into(gLog.LogMax)},
        {Text(wexo, "PAT", "ID"), Into(gPatID)},
        {Password(wexo, "PAT", "Password"), Into(gPatPassword)},
        {Number(wexo, "QVMngr", "AutoOdds", 0), Into(gAutoOdds)},
        {Number(wexo, "QVMngr", "OddsInterval", 20), Into(gOddsInterval)},
        {Number(wexo, "QVMngr", "AutoTyokuzen", 0), Into(gAutoTyokuzen)},
        {Number(wexo, "QVMngr", "TyokuzenInterval", 15), Into(gTyokuzenInterval)},
        {Number(wexo, "QVMngr", "AutoBataiju", 0), Into(gAutoBataiju)},
        {Number(wexo, "QVMngr", "BataijuInterval", 30), Into(gBataijuInterval)},
        {Number(wexo, "QVMngr", "AutoSeiseki", 0), Into(gAutoSeiseki)},
        {Number(wexo, "QVMngr", "SeisekiInterval", 10), Into(gSeisekiInterval)},
        {Registered("ZEZ98.exe", "Path"), StoreZez98Folder},
        {Registered("ZEZ98.exe", ""), Into(gZez98Exe)},
        {Number(wexo, "QVMngr", "TimePrepare", 0), Into(gTimePrepare)},
        {Number(wexo, "QVMngr", "DataBackup", 1), Into(gDataBackup)},
        {Number(wexo, "QVMngr", "SEDAI", 3), Into(gSedai)},
        {Number(wexo, "PAT", "Syurui", 2), StorePatKind},
        {Text(wexo, "PAT", "INET-ID"), Into(gPatInetID)},
        {Text(wexo, "PAT", "P-ARS"), Into(gPatPArs)},
        {Number(wexo, "QVPat", "IpatTimeout", 10), Into(gIpatTimeout)},
        {Text(own, "QVKakei", "AutoGetData", "ON"), Into(gKakeiAutoGetData)},
        {Text(own, "QVKakei", "GetDataTime", "9999"), Into(gKakeiGetDataTime)},
        {Text(own, "QVA", "QVFavoGetAfter", "ON"), StoreFavoGetAfter},
        {Text(own, "QVPrintSetting", "PrintSmartPrint", "ON"), Into(gPrintSmartPrint)},
        {Text(own, "QVPrintSetting", "PrintColor", "ON"), Into(gPrintColor)},
        {Number(own, "QVPrintSetting", "PrintMarginBottom", 0), Into(gPrintMarginBottom)},
        {Number(own, "QVPrintSetting", "PrintMarginLeft", 0), Into(gPrintMarginLeft)},
        {Number(own, "QVPrintSetting", "PrintMarginRight", 0), Into(gPrintMarginRight)},
        {Number(own, "QVPrintSetting", "PrintMarginTop", 1400), Into(gPrintMarginTop)},
        {Text(own, "Velmora", "AutoUpdate", "OFF"), Into(gAutoUpdate)},
        {Text(own, "Velmora", "LoginID"), Into(gLoginID)},
        {Password(own, "Velmora", "Passwd"), Into(gLoginPasswd)},
        {Text(own, "WEXO", "ODDS_SERVER", "https://odds.wexo.example/"), Into(gOddsServer)},
        {Text(own, "WEXO", "MEMBER_SERVER"), Into(gMemberServer)},
    };
}

void SetDatabasePaths()
{
    const QString folder = WithSeparator(QDir::currentPath());
    gQVDB = folder + "QV.mdb";
    gHensaDB = folder + "QVHensaD.mdb";
    gKakeiDB = folder + "QVKakei.mdb";
    gViewDB = folder + "QVViewD.mdb";
    gAnalyzeDB = folder + "QVAnalyze.mdb";
}

} // namespace

QString QVIni()
{
    return gAppDir + "QV.INI";
}

bool GetIniFile()
{
    return Guard("GetIniFile", [] {
        SetDatabasePaths();
        const IniReadings once;
        for (const Setting& setting : Configuration())
            setting.store(setting.read());
    });
}

void ReadMemoOption()
{
    gMemoEnabled = ReadIniFlag(QVIni(), "QVMemo", "Enabled", true);
}

int ReadFontSize()
{
    return ReadIniNumber(QVIni(), "QVView", "FontSize", kDefaultFontSize);
}

void WriteFontSize(int points)
{
    WriteIniText(QVIni(), "QVView", "FontSize", QString::number(points));
}

} // namespace qv
