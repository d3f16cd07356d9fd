/*
 * Checks three small helpers: decoding of scrambled texts, reading of strings from the registry
 * file under home/, and bringing a window to the front. The registry test writes that file itself,
 * so the folder must exist before the first lookup.
 */
#include "platform/Error.h"
#include "support/TempFolder.h"
#include "sys/mAngou.h"
#include "sys/mdlKTGetRegdata.h"
#include "sys/mdlKTTopMost.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace qv::test {
namespace {

TEST(Unscramble, SwapsRotatesAndDecodes)
{
    // "Az0" is the codes 41 W8 WN, rotated to 8WN41W and swapped to W84NW1.
    const std::pair<QString, QString> cases[] = {
        {"#W84NW1", "Az0"}, {"#W?4N?1", "A0"}, // 41 ?? WN
        {"#14x", "A"},                         // 41 and a character left over
        {"pa#ss", "pa#ss"}, {"", ""},
    };
    for (const auto& [stored, plain] : cases)
        EXPECT_EQ(Unscramble(stored), plain) << stored;

    // After the "#" come 0, 1 and 2 characters here, and each raises the error; the three of
    // "#14x" above are enough.
    for (const char* tooShort : {"#", "#4", "#41"})
        EXPECT_EQ(ErrorOf([&] { Unscramble(tooShort); }), err::kInvalidArgument) << tooShort;
}

TEST(GetRegString, GivesOnlyPlainStringsThatFit)
{
    const TempFolder folder;
    // 255 characters are the most that come back; one more gives an empty text, not a shortened
    // one.
    const QByteArray longest(255, 'a');
    folder.Write("home/registry.ini", "[HKEY_LOCAL_MACHINE\\Software\\Maker]\n"
                                      "@=D:\\競馬\\a.exe\n"
                                      "Expand=hex(2):25,00\n"
                                      "Count=dword:00000002\n"
                                      "Fits=" +
                                          longest + "\nLong=" + longest + "a\n");
    // An empty name asks for the default value, written "@" in the file. Key and value names match
    // without regard to case, as "fits" finds "Fits".
    const std::pair<QString, QString> cases[] = {
        {"", "D:\\競馬\\a.exe"}, {"fits", longest}, {"Long", ""}, {"Expand", ""}, {"Count", ""}, {"Missing", ""},
    };
    for (const auto& [name, value] : cases)
        EXPECT_EQ(GetRegString(kLocalMachine, "SOFTWARE\\Maker", name), value) << name;
    EXPECT_EQ(GetRegString(kLocalMachine, "SOFTWARE\\Other", ""), "");
}

TEST(ForceForeground, ActivatesAShownWindowAndLeavesAHiddenOne)
{
    QWidget behind;
    QWidget front;
    QWidget hidden;
    behind.show();
    front.show();
    ASSERT_TRUE(WaitFor([&] { return front.isActiveWindow(); }));

    ForceForeground(behind);
    // The hidden window comes last, so it would take the activation from `behind` if it were
    // shown.
    ForceForeground(hidden);

    EXPECT_TRUE(WaitFor([&] { return behind.isActiveWindow(); }));
    EXPECT_FALSE(hidden.isVisible());
}

} // namespace
} // namespace qv::test
