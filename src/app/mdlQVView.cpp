#include "app/mdlQVView.h"

namespace qv {

Logger gLog;
OddsViewer gOdds;

CardForm* gCurForm = nullptr;

std::array<bool, 2> gViewState{};

bool gViewOptCancel = false;
bool gUserDataUpdate = false;
bool gMemoEnabled = false;
bool gMainUnload = false;

QString gDownloadMode;
QString gDownloadDate;

} // namespace qv
