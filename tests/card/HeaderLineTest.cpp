/*
 * Checks the line that ReadHeaderLine composes from a programme row and the code tables. Each case
 * puts the same row back, changes a few fields and compares the whole line.
 */
#include "card/RaceInfo.h"

#include "app/mdlQVCommon.h"
#include "db/mdlKTAccess.h"
#include "support/ProgramFolder.h"

#include <gtest/gtest.h>

namespace qv::test {
namespace {

TEST(HeaderLine, ComposesTheProgrammeRowWithItsCodeWords)
{
    const ProgramFolder folder;
    // Each table turns the code x into a text of its own, so the line shows where every word came
    // from. The blank after A must not reach the line.
    for (const char* row : {"C競走種別 VALUES ('x', 'A ')", "C競走条件 VALUES ('x', 'B')", "C重量 VALUES ('x', 'C')",
                            "C芝ダ障害 VALUES ('x', 'D')", "C競走記号A VALUES ('x', '(a)')",
                            "C競走記号B VALUES ('x', '(b)')", "C競走記号C VALUES ('x', '(c)')"})
        folder.Execute(QString("INSERT INTO ") + row);

    // Grade 2 shows as G2, while 4, empty and null add nothing. The weight code ? has no row in
    // its table, so its word is left out.
    const std::pair<const char*, const char*> cases[] = {
        {"グレード = NULL", "10:10発走 A・B C D(右外) 1600m 16頭立"},
        {"発走時間 = '0950', 回数 = '第3回', レース名 = ' 若葉賞', グレード = '2'",
         "09:50発走 A・B C 第3回 若葉賞 G2 D(右外) 1600m 16頭立"},
        {"記号A = 'x', 記号B = 'x', 記号C = 'x', グレード = '4'", "10:10発走 A・B (a)(b)(c) C D(右外) 1600m 16頭立"},
        {"記号C = 'x', 右左 = '2', 内外 = '1', グレード = ''", "10:10発走 A・B (c) C D(左内) 1600m 16頭立"},
        {"右左 = '9', 内外 = '1'", "10:10発走 A・B C D(直芝)内) 1600m 16頭立"},
        {"右左 = '9', 内外 = '3'", "10:10発走 A・B C D(直ダ) 1600m 16頭立"},
        {"右左 = '3', 内外 = NULL, 重量 = '?'", "10:10発走 A・B D(直 1600m 16頭立"},
    };
    for (const auto& [change, line] : cases) {
        // Replacing the whole row keeps the changes of one case out of the next.
        folder.Execute("REPLACE INTO D番組データ (レースキー, 発走時間, 種別, 条件, 重量, 芝ダ障害コード, 右左, 内外, "
                       "距離, 頭数) VALUES ('key', '1010', 'x', 'x', 'x', 'x', '1', '2', 1600, 16)");
        folder.Execute(QString("UPDATE D番組データ SET ") + change);
        EXPECT_EQ(ReadHeaderLine(DBOpn(gQVDB), TableFamily::D, "key"), line);
    }
}

} // namespace
} // namespace qv::test
