#pragma once

#include "db/Racing.h"
#include "ext/FieldRecord.h"

#include <array>
#include <optional>

namespace qv {

constexpr int kEarlierRuns = 5;

/// Rows of 前走データ, the latest first. A run that the horse never had is an empty record.
using Runs = std::array<FieldRecord, kEarlierRuns>;

struct EarlierRuns {
    QString horseName;
    Runs datKako;
};

/// None when this week's card has no such runner.
std::optional<EarlierRuns> ReadEarlierRuns(const Database& database, const RaceKey& key, const QString& horseNumber);

} // namespace qv
