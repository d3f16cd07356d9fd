#include "platform/spread/CaptionBreaks.h"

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
    EXPECT_EQ(BreakCaption(caption, expected.room, maxLines, widthOf).join(u'/').toStdString(), expected.lines)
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

} // namespace
} // namespace qv::test
