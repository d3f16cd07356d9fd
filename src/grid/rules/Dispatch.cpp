#include "grid/rules/Dispatch.h"

#include "grid/rules/Rule.h"

#include <map>

namespace qv::rules {

namespace {

struct Entry {
    QString firstKey;
    Step step;
};

/// By last key. As no two ranges overlap, the first entry that does not end before a key is the only one that can
/// hold it.
std::map<QString, Entry> AllRules()
{
    std::map<QString, Entry> all;
    for (const auto table : {RunnerRules, IndexRules, OddsRules, HorseRules, ConnectionRules, ConditionRules, RaceRules,
                             ResultRules, PayoutRules, RecordRules, NoteRules}) {
        for (const Rule& rule : table()) {
            for (const Keys& keys : rule.keys)
                all.emplace(keys.last, Entry{keys.first, rule.step});
        }
    }
    return all;
}

} // namespace

const Step& RuleFor(const QString& key)
{
    static const std::map<QString, Entry> kRules = AllRules();
    static const Step kPlain = If(Filled, Width(4));

    const auto entry = kRules.lower_bound(key);
    return entry != kRules.end() && entry->second.firstKey <= key ? entry->second.step : kPlain;
}

} // namespace qv::rules
