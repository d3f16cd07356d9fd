// The horse itself: particulars, pedigree, gait and build.

#include "grid/rules/Rule.h"
#include "platform/text/Numbers.h"

namespace qv::rules {

namespace {

/// The small line goes into the cell, the large one into its companion.
void SireLines(CardCell& at)
{
    // The order of the two names matters: the first result goes into the cell's own column, the
    // second into the one to its right, where LayOutColumns put the companion.
    static const QString kQuery = CodeQuery("系統", "小系統名, 大系統名");
    const Recordset lines = at.card.LookUp({kQuery, {at.text}});
    // For an unknown code neither cell is written and neither column is widened.
    if (lines.Eof())
        return;
    // Both cells are written through the sheet, since a step's own text reaches one cell only. The
    // companion's rule must therefore leave its column alone.
    for (const int line : {0, 1}) {
        at.card.sheet.SetText(at.column.col + line, at.row, lines[line].Text());
        at.card.SetWidth(at.column.col + line, 17);
    }
}

void ShortInteger(CardCell& at)
{
    at.text = QString::number(ToInteger16(at.text));
}

// Code "2" is the middle of every scale, so a caller names just the two ends. Scale("速い", "遅い")
// turns "1" into 速い and "3" into 遅い; any other filled code is cleared. The width is set before the
// code is looked at, so even blank cells open the column.
Step Scale(const char* first, const char* last)
{
    return Do(Width(5), Words({{"1", first}, {"2", "普通"}, {"3", last}}));
}

} // namespace

Rules HorseRules()
{
    // Steps run from left to right, and a later test sees what an earlier step left. For 抹消, "0"
    // is cleared first, so the Filled test fails and the column is not widened, while "1" becomes
    // the word in white on black. 性別 passes Keep to Words, so an unlisted code stays visible there
    // instead of being cleared.
    return {
        {{"性別"}, Width(2), Words({{"1", "牡"}, {"2", "牝"}, {"3", "セ"}}, Keep)},
        {{"馬齢"}, If(Filled, IntegerCell, Width(2), WholeNumber)},
        {{"生年月日"}, If(Filled, Width(9), SlashedDate)},
        {{"毛色"}, Code("毛色", "毛色", Width(4))},
        {{"馬記号"}, CodeOrClear("馬記号", "馬記号括弧", FixedWidth(930))},
        {{"産地名"}, Width(6)},
        {{"抹消"}, If(Is("0"), Clear), If(Filled, Width(4), Show("抹消"), Ink(kWhite), Paper(kBlack))},

        // Pedigree
        {{"父馬名", "母馬名", "母父馬名"}, Width(17)},
        {{"父小系統名", "母父小系統名"}, If(Filled, SireLines)},
        {{"父大系統名", "母父大系統名"}, Keep},                           // the plain rule would narrow them again
        {{"父馬産駒芝連対率", "父馬産駒ダ連対率", "父馬産駒連対平均距離", //
          "母父馬産駒芝連対率", "母父馬産駒ダ連対率", "母父馬産駒連対平均距離"},
         IntegerCell,
         Width(4),
         If(Filled, ShortInteger)},

        // Gait
        {{"走法"}, Width(7), Words({{"1", "ピッチ"}, {"2", "ストライド"}})},
        {{"脚使"}, Width(14), Words({{"1", "掻き込み"}, {"2", "投げ出し／振り出し"}})},
        {{"回転"}, Scale("速い", "遅い")},
        {{"歩幅"}, Scale("狭い", "広い")},
        {{"脚上"}, Scale("高い", "低い")},

        // Build
        {{"体型"}, Scale("長方形", "正方形")},
        {{"尻", "腹袋", "頭", "胸", "トモ", "肩"}, Scale("大きい", "小さい")},
        {{"前幅", "後幅"}, Scale("広い", "狭い")},
        {{"首", "胴", "背中", "前肢", "後肢", "前繋", "後繋"}, Scale("長い", "短い")},
        {{"尾"}, Width(5), Words({{"1", "上げる"}, {"2", "下げる"}})},
        {{"振"}, Width(12), Words({{"1", "激しい"}, {"2", "少し"}, {"3", "あまり振らない"}})},
    };
}

} // namespace qv::rules
