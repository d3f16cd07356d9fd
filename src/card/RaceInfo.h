#pragma once

#include "db/MemoTags.h"
#include "db/Racing.h"

#include <optional>

// What a race-card window says about the race itself.
namespace qv {

class FieldRecord;

/// A race as the user names it: "2019/12/08", "中山", "11".
struct RaceName {
    QString date;
    QString venue;
    QString race;

    bool IsComplete() const { return !date.isEmpty() && !venue.isEmpty() && !race.isEmpty(); }

    /// "2019/12/08 中山 11R"
    QString Title() const { return date + ' ' + venue + ' ' + race + 'R'; }

    bool operator==(const RaceName&) const = default;
};

/// Empty when there is no such race.
RaceKey GetRaceKey(const Database& database, const RaceName& name);

/// None when the family's programme has no such race.
std::optional<RaceName> FindRace(const Database& database, TableFamily family, const RaceKey& key);

/// "10:10発走 ３歳・未勝利 馬齢 芝(右外) 1600m 16頭立" from the programme's row with its codes looked up.
QString HeaderLine(const FieldRecord& race);

// Each of these is empty for a race without a row.
QString ReadHeaderLine(const Database& database, TableFamily family, const RaceKey& key);
/// 天候 or 馬場状態, which are alike: a code in every runner's pre-race row, and a code table named after it.
QString ReadCondition(const Database& database, TableFamily family, const RaceKey& key, const QString& field);

bool HasPayouts(const Database& database, TableFamily family, const RaceKey& key);

/// The watch label as its box shows it.
struct RaceLabel {
    QString text;
    LabelColours colours{kBlack, kWhite};
};

RaceLabel ReadRaceLabel(const Database& database, TableFamily family, const RaceKey& key);

} // namespace qv
