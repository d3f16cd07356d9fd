// When, where and on what terms a race is run.

#include "grid/rules/Rule.h"

namespace qv::rules {

Rules RaceRules()
{
    // Where Width is handed to Code, as for 条件, the column opens only once a code is found; where
    // it stands before Code, as for 馬場状態, every cell opens it. 頭数 is a text cell because "16"
    // becomes "16ﾄ".
    return {
        {{"年月日", "データ年月日"}, If(Filled, Width(9), SlashedDate)},
        {{"年月"}, Width(6)},
        {{"場"}, Width(5), Venue("01", "10")},
        {{"R"}, Right, Width(3)},
        {{"回数"}, If(Filled, Width(5))},
        {{"レース名"}, Width(15)},
        {{"頭数"}, If(Filled, TextCell, Right, Width(3), Suffix("ﾄ"))},

        {{"距離"}, Right, Width(4)},
        {{"芝ダ障害コード"}, If(Filled, Width(2), Words({{"1", "芝"}, {"2", "ダ"}, {"3", "障"}}))},
        {{"馬場状態"}, Width(4), Code("馬場状態", "馬場状態")},

        {{"条件"}, Code("競走条件", "競走条件", Width(8))},
        {{"重量"}, Code("重量", "重量", Width(8))},
        {{"競走条件", "競走種別", "競走記号"}, If(Filled, Width(7))},
    };
}

} // namespace qv::rules
