#include "platform/spread/CaptionBreaks.h"

#include <gtest/gtest.h>

namespace qv::test {
namespace {

TEST(CaptionBreaks, LinesEndWhereWordsEnd)
{
    const struct {
        std::string lines;
        double room; ///< In characters.
    } cases[] = {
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
    for (const auto& [lines, room] : cases) {
        const QString caption = QString::fromStdString(lines).remove(u'/');
        EXPECT_EQ(BreakCaption(caption, room, [](QChar) { return 1.0; }).join(u'/').toStdString(), lines);
    }
}

} // namespace
} // namespace qv::test
