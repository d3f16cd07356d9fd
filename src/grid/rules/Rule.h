#pragma once

#include "grid/rules/Steps.h"

namespace qv::rules {

/// One rule key, or all that lie between two in the order of character codes.
struct Keys {
    Keys(const char* key) : first(key), last(first) {}
    Keys(const char* first, const char* last) : first(first), last(last) {}

    QString first;
    QString last;
};

inline Keys Range(const char* first, const char* last)
{
    return {first, last};
}

/// A row of a rule table: the columns it serves, then what is done to each of their cells.
struct Rule {
    template <typename... Steps>
    Rule(std::initializer_list<Keys> keys, Steps... steps) : keys(keys), step(Do(std::move(steps)...))
    {
    }

    std::vector<Keys> keys;
    Step step;
};

using Rules = std::vector<Rule>;

constexpr Colour kMagenta = Rgb(255, 0, 255);
constexpr Colour kNearBlack = Rgb(1, 1, 1);

// The tables, each in the file of its name. No key stands in two rows.
Rules RunnerRules();
Rules IndexRules();
Rules OddsRules();
Rules HorseRules();
Rules ConnectionRules();
Rules ConditionRules();
Rules RaceRules();
Rules ResultRules();
Rules PayoutRules();
Rules RecordRules();
Rules NoteRules();

} // namespace qv::rules
