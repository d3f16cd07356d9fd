#pragma once

#include <QString>

namespace qv {

/// Brings the deviation tables of "IDM", "ZE", "GE", "TY" or "ALL" up to date. Failures go to the log.
void CalcHensa(const QString& kind);

} // namespace qv
