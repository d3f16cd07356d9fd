#pragma once

#include "Names.h"

#include <QDate>
#include <QTime>

#include <algorithm>
#include <array>
#include <vector>

// The invented world from which all tables are written, so that they agree with each other.
namespace qv::sample {

struct Race;
struct Runner;

/// The values are those of 競走条件コード.
enum Level { Debut = 1, Maiden, OneWin, TwoWins, ThreeWins, Open };

struct Horse {
    QString id;
    QString name;
    QDate born;
    int sex = 1;
    int style = 1; ///< 1 leads to 4 comes from behind
    int owner = 0;
    int firstWeight = 0;
    double ability = 0; ///< On the scale of ＩＤＭ.
    bool dirt = false;
    const Person* trainer = nullptr;
    const Sire* sire = nullptr;
    const Sire* damSire = nullptr;
    std::vector<const Runner*> runs; ///< Oldest first.
};

struct Odds {
    double win = -1;
    double place = -1;
};

struct Runner {
    Horse* horse = nullptr;
    const Race* race = nullptr;
    int number = 0;
    int bracket = 0;
    int earlierRuns = 0;

    // The day before
    const Person* jockey = nullptr;
    bool blinkers = false;
    double idm = 0;
    double baseChance = 0;
    Odds baseOdds;

    // On the day
    const Person* rider = nullptr;
    bool scratched = false;
    int weight = 0;
    int body = 1; ///< 馬体コード
    int mood = 1; ///< 気配コード
    double chance = 0;
    Odds odds;

    // Afterwards
    int place = 0;
    int time = 0; ///< In tenths of a second.
    double performance = 0;

    /// The run that many before this one, or null.
    const Runner* Earlier(int back) const { return back <= earlierRuns ? horse->runs[earlierRuns - back] : nullptr; }
};

/// Horse or bracket numbers, with zeros in the places that a bet type does not use.
using Combination = std::array<int, 3>;

struct Payout {
    Combination combination{};
    int yen = 0;
};

enum Pool { Win, Place, BracketQuinella, Quinella, Wide, Exacta, Trio, Trifecta, PoolCount };

struct Race {
    QString key;
    QString name;
    QDate date;
    QTime start;
    int region = 1;
    int course = 1;
    int meeting = 1;
    int day = 1;
    int number = 1;

    Level level = Maiden;
    int grade = 0;
    int distance = 0;
    bool dirt = false;
    int weather = 1;
    int going = 1;

    int fieldSize = 0;
    int scratchedNumber = 0;
    int newRiderNumber = 0;
    int deadHeatPlace = 0;

    std::vector<Runner> runners; ///< By horse number.
    bool finished = false;
    int pace = 0; ///< -1 slow, 1 fast
    std::array<std::vector<Payout>, PoolCount> payouts;

    bool LeftHanded() const { return course == 4 || course == 5 || course == 7; }

    /// A generation starts to race in June of its third year.
    int YoungestCrop() const { return date.year() - (date.month() >= 6 ? 2 : 3); }
};

/// In finishing order.
inline std::vector<const Runner*> Finishers(const Race& race)
{
    std::vector<const Runner*> order;
    for (const Runner& runner : race.runners)
        if (!runner.scratched)
            order.push_back(&runner);
    std::ranges::stable_sort(order, {}, &Runner::place);
    return order;
}

} // namespace qv::sample
