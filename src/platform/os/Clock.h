#pragma once

#include <QDateTime>

#include <optional>

namespace qv {

/// Local time.
QDateTime Now();
QDate Today();

/// Stops the clock at that moment, or lets it run again. For tests.
void FixClock(std::optional<QDateTime> moment);

} // namespace qv
