// The state the horse is in: paddock, tack, legs and training.

#include "grid/rules/Rule.h"

namespace qv::rules {

// AllRules() collects these rules once, on the first RuleFor() call, so no step may hold anything
// belonging to one card. If two rules share a last key, the one collected first stays. A key that
// no rule holds gets the plain rule of width 4, without any message.
Rules ConditionRules()
{
    const Word unknown{"0", "他 (調教なし､不明)"};
    // Ranges are compared as strings, not numbers: "馬具1" to "馬具8" holds "馬具3", but would hold
    // "馬具10" too. Full-width and ASCII digits differ, so "体型総合１" must be written just as the field
    // is named.
    return {
        // Paddock
        {{"馬体", "前走馬体"}, If(Filled, Width(2), CodeOrClear("馬体", "馬体"))},
        {{"気配", "前走気配"}, If(Filled, Width(6), CodeOrClear("気配", "気配"))},
        {{Range("特記1", "特記6"), Range("体型総合１", "体型総合３"), Range("馬特記１", "馬特記３")},
         Code("特記", "特記短縮", Width(7))},

        // Tack
        {{"ブリンカー"}, Width(2), Either(Filled, Words({{"1", "初"}, {"2", "再"}, {"3", "ブ"}}), Clear)},
        {{Range("馬具1", "馬具8")}, Code("馬具", "馬具短縮", Width(2))},
        {{"ハミ", "バンテージ", "蹄鉄", "蹄状態", "ソエ", "骨瘤"},
         Width(8),
         Code("馬具", "馬具"),
         If(IsTrimmed("000"), Clear)},
        {{"直前馬具変更情報"}, If(Filled, Width(2), Words({{"1", "＊"}, {"2", "＠"}}))},

        // Legs
        {{"蹄"}, If(Filled, Width(5), CodeOrClear("蹄", "蹄"))},
        {{Range("脚元総合1", "脚元総合4"), Range("脚元左前1", "脚元左前4"), Range("脚元右前1", "脚元右前4"),
          Range("脚元左後1", "脚元左後4"), Range("脚元右後1", "脚元右後4")},
         Code("脚元", "脚元短縮", Width(5))},
        {{"脚元情報"}, If(Filled, Width(2), Words({{"1", "！"}, {"2", "？"}, {"3", "×"}}))},

        // Training
        {{"調教矢印", "厩舎評価"},
         If(Filled, Width(2), Words({{"1", "↑"}, {"2", "／"}, {"3", "→"}, {"4", "＼"}, {"5", "↓"}}))},
        {{"調教タイプ"}, Width(8), CodeOrClear("調教タイプ", "調教タイプ")},
        {{"調教コース種別"},
         Width(8),
         Words({{"1", "坂路調教"}, {"2", "コース調教"}, {"3", "併用 (坂路､コース併用)"}, unknown})},
        {{"坂", "Ｗ", "ダ", "芝", "プ", "障"}, Width(2), Words({{"01", "○"}})},
        {{"調教距離"}, Width(4), Words({{"1", "長め"}, {"2", "標準"}, {"3", "短め"}, {"4", "２本"}, unknown})},
        {{"調教重点"},
         Width(7),
         Words({{"1", "テン重点"}, {"2", "中間重点"}, {"3", "終い重点"}, {"4", "平均的"}, unknown})},
        {{"追切指数"}, If(Filled, Width(4))},
        {{"仕上指数変化"}, Width(2), Words({{"1", "↑"}, {"2", "／"}, {"3", "→"}, {"4", "＼"}})},
    };
}

} // namespace qv::rules
