/*
 * Makes seeded random damage for the fault tests. Damaged() draws a place and a kind of accident
 * from one engine, at least once and then again with a chance of one in two. Since the draws share
 * that engine, adding or reordering one changes what a seed yields.
 */
#include "faults/Dice.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace qv::test {
namespace {

const QByteArrayList kAbsurdNumbers = {
    "",     "0",       "-1",         "19",          "99",         "2520",  "16385", "32768", "65536",
    "1e39", "1048577", "2147483647", "-2147483648", "4294967295", "1e999", "nan",   "0.5",   "99999999999999999999"};

/// A NUL, line ends, half a double-byte character, and a byte that no encoding has.
const QByteArrayList kAwkwardBytes = {QByteArray(1, '\0'), "\r", "\n", "\x81", "\xff", " "};

bool IsDigit(char byte)
{
    return byte >= '0' && byte <= '9';
}

} // namespace

int Rounds(int usual)
{
    // An unset or unreadable variable counts as 0, which max() raises to 1.
    return usual * std::max(1, qEnvironmentVariableIntValue("QV_FAULT_SCALE"));
}

Dice::Dice()
{
    // current_test_info() is null outside a running test, so a Dice must be made inside one.
    const std::string seed = testing::UnitTest::GetInstance()->current_test_info()->name() +
                             std::to_string(qEnvironmentVariableIntValue("QV_FAULT_SEED"));
    std::seed_seq sequence(seed.begin(), seed.end());
    engine_.seed(sequence);
}

int Dice::Below(qsizetype bound)
{
    return bound > 0 ? static_cast<int>(engine_() % bound) : 0;
}

QByteArray Dice::Damaged(QByteArray bytes, const QByteArrayList& words)
{
    do {
        const int at = Below(bytes.size());
        // From 1 to 128 bytes, mostly few: an inner draw of 3 allows 1 to 8.
        const int length = 1 + Below(1 << Below(8));
        switch (Below(10)) {
        case 0:
        case 1:
            bytes.replace(at, 1, QByteArray(1, static_cast<char>(Below(256))));
            break;
        case 2:
            bytes.remove(at, length);
            break;
        case 3:
            bytes.insert(at, bytes.mid(Below(bytes.size()), length).repeated(OneIn(8) ? 200 : 1));
            break;
        case 4:
            bytes.truncate(at);
            break;
        case 5:
            bytes.insert(at, Pick(kAwkwardBytes));
            break;
        case 6:
            // `words` must not be empty, as Pick() would then read an element that is not there.
            bytes.insert(at, Pick(words));
            break;
        default:
            SpoilNumber(bytes, at);
        }
    } while (OneIn(2));
    return bytes;
}

void Dice::SpoilNumber(QByteArray& bytes, qsizetype from)
{
    // Starting inside a number spoils only its tail: from the 4 of 1400, -1 gives 1-1. With no
    // digit ahead, the absurd number is appended.
    const auto begin = std::find_if(bytes.cbegin() + from, bytes.cend(), IsDigit);
    const auto end = std::find_if_not(begin, bytes.cend(), IsDigit);
    bytes.replace(begin - bytes.cbegin(), end - begin, Pick(kAbsurdNumbers));
}

} // namespace qv::test
