/*
 * Fills payout rows by hand, opens the payout window on them and compares its label arrays as
 * joined text. The openings share one test because the window is reused, and values from the
 * previous race must not stay behind.
 */
#include "tools/frmQVHarai.h"

#include "platform/forms/Controls.h"
#include "support/ProgramFolder.h"
#include "support/Widgets.h"

#include <gtest/gtest.h>

namespace qv::test {
namespace {

// Reads the array from index 0 up to the first missing label, so blank labels still count: "|||"
// is four of them. A window must be shown.
QString Labels(const QString& array)
{
    QStringList texts;
    while (const auto* label = ShownWindow("frmQVHarai")->findChild<QLabel*>(ArrayName(array, int(texts.size()))))
        texts << label->text();
    return texts.join(u'|');
}

TEST(Payouts, ShowsPaidEntriesReadablyAndEachOpeningReplacesThem)
{
    const ProgramFolder folder;
    // Entries with zero numbers and no payout must appear blank. 125 and 70 are shown as they are,
    // without dash or currency sign.
    folder.Execute(
        "INSERT INTO T払戻情報データ (レースキー, 単勝馬番１, 単勝払戻１, 単勝馬番２, 単勝払戻２, 複勝馬番１, "
        "複勝払戻１, 複勝馬番３, 複勝払戻３, 枠連組合せ１, 枠連払戻１, ワイド組合せ４, ワイド払戻４, "
        "ワイド組合せ５, ワイド払戻５, 馬単組合せ１, 馬単払戻１, ３連単組合せ１, ３連単払戻１) VALUES "
        "('06195211', '12', 1230, '05', 410, '12', 300, '00', 0, '36', 980, '0000', 0, '0305', 2200, "
        "'125', 70, '120503', 1234560)");
    // The apostrophe in the key would break a statement that had the key pasted into it.
    folder.Insert("D払戻情報データ", {{"レースキー", "05'95211"}, {"馬連組合せ１", "0305"}, {"馬連払戻１", 5000}});

    frmQVHarai::Open(TableFamily::T, "06195211", "2019/12/08 中山11R");
    QWidget* window = ShownWindow("frmQVHarai");
    ASSERT_TRUE(window);
    EXPECT_EQ(window->windowTitle(), "2019/12/08 中山11R 払戻情報");
    EXPECT_EQ(Labels("lblTan"), R"(12|\1,230|05|\410)");
    EXPECT_EQ(Labels("lblFuku"), R"(12|\300||||||)");
    EXPECT_EQ(Labels("lblWaku"), R"(3-6|\980||)");
    EXPECT_EQ(Labels("lblWide"), R"(||||||||03-05|\2,200)");
    EXPECT_EQ(Labels("lblUmatan"), "125|70||");
    EXPECT_EQ(Labels("lblTrifecta"), R"(12-05-03|\1,234,560||)");

    frmQVHarai::Open(TableFamily::D, "05'95211", "2019/11/24 東京11R");
    EXPECT_EQ(ShownWindow("frmQVHarai"), window);
    EXPECT_EQ(Labels("lblTan"), "|||");
    EXPECT_EQ(Labels("lblUma"), R"(03-05|\5,000||)");

    // This race has no payout row, so the labels must go blank.
    frmQVHarai::Open(TableFamily::T, "06195212", "2019/12/08 中山12R");
    EXPECT_EQ(Labels("lblUma"), "|||");

    // Closed first, so that a window found after the failed opening could only come from that
    // opening.
    Click(*window, "tlbQuit");
    folder.Execute("DROP TABLE T払戻情報データ");
    EXPECT_NE(ErrorOf([] { frmQVHarai::Open(TableFamily::T, "06195211", {}); }), 0);
    EXPECT_FALSE(ShownWindow("frmQVHarai"));
}

} // namespace
} // namespace qv::test
