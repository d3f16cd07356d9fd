#pragma once

#include "ext/BetType.h"

#include <QHash>

#include <map>
#include <optional>
#include <vector>

namespace qv {

enum class Pool { Win, Place, Bracket, Quinella, Wide, Exacta, Trio, Trifecta };

struct PoolFacts {
    QString name;
    QString table;
    QString combination;           ///< The SQL expression of its combination text.
    QString odds;                  ///< One field, or the two ends of a range.
    std::optional<BetType> picked; ///< Its type in the bet files, if they know it.
    int width;                     ///< Of its odds on screen, in twips.
    bool ordered = false;          ///< A combination is in finishing order, not ascending.
};

const PoolFacts& FactsOf(Pool pool);

struct Odds {
    double low = 0;
    double high = 0; ///< 0 unless the odds are a range.
};

/// One race's runners and their odds in some pools, as they were when it was read.
struct OddsBook {
    struct Runner {
        QString number;
        int bracket = 0;
        QString name;
    };

    QString appDir;
    QString raceKey;
    QString race; ///< "2019/12/08 中山11R"
    std::vector<Runner> runners;
    std::map<Pool, QHash<QString, Odds>> odds; ///< By combination text. A pool without odds is not there.
};

OddsBook ReadOddsBook(const QString& appDir, const QString& raceKey, const std::vector<Pool>& pools);

} // namespace qv
