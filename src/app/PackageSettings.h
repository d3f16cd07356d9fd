#pragma once

#include <QString>

#include <cstdint>

// Settings of the package's other programs. GetIniFile reads them with the rest; the viewer does not use them.
namespace qv {

// Databases in the program folder.
inline QString gHensaDB;
inline QString gKakeiDB;
inline QString gAnalyzeDB;

// The data folder with its databases, and the folder of the downloaded archives.
inline QString gDBDir;
inline QString gWexoThisDB;
inline QString gWexoDataDB;
inline QString gWexoCodeDB;
inline QString gDataKakeiDB;
inline QString gLzhDir;

// The voting account.
inline QString gPatID;
inline QString gPatPassword;
inline std::int16_t gPatSyurui = 0;
inline QString gPatInetID;
inline QString gPatPArs;
inline int gIpatTimeout = 0;

// Automatic downloads and backups; the texts hold decimal numbers.
inline QString gAutoOdds;
inline QString gOddsInterval;
inline QString gAutoTyokuzen;
inline QString gTyokuzenInterval;
inline QString gAutoBataiju;
inline QString gBataijuInterval;
inline QString gAutoSeiseki;
inline QString gSeisekiInterval;
inline QString gTimePrepare;
inline QString gDataBackup;
inline int gSedai = 0;

// Where ZEZ98 is installed.
inline QString gZez98Dir;
inline QString gZez98Exe;

// The account book.
inline bool gKakeiAutoGetData = false;
inline QString gKakeiGetDataTime;

// Program updates.
inline bool gAutoUpdate = false;
inline QString gLoginID;
inline QString gLoginPasswd;

inline QString gOddsServer;

} // namespace qv
