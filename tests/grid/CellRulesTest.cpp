// The rules that need no more than their own cell and the code tables.

#include "CardFixture.h"

#include <gmock/gmock.h>

namespace qv::test {
namespace {

// Stands for a missing value, which the rules keep apart from an empty text: 素点 gets a width for
// "" and none for this.
const Value kNull;

class CellRules : public CardFixture {
protected:
    // One stored value under one column caption, with the look expected in the form that Looks
    // gives: the text, the bar, then the traits in Look's order.
    struct Case {
        QString field;
        Value stored;
        QString look;
    };

    /// Each case is a card of one cell, so that the width is that cell's doing.
    void Expect(const std::vector<Case>& cases)
    {
        for (const Case& each : cases) {
            Render({each.field}, {{each.stored}});
            // The card has one column and one row, so the first look of column 1 is the whole
            // result.
            EXPECT_EQ(Looks(1).first(), each.look) << qPrintable(each.field + " = " + each.stored.Text());
        }
        // The log is read once, after all cases: a rule that gives the right look but logs
        // something still fails the test.
        EXPECT_THAT(folder.Log(), testing::IsEmpty());
    }
};

// Numbers lose leading zeros and blanks, so 01 shows as 1. A zero shows as nothing here, but the
// width depends on the field and the stored text: コーナー順位2 has none for 0, while コーナー順位3 keeps 2U
// for 00. Halves go to the even number, 12.5 to 12 and 13.5 to 14.
TEST_F(CellRules, PlacesAndNumbers)
{
    Expect({
        {"着順", "01", "1 | 2U integer right bold white on-red"},
        {"着順", "2", "2 | 2U integer right bold white on-blue"},
        {"着順", "3", "3 | 2U integer right bold white on-green"},
        {"着順", "12", "12 | 2U integer right"},
        {"着順", "0", " | integer right"},
        {"着順", "中止", " | integer right"},
        {"枠番", "1", "1 | 2U integer right"},
        {"枠番", "2", "2 | 2U integer right white on-black"},
        {"枠番", "3", "3 | 2U integer right white on-red"},
        {"枠番", "4", "4 | 2U integer right white on-blue"},
        {"枠番", "5", "5 | 2U integer right on-#FFFF00"},
        {"枠番", "6", "6 | 2U integer right white on-green"},
        {"枠番", "7", "7 | 2U integer right on-#FF8000"},
        {"枠番", "8", "8 | 2U integer right on-#FF80FF"},
        {"枠番", "9", "9 | 2U integer right"},
        {"馬番", " 05", "5 | 2U integer right"},
        {"人気", "0", " | white"},
        {"コーナー順位1", "03", "3 | 2U integer right"},
        {"コーナー順位2", "0", " | integer right"},
        {"コーナー順位3", "00", " | 2U integer right"},
        {"コーナー位置１", "4", "4 | 30U integer"},
        {"コーナー位置２", "0", " | integer"},
        {"素点", "", " | 3U integer right"},
        {"素点", kNull, " |"},
        {"父馬産駒芝連対率", "12.5", "12 | 4U integer right"},
        {"父馬産駒芝連対率", "13.5", "14 | 4U integer right"},
        {"父馬産駒ダ連対率", "  ", "   | 4U integer right"},
    });
}

// Weights and times are stored in tenths without a point: 555 is 55.5K, and 1234 is one minute
// 23.4. ハロンタイム05 is scaled in the same way, but ハロンタイム19 shows 123 as stored. A record is read as
// four fields of three characters, filled from the right, so a bare 12 lands in the last field and
// the others stay blank.
TEST_F(CellRules, WeightsTimesAndDates)
{
    Expect({
        {"増減", "999", "初 | 3U edit right"},
        {"増減", "12", "+12 | 3U edit right"},
        {"増減", "0", "0 | 3U edit right"},
        {"枠確増減", "-6", "-6 | 3U edit right"},
        {"増減", kNull, " | edit right"},
        {"負担重量", "555", "55.5K | 4U right"},
        {"負担重量２", "550", "55.0K | 4U right"},
        {"タイム", "1234", "1:23.4 | 5U right bold"},
        {"タイム", "594", " :59.4 | 5U right bold"},
        {"タイム", kNull, " | right"},
        {"1(2)着タイム差", "-3", "-0.3 | 4U float right"},
        {"後３Ｆ", kNull, " |"},
        {"ハロンタイム05", "123", "12.3 | 4U float right"},
        {"ハロンタイム19", "123", "123 | 4U"},
        {"生年月日", "20160305", "2016/03/05 | 9U"},
        {"年月日", "2019/12/08", "2019/12/08 | 9U"},
        {"頭数", "16", "16ﾄ | 3U edit right"},
        {"頭数", kNull, " |"},
        {"JRA成績", "  2  1  0 12", "(  2.  1.  0. 12) | 14U centre ＭＳ ゴシック"},
        {"枠成績", "12", "(   .   .   . 12) | 14U centre ＭＳ ゴシック"},
        {"良成績", kNull, " | 14U centre ＭＳ ゴシック"},
    });
}

// Colours agree with the rounded number on the screen: odds of 9.96 show as 10.0 and are blue,
// where 9.9 is red, and a deviation of 69.999 shows as 70.00 in the colour of 73.49. Odds of -1
// leave the cell empty but keep the column's width, while a null gives no width.
TEST_F(CellRules, OddsAndDeviations)
{
    Expect({
        {"単勝オッズ", "9.9", "9.9 | 4U float right red"},
        {"単勝オッズ", "9.96", "10.0 | 4U float right blue"},
        {"複勝オッズ", "99.9", "99.9 | 4U float right blue"},
        {"複勝オッズ下", "100", "100.0 | 4U float right green"},
        {"複勝オッズ上", "1000", "1000.0 | 4U float right"},
        {"単勝オッズ", "0", "0.0 | 4U float right"},
        {"単勝オッズ", "-1", " | 4U float right"},
        {"単勝オッズ", kNull, " | float right"},
        {"ﾜｲﾄﾞ基準", "", " | 5U float right"},
        {"前日偏差値", "73.5", "73.50 | 4U float right on-red"},
        {"激走偏差値", "73.49", "73.49 | 4U float right on-#FF80FF"},
        {"直前偏差値", "69.999", "70.00 | 4U float right on-#FF80FF"},
        {"ＩＤＭ偏差値", "60", "60.00 | 4U float right on-#00FFFF"},
        {"前日偏差値", "59.99", "59.99 | 4U float right"},
        {"前日偏差値", kNull, " |"},
    });
}

// Codes are matched as stored, so 坂 knows 01 but not 1. What an unknown code does differs by
// field: 性別コード shows the 4 itself, 厩舎ＢＢ印 shows nothing and keeps its width, and 取消フラグ shows the 2
// without a width. The last case has no rule, so its blanks come through untouched.
TEST_F(CellRules, CodeWords)
{
    Expect({
        {"脚質", "1", "<<<<< 逃 | 7U right red"},
        {"脚質", "5", "<<< 好 | 7U right #C0C000"},
        {"脚質", " 1", " | 7U right"},
        {"脚質", " ", "  |"},
        {"上昇度", "1", "AA | 2U bold red"},
        {"上昇度コード", "4", "Ｃ | 2U bold white on-#010101"},
        {"上昇度", "6", " | bold"},
        {"性別コード", "3", "セ | 2U"},
        {"性別コード", "4", "4 | 2U"},
        {"性別コード", kNull, " | 2U"},
        {"ブリンカー", "2", "再 | 2U"},
        {"ブリンカー", " ", " | 2U"},
        {"見習い区分", "3", "▲ | 2U"},
        {"見習い区分", "4", "★ |"},
        {"見習い区分", "10", "10 | 2U"},
        {"見習い区分", "0", " |"},
        {"取消フラグ", "1", "取消 | 4U on-red"},
        {"取消フラグ", "0", " |"},
        {"取消フラグ", "2", "2 |"},
        {"抹消", "1", "抹消 | 4U white on-black"},
        {"抹消", "0", " |"},
        {"騎手ＢＢ印", "4", "注 | 2U"},
        {"厩舎ＢＢ印", "8", " | 2U"},
        {"調教師所属", "美浦", "美浦 | 4U blue"},
        {"調教師所属", "栗東 ", "栗東  | 4U green"},
        {"所属地域名", "笠松", "笠松 | 4U magenta"},
        {"坂", "01", "○ | 2U"},
        {"坂", "1", " | 2U"},
        {"調教コース種別", "3", "併用 (坂路､コース併用) | 8U"},
        {"調教距離", "0", "他 (調教なし､不明) | 4U"},
        {"歩幅", "1", "狭い | 5U"},
        {"前幅", "1", "広い | 5U"},
        {"尾", "3", " | 5U"},
        {"折りたたみ", " + ", " +  | 2U centre"},
        {"折りたたみ", "-", "- |"},
        {"ユーザメモ", "%FC{0}%AD{20191201}内枠で買い", "内枠で買い | 30U"},
        {"血統登録番号", "16100001", "16100001 | hidden"},
        {"規則のない列", "  ", "   |"},
    });
}

TEST_F(CellRules, CodeTables)
{
    // Each table gets one row under the code X, so a word that appears for X has come through the
    // lookup.
    for (const char* row :
         {"C馬体 VALUES ('X', '太')", "C気配 VALUES ('X', '平凡')", "C蹄 VALUES ('X', '大ベタ')",
          "C毛色 VALUES ('X', '栗毛')", "C馬記号 VALUES ('X', '(外)')", "C重量 VALUES ('X', '別定')",
          "C競走条件 VALUES ('X', '新馬')", "C特記 VALUES ('X', '出遅れ')", "C馬具 VALUES ('X', 'Ｄ', 'Ｄハミ')",
          "C脚元 VALUES ('X', 'ソエ')", "Cクラス VALUES ('X', '芝OP')", "C調教タイプ VALUES ('X', '標準')"})
        folder.Execute(QString("INSERT INTO ") + row);

    // 馬具8 and ハミ read the same row but show its short and its long word. 特記7 shows the bare X
    // where 特記10 is looked up. The quote mark as a code must find nothing and log nothing, so it
    // may not break the statement. The last fields, from 馬場状態 on, need none of the rows inserted
    // above.
    Expect({
        {"前走馬体コード", "X", "太 | 2U"},
        {"気配コード", "X", "平凡 | 6U"},
        {"蹄コード", "X", "大ベタ | 5U"},
        {"蹄コード", "'", " | 5U"},
        {"毛色コード", "X", "栗毛 | 4U"},
        {"毛色コード", "?", "? |"},
        {"馬記号コード", "X", "(外) | 930twips"},
        {"馬記号コード", "?", " |"},
        {"重量", "X", "別定 | 8U"},
        {"条件", "X", "新馬 | 8U"},
        {"特記10", "X", "出遅れ | 7U"},
        {"特記7", "X", "X | 4U"},
        {"馬特記３", "X", "出遅れ | 7U"},
        {"馬具8", "X", "Ｄ | 2U"},
        {"ハミ", "X", "Ｄハミ | 8U"},
        {"ハミ", " 000", " | 8U"},
        {"骨瘤", kNull, " | 8U"},
        {"脚元右後2", "X", "ソエ | 5U"},
        {"クラスコード", "X", "芝OP | 7U"},
        {"調教タイプ", "X", "標準 | 8U"},
        {"調教タイプ", "?", " | 8U"},
        {"馬場状態", "2", "稍重 | 4U"},
        {"場", " 10", "小倉 | 5U"},
        {"場", "A0", "A0 | 5U"},
        {"馬主会コード", "05", "東京馬主会 | 9U"},
        {"馬主会コード", "10", "九州馬主会 | 9U"},
        {"馬主会コード", "00", "無所属 | 9U"},
        {"馬主会コード", "11", "11 | 9U"},
    });
}

// Combinations are split by fixed width, one digit per frame and two per horse: 36 becomes 3-6 and
// 0312 becomes 03-12. All zeros mean an empty cell. The doubled backslash in the expected payouts
// is a single character on the screen.
TEST_F(CellRules, PayoutsAndCounts)
{
    Expect({
        {"複勝馬番２", "07", "07 | 2U"},
        {"複勝馬番４", "00", " |"},
        {"枠連組合せ１", "36", "3-6 | 3U"},
        {"ワイド組合せ１", "0312", "03-12 | 5U"},
        {"ワイド組合せ５", "0000", " |"},
        {"３連単組合せ１", "031215", "03-12-15 | 7U"},
        {"単勝払戻１", "1230", "\\1,230 | 6U float right"},
        {"単勝払戻２", "0", " | float right"},
        {"３連単払戻１", "1234560", "\\1,234,560 | 7U float right"},
        {"３連単払戻２", kNull, " | 7U float right"},
        {"１着数", "3", "3 | 5U bold white on-red"},
        {"２着数", "2", "2 | 5U bold white on-blue"},
        {"３着数", "1", "1 | 5U bold white on-green"},
        {"３着数", "0", "0 | 5U"},
    });
}

// A null must bring no text and no colour, though alignment and width may remain: 抹消 is wholly
// plain here, but white on black when it is 1.
TEST_F(CellRules, ARunnerWithoutARowGetsPlainEmptyCells)
{
    Expect({
        {"枠番", kNull, " | 2U integer right"},
        {"１着数", kNull, " | 5U"},
        {"単勝", kNull, " | 6U float right"},
        {"抹消", kNull, " |"},
    });
}

} // namespace
} // namespace qv::test
