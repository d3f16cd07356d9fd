// The runner in this race: number, name, weights and what suits it.

#include "ext/CardColours.h"
#include "grid/rules/Rule.h"
#include "platform/text/Numbers.h"

namespace qv::rules {

namespace {

// The number stays as the text and only the look of the cell changes. The rule calls this for
// filled cells only, since the text is turned into an integer.
void BracketColours(CardCell& at)
{
    SetBracketColor(ToInteger16(at.text), at.cell);
}

/// The horse's symbol, such as that of a foreign-bred horse, goes in front of its name.
void WithHorseSymbol(CardCell& at)
{
    // The code comes from another field of the same runner, whose own column is hidden. A card
    // without that field, or a code that is not in the table, leaves the name as it is.
    static const QString kQuery = CodeQuery("馬記号", "馬記号括弧");
    if (const Value* code = at.Find(u"馬名用馬記号"))
        at.text.prepend(at.card.LookUpText({kQuery, {code->Text()}}).value_or(QString()));
}

/// Compared as texts, so that a change stored with its sign gets no second one.
bool Gain(const CardCell& at)
{
    // Both signs come before "0" in the order of character codes, so "+4" and "-2" fail the test
    // and "4" passes. "0" and an empty text fail too.
    return at.text > u"0";
}

} // namespace

Rules RunnerRules()
{
    const std::vector<Word> runningStyles = {
        {"1", "<<<<< 逃", kRed}, {"2", "<<<< 先", kMagenta},        {"3", "<< 差", kBlue},
        {"4", "< 追", kGreen},   {"5", "<<< 好", Rgb(192, 192, 0)}, {"6", "自", Rgb(255, 128, 0)},
    };
    // The values are code, word, ink and paper. Where the paper is left out, as for "1" to "3",
    // the cell keeps the background it had.
    const std::vector<Word> riseGrades = {
        {"1", "AA", kRed},
        {"2", "Ａ", kRed},
        {"3", "Ｂ", kBlue},
        {"4", "Ｃ", kWhite, kNearBlack},
        {"5", "Ｄ", kWhite, kNearBlack},
    };
    // In 増減 the test for "999" must come before Gain, which that text would also pass; so "999"
    // becomes 初 and "5" becomes "+5". In 上昇度, Words clears an unlisted grade, and the second
    // Filled test then keeps such a cell from widening the column. For 馬番 and the ranks, anything
    // not above zero is blanked.
    return {
        {{"枠番"}, IntegerCell, Width(2), If(Filled, BracketColours)},
        {{"馬番", "基準人気順位", "基準複勝人気順位", "確定単勝人気順位", "単勝人気", "人気"},
         Either(Positive, Do(IntegerCell, Width(2), WholeNumber), Do(Clear, Ink(kWhite)))},
        {{"馬名"}, Width(17), WithHorseSymbol},
        {{"５走詳細"}, Show("見る"), Centre, Width(4)},
        {{"馬名用馬記号", "血統登録番号", "レースキー"}, Hidden},
        {{"取消フラグ"}, If(Is("0"), Clear), If(Is("1"), Show("取消"), Paper(kRed), Width(4))},
        {{"折りたたみ"}, If(IsTrimmed("+"), Centre, Width(2))},

        {{"馬体重", "枠確馬体重"}, Right, If(NotNull, Width(3))},
        {{"増減", "枠確増減"},
         TextCell,
         Right,
         If(NotNull, Width(3), Either(Is("999"), Show("初"), If(Gain, Prefix("+"))))},
        {{"ローテーション"}, If(Filled, IntegerCell, Width(3))},
        {{"獲得賞金", "収得賞金"}, If(Filled, IntegerCell, Width(6))},
        {{"クラスコード", "クラスコード（成績データ）"}, Code("クラス", "クラス", Width(7))},
        {{"輸送区分"}, Width(4), Words({{"1", "滞在"}, {"2", "通常"}, {"3", "遠征"}, {"4", "連闘"}, {"0", "不明"}})},

        {{"脚質"}, If(Filled, Right, Width(7), Words(runningStyles))},
        {{"距離適性"}, If(Filled, Width(2), Words({{"1", "短"}, {"2", "中"}, {"3", "長"}, {"4", "哩"}, {"5", "万"}}))},
        {{"重適性コード", "芝適性コード", "ダ適性コード"},
         If(Filled, Width(2), Words({{"1", "◎"}, {"2", "○"}, {"3", "△"}}))},
        {{"上昇度", "上昇度（成績データ）", "上昇度コード"}, If(Filled, Bold, Words(riseGrades), If(Filled, Width(2)))},
    };
}

} // namespace qv::rules
