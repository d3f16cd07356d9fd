#pragma once

#include "Racing.h"

#include "platform/engine/Value.h"
#include "platform/text/Dates.h"

#include <cmath>
#include <functional>

// Stored forms that several tables share.
namespace qv::sample {

inline QString Code(int number, int digits = 1)
{
    return QString::number(number).rightJustified(digits, '0');
}

inline double Tenths(double number)
{
    return std::round(number * 10) / 10 + 0.0; // never -0.0
}

/// The value, or NULL.
inline Value If(bool present, Value value)
{
    return present ? std::move(value) : Value();
}

/// The runner's rank in its race by a figure of which more is better; of two equals the lower number comes first.
template <typename Figure>
int Rank(const Runner& runner, Figure figure)
{
    const auto own = std::invoke(figure, runner);
    return 1 + static_cast<int>(std::ranges::count_if(runner.race->runners, [&](const Runner& other) {
               const auto theirs = std::invoke(figure, other);
               return theirs > own || (theirs == own && other.number < runner.number);
           }));
}

/// One figure for each runner of a race, with the marks that the best of them earn.
class Index {
public:
    template <typename Figure>
    Index(const Race& race, Figure figure)
    {
        for (const Runner& runner : race.runners)
            values_.push_back(Tenths(std::invoke(figure, runner)));
    }

    double operator()(const Runner& runner) const { return values_[runner.number - 1]; }

    Value Mark(const Runner& runner, int marked = 5) const
    {
        const int rank = Rank(runner, std::cref(*this));
        return If(rank <= marked, Code(rank));
    }

private:
    std::vector<double> values_;
};

inline QString ResultKey(const Runner& runner)
{
    return runner.horse->id + DateKey(runner.race->date);
}

/// 1 ２歳, 2 ３歳, 3 ３歳以上, 4 ４歳以上
inline int AgeClass(const Race& race)
{
    return (race.level <= Maiden ? 1 : 3) + (race.date.month() >= 6 ? 0 : 1);
}

/// 1 ハンデ, 2 別定, 3 馬齢, 4 定量
inline int WeightRule(const Race& race)
{
    return race.level <= Maiden ? 3 : race.level == ThreeWins ? 1 : race.level == Open ? 2 : 4;
}

/// Apprentices claim no allowance in named races.
inline int Allowance(const Runner& runner, const Person& jockey)
{
    return runner.race->name.isEmpty() ? jockey.apprentice : 0;
}

/// In tenths of a kilogram.
inline int Carried(const Runner& runner, const Person& jockey)
{
    const Race& race = *runner.race;
    const int handicap = WeightRule(race) == 1 ? Rank(runner, &Runner::idm) / 4 : 0;
    const int forSex = runner.horse->sex != 2 ? 0 : race.level <= Maiden ? 1 : 2;
    const int forAge = std::min(2, race.YoungestCrop() - runner.horse->born.year());
    return 10 * (55 + forAge - forSex - handicap - Allowance(runner, jockey));
}

inline int WeightChange(const Runner& runner)
{
    constexpr int kFirstRun = 999;
    return runner.Earlier(1) ? runner.weight - runner.Earlier(1)->weight : kFirstRun;
}

inline QString ClassCode(const Race& race)
{
    return Code(std::max(race.level, Maiden) - 1 + (race.dirt ? 5 : 0), 2);
}

inline QString SurfaceCode(const Race& race)
{
    return Code(race.dirt ? 2 : 1);
}

} // namespace qv::sample
