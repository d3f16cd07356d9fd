/*
 * Pins down how texts, numbers, dates and CP932 bytes are read and written, mostly at the edges:
 * ties in rounding, surrogate pairs, half characters and input that must be refused. The tests
 * call free functions and share no state.
 */
#include "platform/text/Text.h"
#include "platform/Error.h"
#include "platform/text/Cp932.h"
#include "platform/text/Dates.h"
#include "platform/text/Numbers.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace qv::test {

TEST(Text, TrimsSpacesOnly)
{
    // Trimming stops at the line break, which is no space; nor are the tab and the ideographic
    // space below.
    EXPECT_EQ(Trim("  a b\r\n "), "a b\r\n");
    EXPECT_EQ(Trim("　軸\t"), "　軸\t");
    EXPECT_EQ(Trim("   "), "");
}

TEST(Text, CountsCharactersNotCodeUnits)
{
    // Five UTF-16 units, as the first and last characters take two each.
    EXPECT_EQ(CharacterCount(u"𠮷田🐎"), 3);
}

TEST(Text, FoldsWidthAndCaseAndNothingElse)
{
    EXPECT_EQ(FoldWidthAndCase("ＩＤＭ印（１）"), FoldWidthAndCase("idm印(1)"));
    EXPECT_EQ(FoldWidthAndCase("ﾜｲﾄﾞ　基準"), FoldWidthAndCase("ワイド 基準"));
    EXPECT_NE(FoldWidthAndCase("ワイド"), FoldWidthAndCase("わいど"));
    // A full compatibility normalisation would turn the circled digit into a plain one; this
    // folding must not.
    EXPECT_NE(FoldWidthAndCase("特記①"), FoldWidthAndCase("特記1"));
}

TEST(Text, FillsPlacesFromTheRight)
{
    // "950" fills four places from the right and leaves the first one blank; a fifth digit goes in
    // front. A backslash makes the next sign literal.
    const char* cases[][3] = {
        {"0311", "@@-@@", "03-11"},  {"120503", "@@\\-@@\\-@@", "12-05-03"},
        {"950", "@@\\:@@", " 9:50"}, {"12345", "@@-@@", "123-45"},
        {"", "@@-@@", ""},
    };
    for (const auto& [text, pattern, expected] : cases)
        EXPECT_EQ(FormatText(text, QString(pattern)), expected);
}

TEST(Numbers, ReadsWholeTextsOnly)
{
    EXPECT_EQ(ParseNumber(u" -1.5 "), -1.5);
    EXPECT_EQ(ParseNumber(u"+08"), 8);
    EXPECT_EQ(ParseNumber(u"1,230"), 1230);
    // "1e999" is well formed but exceeds the range of a double.
    for (const QString text : {"", " ", "-", "--1", "12a", "1 2", "1-2", "nan", "inf", "1e999", ",1", "▲1.5"})
        EXPECT_EQ(ParseNumber(text), std::nullopt) << text;
    EXPECT_EQ(LeadingNumber(u"12.5kg"), 12.5);
    EXPECT_EQ(LeadingNumber(u"kg"), 0);
}

TEST(Numbers, WholeNumbersRoundToEvenAndOverflow)
{
    // A tie goes to the even neighbour, unlike in FormatNumber, which turns 0.25 into 0.3.
    EXPECT_EQ(ToInteger(u"2.5"), 2);
    EXPECT_EQ(ToInteger(u"3.5"), 4);
    EXPECT_EQ(ErrorOf([] { ToInteger16(u"32768"); }), err::kOverflow);
    EXPECT_EQ(ErrorOf([] { ToInteger(u""); }), err::kTypeMismatch);
}

TEST(Numbers, FormatsAsTheyRead)
{
    // Ties round away from zero by the decimal digits: 1.15 gives 1.2 although the double nearest
    // to it lies slightly below. What rounds to zero loses its minus sign, and digits beyond the
    // pattern are kept.
    const struct {
        double value;
        QString pattern, expected;
    } cases[] = {
        {3, "00", "03"},       {5, "##0.0", "5.0"},   {1234.56, "##0.0", "1234.6"},
        {1.15, "0.0", "1.2"},  {0.25, "0.0", "0.3"},  {-1.45, "0.0", "-1.5"},
        {-0.04, "0.0", "0.0"}, {9.96, "0.0", "10.0"}, {12345, "0000", "12345"},
        {999, "#,##0", "999"}, {0, "#,##0", "0"},     {1234567, "\\\\#,##0", "\\1,234,567"},
    };
    for (const auto& [value, pattern, expected] : cases)
        EXPECT_EQ(FormatNumber(value, pattern), expected);
    EXPECT_EQ(FormatNumber(QString("取消"), u"00"), "取消");
    EXPECT_EQ(NumberText(85.0), "85");
    // The sum is 0.30000000000000004 as a double.
    EXPECT_EQ(NumberText(0.1 + 0.2), "0.3");
    EXPECT_EQ(NumberText(12500000), "12500000");
}

TEST(Dates, ReadsDatesWithAndWithoutATime)
{
    EXPECT_EQ(DateKey(ToDate("2019/12/08")), "20191208");
    // Without a time, midnight is meant.
    EXPECT_EQ(ToDateTime("2019-12-08"), QDateTime({2019, 12, 8}, {0, 0}));
    EXPECT_EQ(ToDateTime("2019/12/08 9:05:30"), QDateTime({2019, 12, 8}, {9, 5, 30}));
    for (const QString text : {"", "2019/02/30", "2019/12/08 25:00", "明日"})
        EXPECT_EQ(ErrorOf([&] { ToDateTime(text); }), err::kTypeMismatch) << text;
}

TEST(Cp932, ConvertsTheSignsOnWhichShiftJisDiffers)
{
    const QByteArray bytes = "\x81\x60\x81\x7C\x81\x5F\x87\x40\\~";
    EXPECT_EQ(ToCp932("～－＼①\\~"), bytes);
    EXPECT_EQ(FromCp932(bytes), "～－＼①\\~");
}

TEST(Cp932, SurvivesWhatItCannotConvert)
{
    // One question mark for the character, not one for each half of its surrogate pair.
    EXPECT_EQ(ToCp932("a🐎b"), "a?b");
    // A lead byte at the end, with nothing to follow it, is replaced as well.
    EXPECT_EQ(FromCp932("a\xFF!\x92"), "a\uFFFD!\uFFFD");
    // The text takes 1 + 2 + 2 bytes. Four would split the last character, so it is dropped whole.
    EXPECT_EQ(FromCp932(CutCp932(ToCp932("a中山"), 4)), "a中");
    EXPECT_EQ(FromCp932(CutCp932(ToCp932("a中山"), 5)), "a中山");
}

} // namespace qv::test
