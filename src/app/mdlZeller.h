#pragma once

#include <QString>

namespace qv {

/// Has Zeller download one day's data ("WEXO" or "TYBR"; yyyymmdd) and returns when it has ended.
/// Window events run meanwhile.
void DownloadWexoData(const QString& mode, const QString& date);

/// Starts Zeller without a request.
void ExecZeller(bool wait);

} // namespace qv
