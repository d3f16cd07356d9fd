/*
 * Keeps named values in order of arrival and finds them by a key that ignores character width and
 * letter case. The tests cover which spellings count as equal and what a repeated key does to
 * place, name and value.
 */
#include "ext/FieldRecord.h"

#include "platform/Error.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace qv::test {
namespace {

TEST(FieldRecord, KeysIgnoreWidthAndCaseAndNothingElse)
{
    const struct {
        // A half-width kana with its separate voicing mark equals the single full-width character,
        // but a different voicing mark, hiragana or a trailing space makes another key.
        QString stored, asked;
        bool same;
    } cases[] = {
        {"ＩＤＭ印", "IDM印", true},  {"idm印", "ＩＤＭ印", true},     {"単勝２（表）", "単勝2(表)", true},
        {"ﾊﾟﾄﾞｯｸ", "パドック", true}, {"パドック", "ぱどっく", false}, {"パドック", "バドック", false},
        {"馬名", "馬名 ", false},
    };
    for (const auto& [stored, asked, same] : cases) {
        FieldRecord record;
        record.SetItem(stored, "◎");
        EXPECT_EQ(record.Item(asked), same ? "◎" : "") << stored << " " << asked;
        EXPECT_EQ(record.Count(), 1);
    }
}

TEST(FieldRecord, AKeyKeepsItsFirstPlaceAndSpellingUntilCleared)
{
    FieldRecord record;
    record.SetItem("馬番", "1");
    record.SetItem("ＩＤＭ", "50");
    record.SetItem("枠番", "2");
    // This replaces the value of the second entry; the count stays 3 and the old spelling remains.
    record.SetItem("idm", "60");

    ASSERT_EQ(record.Count(), 3);
    EXPECT_EQ(record.KeyName(2), "ＩＤＭ");
    EXPECT_EQ(record.KeyName(3), "枠番");
    EXPECT_EQ(record.Item("ＩＤＭ"), "60");
    // Positions start at 1.
    EXPECT_EQ(ErrorOf([&] { record.KeyName(0); }), err::kOutOfRange);

    record.Clear();
    record.SetItem("idm", "70");
    EXPECT_EQ(record.KeyName(1), "idm");
    EXPECT_EQ(record.Item("馬番"), "");
}

} // namespace
} // namespace qv::test
