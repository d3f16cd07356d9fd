#pragma once

#include "Racing.h"
#include "Random.h"

#include <deque>
#include <map>

namespace qv::sample {

/// Weeks of racing, played through in order: horses rest, run again, move up when they win, and retire.
class Season {
public:
    /// Horses are numbered from `firstHorse`. On an `unfinished` last day only the early races have been run.
    Season(QDate lastDay, int weeks, int firstHorse, bool unfinished);
    Season(const Season&) = delete;
    Season& operator=(const Season&) = delete;

    const std::deque<Horse>& Horses() const { return horses_; }
    const std::deque<Race>& Races() const { return races_; }

private:
    using Division = std::pair<Level, bool>; ///< With true for dirt.

    Horse& NewHorse(const Race& race);
    Horse& NextHorse(const Race& race);
    void Enter(Race& race);
    void SendHome(const Runner& runner);

    Random random_;
    int nextHorse_;
    QDate settled_; ///< From this day on there are enough horses that have run before.
    std::deque<Horse> horses_;
    std::deque<Race> races_;
    std::map<Division, std::multimap<QDate, Horse*>> resting_; ///< By the day on which each is fit again.
};

} // namespace qv::sample
