#pragma once

#include "app/CardForm.h"
#include "ext/Logger.h"
#include "ext/OddsViewer.h"

#include <array>

// What the windows share while the program runs.
namespace qv {

inline const QString kAppTitle = "QV データビューワ";

extern Logger gLog;
extern OddsViewer gOdds;

/// The race-card window last loaded or activated.
extern CardForm* gCurForm;

/// [0] The main window may be shown. [1] A handed-over race is on show in the past-race window.
extern std::array<bool, 2> gViewState;

extern bool gViewOptCancel;  ///< The column-set editor was closed without applying.
extern bool gUserDataUpdate; ///< A dialog saved user data.
extern bool gMemoEnabled;    ///< The memo window opens by itself for each new race.
extern bool gMainUnload;     ///< The main window is closing for good.

// What the last download asked of Zeller.
extern QString gDownloadMode;
extern QString gDownloadDate;

} // namespace qv
