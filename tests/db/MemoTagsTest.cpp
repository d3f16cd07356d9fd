/*
 * Reads, cuts, splits and rebuilds the %XX{value} tags kept inside memo texts. The cases fix what
 * counts as a tag and show that text which merely resembles one comes through unchanged.
 */
#include "db/MemoTags.h"

#include "support/Print.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(MemoTags, TheFirstClosedTagOfThatNameGivesTheValue)
{
    EXPECT_EQ(GetMemoTag("%FC{255}%BC{65280}memo%BC{1}", "BC"), "65280");
    for (const char* memo : {"", "%FC{255", "%fc{255}", "%FC{}255}"})
        EXPECT_EQ(GetMemoTag(memo, "FC"), "") << memo;
}

TEST(MemoTags, OnlyRealTagsAreCut)
{
    EXPECT_EQ(CutMemoTags("%FC{255}%AD{}memo"), "memo");
    EXPECT_EQ(CutMemoTags("%ED{20191208}勝率30%、\r\n次走{注意}"), "勝率30%、\r\n次走{注意}");
    for (const char* memo : {"%FC{255", "%fc{255}", "%F{1}", "%FCX{1}", "100%{本命}"})
        EXPECT_EQ(CutMemoTags(memo), memo);
}

TEST(MemoTags, AColourThatIsMissingOrNoColourLeavesWhiteOnRed)
{
    // The number holds red in its lowest byte: 65280 is 255 * 256, which is full green.
    EXPECT_EQ(GetLabelColours("%FC{0}%BC{65280}"), (LabelColours{kBlack, Rgb(0, 255, 0)}));
    // One unusable colour discards both, as the last memo shows with its valid BC of 0. 16777216
    // is one more than the largest 24-bit colour.
    for (const char* memo : {"", "%FC{}%BC{red}", "%FC{-1}%BC{16777216}", "%ED{20191208}%BC{0}"})
        EXPECT_EQ(GetLabelColours(memo), (LabelColours{kWhite, kRed})) << memo;
}

TEST(MemoTags, OnlyTheTagsAtTheFrontAreTakenFromAMemoThatIsEdited)
{
    // Some of these texts begin with a tag themselves, yet they stay text because they follow the
    // front ED tag. Composing changes only the date in that front tag.
    for (const QString text : {"%FC{1}%AD{2}", "勝率%AB{3}", "%ED{4}", ""}) {
        const TaggedMemo memo = SplitMemo("%BC{65280}%AD{20190101}%ED{20190202}" + text);
        EXPECT_EQ(memo.text, text);
        EXPECT_EQ(ComposeMemo(memo, {2019, 12, 8}), "%BC{65280}%AD{20190101}%ED{20191208}" + text);
    }
}

} // namespace
} // namespace qv
