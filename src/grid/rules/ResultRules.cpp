// How a run went: place, times, corners and the factors of its rating.

#include "grid/rules/Rule.h"

namespace qv::rules {

namespace {

Step Podium(const char* place, Colour colour)
{
    return If(Is(place), Bold, Ink(kWhite), Paper(colour));
}

} // namespace

Rules ResultRules()
{
    return {
        // The windows sort by this column once it has a width.
        {{"着順"},
         IntegerCell,
         WholeNumber,
         Either(Positive, Do(Width(2), Podium("1", kRed), Podium("2", kBlue), Podium("3", kGreen)), Clear)},
        {{"1(2)着馬名"}, If(Filled, Width(8))},

        {{"タイム"}, Right, If(Filled, Pattern("@:@@.@"), Bold, Width(5))},
        {{"1(2)着タイム差", "前３Ｆ", "後３Ｆ", Range("ハロンタイム01", "ハロンタイム18")},
         If(Filled, FloatCell(1), Width(4), Tenths)},
        {{"前３Ｆ先頭差", "後３Ｆ先頭差"}, If(Filled, IntegerCell, Width(3))},
        {{"テン指数", "上がり指数", "ペース指数", "レースＰ指数"}, If(Filled, FloatCell(1), Width(4))},

        {{"コース取り"}, If(Filled, IntegerCell, Width(2), WholeNumber)},
        {{"コーナー位置１", "コーナー位置２", "コーナー位置３", "コーナー位置４"},
         IntegerCell,
         Left,
         Either(Positive, Width(30), Clear)},
        {{"コーナー順位1", "コーナー順位2", "コーナー順位3", "コーナー順位4"},
         IntegerCell,
         If(Is("0"), Clear),
         If(Filled, Width(2), Either(Is("00"), Clear, WholeNumber))},

        {{"ＩＤＭ（成績データ）"}, If(NotNull, IntegerCell, Width(4))},
        {{"素点", "馬場差", "ペース", "出遅", "位置取", "不利", "前不利", "中不利", "後不利", "レース"},
         If(NotNull, IntegerCell, Width(3))},
    };
}

} // namespace qv::rules
