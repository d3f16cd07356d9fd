#pragma once

#include <QString>

namespace qv {

/// The Zeller last started; 0 when that start failed.
extern qint64 gZellerPid;

/// Has Zeller download one day's data ("WEXO" or "TYBR"; yyyymmdd) and returns when it has ended.
/// Window events run meanwhile.
void DownloadWexoData(const QString& mode, const QString& date);

/// Starts Zeller without a request. During a wait the user may close the calling window, which ends the wait
/// when it was the last one.
void ExecZeller(bool wait);

} // namespace qv
