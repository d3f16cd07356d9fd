#pragma once

#include "platform/Colour.h"

#include <QString>

// The configuration, read once at start.
namespace qv {

/// The program folder: the current directory at start, with its separator.
extern QString gAppDir;

extern QString gQVDB;   ///< The database through which every table is reached.
extern QString gViewDB; ///< The database that holds the column sets.

// The member's login at the data service.
extern QString gWexoUserID;
extern QString gWexoPasswd;
extern QString gMemberServer; ///< Scheme and host of the members' site; empty until it is set.

/// "True" when the favourites are fetched after the pre-race download, else "False".
extern QString gQVFavoGetAfter;

// Printing; margins in twips.
extern bool gPrintSmartPrint;
extern bool gPrintColor;
extern int gPrintMarginTop;
extern int gPrintMarginBottom;
extern int gPrintMarginLeft;
extern int gPrintMarginRight;

// The colours last chosen for watch labels in this run.
extern Colour gCheckRaceForeColor;
extern Colour gCheckRaceBackColor;
extern Colour gCheckUmaForeColor;
extern Colour gCheckUmaBackColor;

/// The unit of the card's column widths, in twips.
extern int gColWidthUnit;

/// The INI file in the home folder that all of the package's programs read.
inline const QString kWexoIni = "WEXO.INI";

/// QV.INI in the program folder.
QString QVIni();

/// Reads the configuration and sets up the logger. Stops at its first failure, logs it and gives false.
bool GetIniFile();
void ReadMemoOption();

// The grid's font size in points lives in QV.INI alone.
inline constexpr int kDefaultFontSize = 9;
int ReadFontSize();
void WriteFontSize(int points);

} // namespace qv
