#include "platform/spread/CaptionBreaks.h"
#include "platform/spread/CaptionForms.h"

#include <gtest/gtest.h>

namespace qv::test {
namespace {

struct Case {
    std::string lines;
    double room; ///< In characters.
};

void ExpectLines(const Case& expected, int maxLines, const std::function<double(QChar)>& widthOf)
{
    const QString caption = QString::fromStdString(expected.lines).remove(u'/');
    EXPECT_EQ(BreakCaption({caption}, expected.room, maxLines, widthOf).join(u'/').toStdString(), expected.lines)
        << expected.room;
}

TEST(CaptionBreaks, LinesEndWhereWordsEnd)
{
    const Case cases[] = {
        {"複勝/オッズ/下", 3},
        {"馬単/組合せ/(表)", 3.2},
        {"調教師/所属", 2.5},
        {"騎手/期待/連対率", 2.5},
        {"調教/コース/種別", 3},
        {"ユ/ー/ザ/印", 1.1},
        {"獲得賞金", 3.7},
        {"", 2},
        // Two characters would be condensed past reading; one that is wider than the room stays whole.
        {"重/適/性/コ/ー/ド", 1.2},
        {"見/習/い/区/分", 0.5},
        {"𠮷/野/家", 0.5},
    };
    for (const Case& expected : cases)
        ExpectLines(expected, 0, [](QChar) { return 1.0; });
}

TEST(CaptionBreaks, InLinesOfItsOwnACaptionWrapsBeforeItIsCondensedAndLosesItsEndLast)
{
    // Katakana are narrower than kanji, as in the card's font.
    const auto widthOf = [](QChar character) { return character.script() == QChar::Script_Katakana ? 0.8 : 1.0; };
    const Case cases[] = {
        // A free line rather than letters condensed to the cell's edges, and a word torn for neither.
        {"獲得/賞金", 3.7},
        {"収得/賞金", 3.7},
        {"ＩＤＭ", 2.5},
        // Where two characters of the full width could not be read side by side, every caption stands one
        // character a line, and beyond the fourth line loses its end.
        {"ブ/リ/ン/カ", 1.2},
        {"見/習/い/区", 1.2},
        {"直/前/馬/具", 1.2},
        {"ユ/ー/ザ/印", 1.2},
        // What cannot be read in four lines however it breaks loses its end.
        {"厩舎/ＢＢ/◎単/勝回", 1.8},
        {"厩舎/ＢＢ◎/単勝/回収率", 2},
    };
    for (const Case& expected : cases)
        ExpectLines(expected, 4, widthOf);
}

TEST(CaptionBreaks, WhereTheCaptionCannotBeReadWholeAShorterFormOrAPartOfItShowsCondensedByAQuarterAtMost)
{
    const auto widthOf = [](QChar) { return 1.0; };
    // Three characters a line at 2/3 would show six of seven.
    EXPECT_EQ(BreakCaption({"騎手単勝回収率"}, 2.1, 2, widthOf).join(u'/'), "騎手/単勝");
    EXPECT_EQ(BreakCaption({"騎手単勝回収率", "騎手単回収率", "騎手回収率"}, 2.1, 2, widthOf).join(u'/'), "騎手/回収");
    EXPECT_EQ(BreakCaption({"仕上指数変化", "仕上指変化", "仕上変化", "仕変化"}, 1.6, 2, widthOf).join(u'/'),
              "仕上/変化");
    // The caption itself may be condensed to 2/3.
    EXPECT_EQ(BreakCaption({"仕上指数変化", "仕上変化"}, 2, 2, widthOf).join(u'/'), "仕上指/数変化");
}

/// The forms that a caption takes beside those of its tab.
std::string Forms(const QString& caption, QStringList tab)
{
    return ShorterForms(tab << caption).back().join(u'|').toStdString();
}

TEST(CaptionForms, ACaptionGivesUpWhatSaysLeastAboutItFirstAndKeepsWhatTellsItFromItsNeighbours)
{
    EXPECT_EQ(Forms("ブリンカー", {}), "");
    EXPECT_EQ(Forms("上昇度コード", {}), "上昇度");
    EXPECT_EQ(Forms("コース取り", {}), "コース取|コー取|コ取");
    EXPECT_EQ(Forms("見習区分２", {"見習い区分"}), "見習区２|見習２|見２");
    EXPECT_EQ(Forms("コーナー順位3", {"コーナー順位1", "コーナー順位2", "コーナー順位4"}),
              "コーナー順3|コーナー3|コーナ3|コー3|コ3");
    EXPECT_EQ(Forms("仕上指数変化", {"仕上指数"}), "仕上指変化|仕上変化|仕変化");
    EXPECT_EQ(Forms("馬単オッズ（ウラ）", {"馬単オッズ（表）"}),
              "馬単オッ（ウラ）|馬単オ（ウラ）|馬単（ウラ）|馬（ウラ）");
    EXPECT_EQ(Forms("𠮷野家の牛丼", {}), "𠮷野家牛丼|𠮷野牛丼|𠮷牛丼");
    // No form that another caption has or takes.
    EXPECT_EQ(Forms("上昇度コード", {"上昇度"}), "");
    // Where another caption ends in the same word, the character at which they part stays.
    EXPECT_EQ(Forms("仕上指数変化", {"仕上変化"}), "仕上指変化|仕指変化");
    EXPECT_EQ(Forms("確定単勝オッズ", {"確定複勝オッズ"}), "確定単オッズ|確単オッズ");
    EXPECT_EQ(Forms("母父馬産駒芝連対率", {"母父馬産駒ダ連対率", "父馬産駒芝連対率"}),
              "母父馬産芝連対率|母父馬芝連対率|母父芝連対率|母芝連対率");
}

} // namespace
} // namespace qv::test
